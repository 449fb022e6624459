#pragma once
// Writes the history file. A save first copies the current file to its backup (path + ".backup",
// replacing an older backup; a missing file or a failed copy does not stop the save), then replaces
// the file's content as a whole: the new content reaches the path only when every byte of it was
// written, so a failed save leaves the previous file as it was.
#include <string>

namespace jurex {

class IHistoryFileWriter {
 public:
  virtual ~IHistoryFileWriter() = default;
  // Returns false when the file could not be opened, written or put in place.
  virtual bool Save(const std::string& path, const std::string& content) = 0;
};

}  // namespace jurex
