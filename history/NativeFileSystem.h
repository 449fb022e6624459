#pragma once
// The file operations of a history save on the real disk: POSIX calls (fsync of the file and of
// its folder), or on Windows the wide Win32 ones (FlushFileBuffers, MoveFileEx with
// MOVEFILE_WRITE_THROUGH, CreateHardLink). Paths are UTF-8, converted at each call by NativePath.
// Temporary names are ".jrx" and six letters or digits (IsTemporaryName). Besides the save's steps
// it has what the vote journal needs of a file (append to an existing one, cut it back, read it
// whole, set it aside under a name nothing has) and the listing of a folder: one write loop and one
// way to reach the system for every file the console writes. No Qt.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/FileSystem.h"

namespace jurex {

class NativeFileSystem : public IFileSystem {
 public:
  NativeFileSystem();
  ~NativeFileSystem() override;
  NativeFileSystem(const NativeFileSystem&) = delete;
  NativeFileSystem& operator=(const NativeFileSystem&) = delete;

  Kind KindOf(const std::string& path) override;
  bool NameTaken(const std::string& path) override;
  std::string UnusedName(const std::string& folder) override;
  bool CreateTemporary(const std::string& folder, const std::string& permissionsOf, FileAccess access,
                       std::string& path) override;
  bool Write(const std::string& content) override;
  bool SyncFile() override;
  bool Close() override;
  bool Link(const std::string& existing, const std::string& newPath) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  void SyncFolder(const std::string& folder) override;
  std::string LastError() const override { return m_lastError; }

  // Opens an existing file for appending (never creates one); size gets its length.
  bool OpenForAppend(const std::string& path, std::uint64_t& size);
  // Cuts the open file back to size bytes.
  bool Truncate(std::uint64_t size);
  // The whole content of a file; nullopt when it cannot be read.
  std::optional<std::string> ReadWhole(const std::string& path);
  // The names (not paths) of the entries of a folder; empty when it cannot be listed.
  std::vector<std::string> List(const std::string& folder);
  // Creates the folder and the folders above it that are missing.
  bool MakeFolders(const std::string& folder);

 private:
  std::string CandidateName(const std::string& folder);
  bool Fail();

  std::string m_lastError;
  std::uint64_t m_state;  // of the generator of temporary names
#ifdef _WIN32
  void* m_file;  // HANDLE
#else
  int m_file = -1;
#endif
};

// Whether a file name (without its folder) is one that CreateTemporary or UnusedName gives.
bool IsTemporaryName(const std::string& name);

// The one write loop of every file the console writes: hands the rest of the bytes to writeSome
// until all are taken. writeSome returns how many it took, or a negative number when the write
// failed (an interrupted write is retried inside it). A write that takes nothing stops the loop
// as well: retrying it would spin for ever.
enum class WriteResult { kWritten, kFailed, kNothingTaken };
WriteResult WriteAll(std::string_view bytes, const std::function<std::ptrdiff_t(const char*, std::size_t)>& writeSome);

}  // namespace jurex
