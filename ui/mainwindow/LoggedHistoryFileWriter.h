#pragma once
// The history file writer the main window uses: every save, and every save that fails with its
// folder and reason, goes to the log (category jurex.files) on its way to the real writer.
#include "history/HistoryFileWriter.h"

namespace jurex {

class LoggedHistoryFileWriter : public IHistoryFileWriter {
 public:
  explicit LoggedHistoryFileWriter(IHistoryFileWriter& writer) : m_writer(writer) {}
  SaveOutcome Save(const std::string& path, const std::string& content) override;

 private:
  IHistoryFileWriter& m_writer;
};

}  // namespace jurex
