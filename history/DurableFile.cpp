#include "history/DurableFile.h"

#include <cstdint>

#include "history/HistoryFileSave.h"
#include "history/NativeFileSystem.h"

namespace jurex {

bool AppendToFileDurably(const std::string& path, std::string_view bytes) {
  NativeFileSystem files;
  std::uint64_t before = 0;
  if (!files.OpenForAppend(path, before)) return false;
  const bool ok = files.Write(std::string(bytes)) && files.SyncFile();
  // A record written only in part would make every later one unreadable: it is taken back.
  if (!ok && files.Truncate(before)) files.SyncFile();
  return files.Close() && ok;
}

bool WriteFileDurably(const std::string& path, std::string_view bytes, FileAccess access) {
  NativeFileSystem files;
  return ReplaceWholeFile(files, path, std::string(bytes), access).saved;
}

}  // namespace jurex
