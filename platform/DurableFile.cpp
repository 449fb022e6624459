#include "platform/DurableFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace jurex {
namespace {

// A name beside the target that no other file has: the temporary file is created exclusively.
QString TemporaryNameFor(const QString& path) {
  return path + QStringLiteral(".tmp-") + QString::number(QRandomGenerator::global()->generate64(), 16);
}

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

bool WriteFileDurably(const QString& path, std::string_view bytes) {
  const QString temporary = TemporaryNameFor(path);
  HANDLE file = CreateFileW(Wide(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  const bool closed = CloseHandle(file);
  // MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk.
  if (written && closed &&
      MoveFileExW(Wide(temporary).c_str(), Wide(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(Wide(temporary).c_str());
  return false;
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

bool SyncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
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

bool WriteFileDurably(const QString& path, std::string_view bytes) {
  const QString temporary = TemporaryNameFor(path);
  const QByteArray temporaryName = QFile::encodeName(temporary);
  const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temporaryName.constData(), QFile::encodeName(path).constData()) == 0)
    return SyncFolder(QFileInfo(path).absolutePath());
  ::unlink(temporaryName.constData());
  return false;
}

#endif

}  // namespace jurex
