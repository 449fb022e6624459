#pragma once
// Writes the history file. A save puts the new content in place only once every byte of it is on
// the disk, and keeps the file as it was before as its backup (path + ".backup", replacing an older
// backup). A save that fails leaves the file and its backup as they were.
#include <string>

namespace jurex {

struct SaveOutcome {
  bool saved = false;
  // When not saved: the folder of the file, and the system's reason ("No space left on device").
  std::string folder;
  std::string reason;
};

class IHistoryFileWriter {
 public:
  virtual ~IHistoryFileWriter() = default;
  virtual SaveOutcome Save(const std::string& path, const std::string& content) = 0;
};

}  // namespace jurex
