#pragma once
// The file operations of a history save on the real disk: POSIX calls (fsync of the file and of
// its folder), or on Windows the Win32 ones (FlushFileBuffers, MoveFileEx with
// MOVEFILE_WRITE_THROUGH, CreateHardLink). Temporary names are ".jrx" and six letters or digits.
#include <cstdint>
#include <string>

#include "history/FileSystem.h"

namespace jurex {

class NativeFileSystem : public IFileSystem {
 public:
  NativeFileSystem();
  ~NativeFileSystem() override;
  NativeFileSystem(const NativeFileSystem&) = delete;
  NativeFileSystem& operator=(const NativeFileSystem&) = delete;

  Kind KindOf(const std::string& path) override;
  std::string UnusedName(const std::string& folder) override;
  bool CreateTemporary(const std::string& folder, const std::string& permissionsOf, std::string& path) override;
  bool Write(const std::string& content) override;
  bool SyncFile() override;
  bool Close() override;
  bool Link(const std::string& existing, const std::string& newPath) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  void SyncFolder(const std::string& folder) override;
  std::string LastError() const override { return m_lastError; }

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

}  // namespace jurex
