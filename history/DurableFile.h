#pragma once
// Writes that are on the disk when they return: each waits for the device (fdatasync / fsync on
// POSIX, FlushFileBuffers on Windows), so that a power cut right afterwards loses nothing. Paths are
// UTF-8; every call goes through the native file system, its one write loop and its conversion of
// paths. No Qt.
#include <string>
#include <string_view>

#include "history/FileSystem.h"

namespace jurex {

// Appends the bytes to an existing file. When they cannot all be written and synced, the file is
// cut back to its former length and false is returned; a missing file is not created (false).
bool AppendToFileDurably(const std::string& path, std::string_view bytes);

// Gives the file exactly these bytes, as a history save does without its backup
// (ReplaceWholeFile on the native file system): a temporary file in the same folder is synced and
// then renamed over the file, and the folder is synced after the rename. Until then the old
// content stays whole. False on any failure (the temporary file is removed again). access: who may
// read the new file.
bool WriteFileDurably(const std::string& path, std::string_view bytes, FileAccess access);

}  // namespace jurex
