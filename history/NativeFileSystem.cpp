#include "history/NativeFileSystem.h"

#include <chrono>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace jurex {
namespace {

constexpr int kNameAttempts = 100;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

#ifdef _WIN32
std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}
#endif

}  // namespace

NativeFileSystem::NativeFileSystem()
    : m_state(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) |
              1u)
#ifdef _WIN32
      ,
      m_file(INVALID_HANDLE_VALUE)
#endif
{
}

NativeFileSystem::~NativeFileSystem() { Close(); }

std::string NativeFileSystem::CandidateName(const std::string& folder) {
  std::string name = folder + "/.jrx";
  for (int i = 0; i < 6; ++i) {
    // xorshift64: unpredictable enough for names that are checked before use.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    name += kLetters[m_state % (sizeof kLetters - 1)];
  }
  return name;
}

#ifdef _WIN32

bool NativeFileSystem::Fail() {
  m_lastError = std::system_category().message(static_cast<int>(GetLastError()));
  // The system's texts end with a full stop and a line break; the message adds its own layout.
  while (!m_lastError.empty() && (m_lastError.back() == '\n' || m_lastError.back() == '\r' ||
                                  m_lastError.back() == ' ' || m_lastError.back() == '.'))
    m_lastError.pop_back();
  return false;
}

IFileSystem::Kind NativeFileSystem::KindOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Kind::kMissing;
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return Kind::kOther;
  return Kind::kRegular;
}

std::string NativeFileSystem::UnusedName(const std::string& folder) {
  std::string name = CandidateName(folder);
  for (int i = 1; i < kNameAttempts && GetFileAttributesW(Wide(name).c_str()) != INVALID_FILE_ATTRIBUTES; ++i)
    name = CandidateName(folder);
  return name;
}

bool NativeFileSystem::CreateTemporary(const std::string& folder, const std::string& /*permissionsOf*/,
                                       std::string& path) {
  Close();
  for (int i = 0; i < kNameAttempts; ++i) {
    path = CandidateName(folder);
    m_file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file != INVALID_HANDLE_VALUE) return true;
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return Fail();
}

bool NativeFileSystem::Write(const std::string& content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const DWORD chunk = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(m_file, data, chunk, &written, nullptr)) return Fail();
    data += written;
    left -= written;
  }
  return true;
}

bool NativeFileSystem::SyncFile() { return FlushFileBuffers(m_file) ? true : Fail(); }

bool NativeFileSystem::Close() {
  if (m_file == INVALID_HANDLE_VALUE) return true;
  const BOOL closed = CloseHandle(m_file);
  m_file = INVALID_HANDLE_VALUE;
  return closed ? true : Fail();
}

bool NativeFileSystem::Link(const std::string& existing, const std::string& newPath) {
  return CreateHardLinkW(Wide(newPath).c_str(), Wide(existing).c_str(), nullptr) ? true : Fail();
}

bool NativeFileSystem::Rename(const std::string& from, const std::string& to) {
  // Write-through: the call returns once the rename is on the disk.
  return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? true
             : Fail();
}

bool NativeFileSystem::Remove(const std::string& path) { return DeleteFileW(Wide(path).c_str()) ? true : Fail(); }

// The renames were written through already.
void NativeFileSystem::SyncFolder(const std::string& /*folder*/) {}

#else

bool NativeFileSystem::Fail() {
  m_lastError = std::generic_category().message(errno);
  return false;
}

IFileSystem::Kind NativeFileSystem::KindOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return Kind::kMissing;
  return S_ISREG(status.st_mode) ? Kind::kRegular : Kind::kOther;
}

std::string NativeFileSystem::UnusedName(const std::string& folder) {
  std::string name = CandidateName(folder);
  struct stat status {};
  for (int i = 1; i < kNameAttempts && lstat(name.c_str(), &status) == 0; ++i) name = CandidateName(folder);
  return name;
}

bool NativeFileSystem::CreateTemporary(const std::string& folder, const std::string& permissionsOf,
                                       std::string& path) {
  Close();
  for (int i = 0; i < kNameAttempts; ++i) {
    path = CandidateName(folder);
    m_file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_file >= 0) break;
    if (errno != EEXIST) return Fail();
  }
  if (m_file < 0) return Fail();
  // The new file replaces the current one: it keeps the current one's permissions.
  struct stat current {};
  if (stat(permissionsOf.c_str(), &current) == 0 && S_ISREG(current.st_mode))
    fchmod(m_file, current.st_mode & 07777);
  return true;
}

bool NativeFileSystem::Write(const std::string& content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t written = write(m_file, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Fail();
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

bool NativeFileSystem::SyncFile() { return fsync(m_file) == 0 ? true : Fail(); }

bool NativeFileSystem::Close() {
  if (m_file < 0) return true;
  const int result = close(m_file);
  m_file = -1;
  return result == 0 ? true : Fail();
}

bool NativeFileSystem::Link(const std::string& existing, const std::string& newPath) {
  return link(existing.c_str(), newPath.c_str()) == 0 ? true : Fail();
}

bool NativeFileSystem::Rename(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0 ? true : Fail();
}

bool NativeFileSystem::Remove(const std::string& path) { return unlink(path.c_str()) == 0 ? true : Fail(); }

void NativeFileSystem::SyncFolder(const std::string& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

#endif

}  // namespace jurex
