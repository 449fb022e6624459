#pragma once
// The history file writer on the real disk: a symbolic link chosen as the history file is followed
// (the file it points to is replaced, its backup made beside it), then the save with backup runs on
// the native file operations.
#include "history/HistoryFileWriter.h"
#include "history/NativeFileSystem.h"

namespace jurex {

class QtHistoryFileWriter : public IHistoryFileWriter {
 public:
  SaveOutcome Save(const std::string& path, const std::string& content) override;

 private:
  NativeFileSystem m_files;
};

}  // namespace jurex
