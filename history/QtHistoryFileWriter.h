#pragma once
// The history file writer on Qt: QFile for the backup copy, QSaveFile for the content.
#include "history/HistoryFileWriter.h"

namespace jurex {

class QtHistoryFileWriter : public IHistoryFileWriter {
 public:
  bool Save(const std::string& path, const std::string& content) override;
};

}  // namespace jurex
