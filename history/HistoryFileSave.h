#pragma once
// One save of the history file with its backup, on any file system.
//
// The new content goes to a temporary file beside the history file and reaches the disk there.
// Only then does the current file become the backup and the new one take its place, by renames:
//   1. the current file gets a second, short temporary name (a hard link; where the file system has
//      none, it is renamed to it);
//   2. the temporary file with the new content is renamed to the history file's name;
//   3. the second name is renamed to the backup's name, replacing the older backup;
//   4. the folder's entries reach the disk.
// A step that fails undoes the steps before it: the history file and its backup are then as they
// were before the save, and no temporary file is left. Without a current file, the new one is simply
// renamed into place and the older backup stays. Something at the path that is not a regular file
// (a folder, a FIFO, a device) is never opened or replaced.
#include <string>
#include <vector>

#include "history/FileSystem.h"
#include "history/HistoryFileWriter.h"

namespace jurex {

SaveOutcome SaveWithBackup(IFileSystem& files, const std::string& path, const std::string& content);

// Gives the file at path the new content the same way, without a backup: written to a temporary
// file beside it that reaches the disk, renamed over it in one step, then the folder's entries.
// Until the rename the old content stays whole; a failure leaves no temporary file. access says who
// may read the new file.
SaveOutcome ReplaceWholeFile(IFileSystem& files, const std::string& path, const std::string& content,
                             FileAccess access = FileAccess::kAsBefore);

// Removes the file, then syncs its folder so that the removal survives a power cut. True when
// nothing is at path afterwards.
bool RemoveFile(IFileSystem& files, const std::string& path);

// Gives the file the first of names that nothing has yet (it never replaces a file), then syncs
// the folder. Returns the name taken; empty when none was free or the rename failed. Only one
// console runs at a time, so nothing takes the name between the look and the rename.
std::string MoveAside(IFileSystem& files, const std::string& path, const std::vector<std::string>& names);

// The folder part of a full path ("/" for a file in the root, "." for a bare name); both separators
// count, for paths of either platform.
std::string FolderOf(const std::string& path);

}  // namespace jurex
