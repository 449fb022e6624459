#pragma once
// The file operations that a history save is made of, one call each, so that the save can run on
// the real disk or on a test's double that records the order of the steps or fails one of them.
// Paths are full paths in UTF-8 on every platform; the native file system hands them to the system
// in its own form (platform/NativePath.h), so any folder name works. An operation that fails
// returns false and leaves the system's reason, in UTF-8, in LastError().
#include <string>

namespace jurex {

// Who may read a file that is created.
enum class FileAccess {
  // The permissions of the file it replaces; a new one gets the user's usual permissions (umask).
  kAsBefore,
  // Read and written by its owner alone (0600 on POSIX; on Windows an access list naming the
  // owner only): the journal and the votes recovered from it, which may hold hidden scores.
  kOwnerOnly,
};

class IFileSystem {
 public:
  enum class Kind { kMissing, kRegular, kOther };

  virtual ~IFileSystem() = default;

  // What is at path, following symbolic links; kMissing also when it cannot be looked at.
  virtual Kind KindOf(const std::string& path) = 0;
  // Whether anything at all has this name, a dangling symbolic link too (also when it cannot be
  // looked at: the name is then not free).
  virtual bool NameTaken(const std::string& path) = 0;
  // A short name in folder that nothing has yet.
  virtual std::string UnusedName(const std::string& folder) = 0;
  // Creates a new, empty file with a short name of its own in folder and keeps it open for the
  // writes; its path goes to path. With kAsBefore the file takes the permissions of permissionsOf
  // when that exists.
  virtual bool CreateTemporary(const std::string& folder, const std::string& permissionsOf, FileAccess access,
                               std::string& path) = 0;
  // Appends to the open file, all of content or fail (a write that takes nothing fails too).
  virtual bool Write(const std::string& content) = 0;
  // Makes the open file's content reach the disk.
  virtual bool SyncFile() = 0;
  // Closes the open file; when it returns, nothing is open.
  virtual bool Close() = 0;
  // Gives the file at existing a second name (a hard link); fails where the file system has none.
  virtual bool Link(const std::string& existing, const std::string& newPath) = 0;
  // Renames from to to, replacing what to was, in one step.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Remove(const std::string& path) = 0;
  // Makes the folder's entries (the names the renames and removals gave) reach the disk, where the
  // platform needs that done apart from them; a file system that cannot do it is not an error.
  virtual void SyncFolder(const std::string& folder) = 0;

  virtual std::string LastError() const = 0;
};

}  // namespace jurex
