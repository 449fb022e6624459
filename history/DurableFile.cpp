#include "history/DurableFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFile>

#include "history/HistoryFileSave.h"
#include "history/NativeFileSystem.h"

namespace jurex {
namespace {

#ifdef _WIN32

std::wstring Wide(const QString& path) { return path.toStdWString(); }

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x10000000u ? 0x10000000u : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

bool AppendToFileDurably(const QString& path, std::string_view bytes) {
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  const LARGE_INTEGER zero{};
  bool ok = GetFileSizeEx(file, &size) && SetFilePointerEx(file, zero, nullptr, FILE_END);
  if (ok) {
    ok = WriteAll(file, bytes) && FlushFileBuffers(file);
    if (!ok && SetFilePointerEx(file, size, nullptr, FILE_BEGIN)) {
      SetEndOfFile(file);
      FlushFileBuffers(file);
    }
  }
  return CloseHandle(file) && ok;
}

#else

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool AppendToFileDurably(const QString& path, std::string_view bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat before {};
  bool ok = ::fstat(fd, &before) == 0;
  if (ok) {
    // fdatasync also writes the new length, which an append changes.
    ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
    if (!ok && ::ftruncate(fd, before.st_size) == 0) ::fdatasync(fd);
  }
  return ::close(fd) == 0 && ok;
}

#endif

bool WriteFileDurably(const QString& path, std::string_view bytes) {
  NativeFileSystem files;
  return ReplaceWholeFile(files, path.toLocal8Bit().toStdString(), std::string(bytes)).saved;
}

}  // namespace jurex
