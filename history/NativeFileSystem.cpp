/*
 * Implements the file operations of NativeFileSystem over the Windows API or POSIX calls, with the
 * platform chosen at compile time. One object holds at most one open write handle. CreateTemporary
 * or OpenForAppend opens it and closes any earlier one; Write, Truncate and SyncFile act on it;
 * Close or the destructor releases it. Temporary names come from a per-object xorshift state
 * seeded from the steady clock, in the form IsTemporaryName recognises. Failing calls such as
 * Write, Rename or ReadWhole record a reason in m_lastError. The path-based calls use their own
 * short-lived handles.
 */
#include "history/NativeFileSystem.h"

#include <chrono>

#include "platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#include <sddl.h>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace jurex {
namespace {

// How many random names CreateTemporary tries, and UnusedName checks, before giving up.
constexpr int kNameAttempts = 100;
constexpr char kTemporaryPrefix[] = ".jrx";
// Each of the six characters has 62 possible values, so a clash with an existing temporary name is
// rare.
constexpr std::size_t kTemporaryLetters = 6;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A write that takes nothing would otherwise be retried for ever.
constexpr char kNothingWritten[] = "Nothing could be written to the file";
// Only the POSIX branch uses this; the attribute keeps Windows builds from warning about an unused
// constant.
[[maybe_unused]] constexpr char kNotRegular[] = "Not a regular file";

bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The parent of a folder path ("" when there is none above it).
std::string ParentOf(const std::string& folder) {
  // Trailing separators are skipped first. For "/a/b/", end is at 'b' and the parent is "/a". For
  // "/a", the separator is at 0, so the result is "" and MakeFolders stops there.
  std::size_t end = folder.find_last_not_of("/\\");
  if (end == std::string::npos) return {};
  const std::size_t separator = folder.find_last_of("/\\", end);
  if (separator == std::string::npos || separator == 0) return {};
  return folder.substr(0, separator);
}

}  // namespace

bool IsTemporaryName(const std::string& name) {
  const std::string prefix(kTemporaryPrefix);
  // The name must be exactly the prefix plus six letters or digits. ".jrxAb12Cd" matches.
  // ".jrxAb12C" is too short and ".jrx-b12Cd" has a non-alphanumeric character, so neither
  // matches.
  if (name.size() != prefix.size() + kTemporaryLetters || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!IsLetterOrDigit(name[i])) return false;
  return true;
}

WriteResult WriteAll(std::string_view bytes,
                     const std::function<std::ptrdiff_t(const char*, std::size_t)>& writeSome) {
  while (!bytes.empty()) {
    const std::ptrdiff_t taken = writeSome(bytes.data(), bytes.size());
    // A negative count stops at once; Write then takes the reason from the system error.
    if (taken < 0) return WriteResult::kFailed;
    // This is kept apart from kFailed because no system error describes it.
    if (taken == 0) return WriteResult::kNothingTaken;
    // Example: with 10 bytes, a writer that takes 4 leaves 6 for the next call, and so on until
    // none remain.
    bytes.remove_prefix(static_cast<std::size_t>(taken));
  }
  return WriteResult::kWritten;
}

bool NativeFileSystem::Write(const std::string& content) {
  const WriteResult result = WriteAll(content, [this](const char* data, std::size_t size) -> std::ptrdiff_t {
#ifdef _WIN32
    // WriteFile takes a 32-bit length, so one call writes at most 0x40000000 bytes; WriteAll calls
    // again for the rest.
    const DWORD chunk = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(m_file, data, chunk, &written, nullptr)) return -1;
    return static_cast<std::ptrdiff_t>(written);
#else
    for (;;) {
      const ssize_t written = write(m_file, data, size);
      // A write interrupted by a signal before it wrote anything is repeated; any other negative
      // result goes back with errno set for Fail.
      if (written >= 0 || errno != EINTR) return written;
    }
#endif
  });
  if (result == WriteResult::kFailed) return Fail();
  // No system error describes this case, so the reason is set here instead of through Fail.
  if (result == WriteResult::kNothingTaken) m_lastError = kNothingWritten;
  return result == WriteResult::kWritten;
}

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
  std::string name = folder + "/" + kTemporaryPrefix;
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) {
    // xorshift64: unpredictable enough for names that are checked before use.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    // sizeof kLetters - 1 leaves out the terminating null, so the index runs over the 62 letters
    // and digits only.
    name += kLetters[m_state % (sizeof kLetters - 1)];
  }
  return name;
}

bool NativeFileSystem::Fail() {
  // The reason comes from the system's last error, so this has to run right after the failing
  // call, before another call changes that error.
  m_lastError = LastSystemErrorText();
  return false;
}

std::string NativeFileSystem::UnusedName(const std::string& folder) {
  std::string name = CandidateName(folder);
  // At most kNameAttempts candidates are checked; if all are taken, the last one is returned
  // anyway.
  for (int i = 1; i < kNameAttempts && NameTaken(name); ++i) name = CandidateName(folder);
  return name;
}

bool NativeFileSystem::MakeFolders(const std::string& folder) {
  // An existing entry that is not a regular file needs nothing. A missing folder, or a regular
  // file in its place, goes on to the create call below.
  if (folder.empty() || KindOf(folder) == Kind::kOther) return true;
  const std::string parent = ParentOf(folder);
  // Parents are made first, through recursion up to the first one that exists, so creation runs
  // from the outermost folder inward.
  if (!parent.empty() && !MakeFolders(parent)) return false;
#ifdef _WIN32
  // A folder that already exists, for example one made meanwhile, counts as success.
  if (CreateDirectoryW(NativePath(folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) return true;
#else
  // EEXIST counts as success, as on Windows.
  if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return true;
#endif
  return Fail();
}

#ifdef _WIN32

namespace {

// An access list that lets the user who runs the console alone in (by the SID of its process's
// token); none when the system cannot make one (the file then takes its folder's, as any other).
class OwnerOnlySecurity {
 public:
  OwnerOnlySecurity() {
    const std::wstring user = UserSid();
    if (user.empty()) return;
    // This is a protected DACL, so nothing is inherited from the folder. It holds one
    // allow-full-access entry for the user's SID.
    const std::wstring sddl = L"D:P(A;;FA;;;" + user + L")";
    if (ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &m_descriptor,
                                                             nullptr)) {
      m_attributes.nLength = sizeof m_attributes;
      m_attributes.lpSecurityDescriptor = m_descriptor;
      m_attributes.bInheritHandle = FALSE;
    }
  }
  ~OwnerOnlySecurity() {
    if (m_descriptor) LocalFree(m_descriptor);
  }
  OwnerOnlySecurity(const OwnerOnlySecurity&) = delete;
  OwnerOnlySecurity& operator=(const OwnerOnlySecurity&) = delete;
  // Null when no descriptor was made; CreateFileW then uses the default security.
  SECURITY_ATTRIBUTES* Attributes() { return m_descriptor ? &m_attributes : nullptr; }

 private:
  static std::wstring UserSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    DWORD size = 0;
    // This first call only learns the buffer size: it fails and returns the needed size in size.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    std::wstring sid;
    wchar_t* text = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
      sid = text;
      LocalFree(text);
    }
    CloseHandle(token);
    return sid;
  }

  PSECURITY_DESCRIPTOR m_descriptor = nullptr;
  SECURITY_ATTRIBUTES m_attributes{};
};

bool Missing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

}  // namespace

IFileSystem::Kind NativeFileSystem::KindOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(NativePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return Kind::kMissing;
  // Folders and devices are kOther, matching the POSIX branch, where every existing entry that is
  // not a regular file is kOther.
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return Kind::kOther;
  return Kind::kRegular;
}

bool NativeFileSystem::NameTaken(const std::string& path) {
  if (GetFileAttributesW(NativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
  // Only a not-found error means the name is free; any other error, such as denied access, counts
  // the name as taken so it is not used.
  return !Missing(GetLastError());
}

bool NativeFileSystem::CreateTemporary(const std::string& folder, const std::string& /*permissionsOf*/,
                                       FileAccess access, std::string& path) {
  Close();
  OwnerOnlySecurity ownerOnly;
  // The descriptor must outlive CreateFileW, which is why ownerOnly lives for the whole loop.
  SECURITY_ATTRIBUTES* security = access == FileAccess::kOwnerOnly ? ownerOnly.Attributes() : nullptr;
  for (int i = 0; i < kNameAttempts; ++i) {
    path = CandidateName(folder);
    // CREATE_NEW fails when the name exists, so an existing file is never opened. Share mode 0
    // keeps other opens out while this handle is held.
    m_file = CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, 0, security, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    if (m_file != INVALID_HANDLE_VALUE) return true;
    // Only a name clash leads to another try; any other error ends the loop and is reported by
    // Fail.
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return Fail();
}

bool NativeFileSystem::OpenForAppend(const std::string& path, std::uint64_t& size) {
  Close();
  // FILE_SHARE_READ lets others read the file while this handle writes.
  m_file = CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (m_file == INVALID_HANDLE_VALUE) return Fail();
  LARGE_INTEGER length{};
  const LARGE_INTEGER zero{};
  // The pointer goes to the end so that Write appends; size gets the length before any write, a
  // length Truncate can return to.
  if (!GetFileSizeEx(m_file, &length) || !SetFilePointerEx(m_file, zero, nullptr, FILE_END)) {
    // Fail records the reason while the system error still belongs to the failed call, before
    // Close runs.
    Fail();
    Close();
    return false;
  }
  size = static_cast<std::uint64_t>(length.QuadPart);
  return true;
}

bool NativeFileSystem::Truncate(std::uint64_t size) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(size);
  // The pointer is left at size, so the writes that follow continue from the cut.
  return SetFilePointerEx(m_file, at, nullptr, FILE_BEGIN) && SetEndOfFile(m_file) ? true : Fail();
}


bool NativeFileSystem::SyncFile() { return FlushFileBuffers(m_file) ? true : Fail(); }

bool NativeFileSystem::Close() {
  // An already closed handle needs nothing, so the destructor's call after an explicit Close does
  // no harm.
  if (m_file == INVALID_HANDLE_VALUE) return true;
  const BOOL closed = CloseHandle(m_file);
  // The handle is marked closed even when CloseHandle fails, so it is never closed twice.
  m_file = INVALID_HANDLE_VALUE;
  return closed ? true : Fail();
}

std::optional<std::string> NativeFileSystem::ReadWhole(const std::string& path) {
  // FILE_SHARE_WRITE lets this read a file that another handle holds open for writing.
  HANDLE file = CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    Fail();
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0) bytes.append(buffer, got);
  if (!ok) Fail();
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

std::vector<std::string> NativeFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(NativePath(folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = entry.cFileName;
    // Names come as UTF-16 and are returned as UTF-8, in the order the system lists them.
    if (name != L"." && name != L"..") names.push_back(Utf8FromNative(name));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

bool NativeFileSystem::Link(const std::string& existing, const std::string& newPath) {
  // CreateHardLinkW takes the new name first, then the existing file.
  return CreateHardLinkW(NativePath(newPath).c_str(), NativePath(existing).c_str(), nullptr) ? true : Fail();
}

// MOVEFILE_REPLACE_EXISTING lets the rename replace a file already at to.
bool NativeFileSystem::Rename(const std::string& from, const std::string& to) {
  // Write-through: the call returns once the rename is on the disk.
  return MoveFileExW(NativePath(from).c_str(), NativePath(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? true
             : Fail();
}

bool NativeFileSystem::Remove(const std::string& path) {
  return DeleteFileW(NativePath(path).c_str()) ? true : Fail();
}

// The renames were written through already; NTFS logs a removal with the folder's own metadata.
void NativeFileSystem::SyncFolder(const std::string& /*folder*/) {}

#else

IFileSystem::Kind NativeFileSystem::KindOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return Kind::kMissing;
  // stat follows symbolic links, so a link to a regular file is kRegular.
  return S_ISREG(status.st_mode) ? Kind::kRegular : Kind::kOther;
}

bool NativeFileSystem::NameTaken(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so even a dangling link counts as taken; only ENOENT or ENOTDIR
  // mean the name is free.
  return lstat(path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool NativeFileSystem::CreateTemporary(const std::string& folder, const std::string& permissionsOf,
                                       FileAccess access, std::string& path) {
  Close();
  // An owner-only file is created so: it is never readable by others, not even for a moment.
  const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
  for (int i = 0; i < kNameAttempts; ++i) {
    path = CandidateName(folder);
    // O_EXCL makes creation fail on any existing name, a link included; O_CLOEXEC keeps the
    // descriptor out of child processes.
    m_file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (m_file >= 0) break;
    // Only EEXIST leads to another name.
    if (errno != EEXIST) return Fail();
  }
  // This is reached when every attempt clashed; errno is still EEXIST from the last one.
  if (m_file < 0) return Fail();
  if (access == FileAccess::kAsBefore) {
    // The new file replaces the current one: it keeps the current one's permissions.
    struct stat current {};
    if (stat(permissionsOf.c_str(), &current) == 0 && S_ISREG(current.st_mode))
      fchmod(m_file, current.st_mode & 07777);
  }
  return true;
}

bool NativeFileSystem::OpenForAppend(const std::string& path, std::uint64_t& size) {
  Close();
  // Non-blocking: a FIFO in the file's place must not hold the console up; it is refused below.
  m_file = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
  if (m_file < 0) return Fail();
  struct stat status {};
  const bool looked = fstat(m_file, &status) == 0;
  if (!looked || !S_ISREG(status.st_mode)) {
    // The reason is taken before Close, which could change errno or set m_lastError itself.
    const std::string reason = looked ? kNotRegular : LastSystemErrorText();
    Close();
    m_lastError = reason;
    return false;
  }
  // This is the length before any append; O_APPEND sends each write to the end whatever the
  // offset.
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}

bool NativeFileSystem::Truncate(std::uint64_t size) {
  // With O_APPEND, the next write still goes to the new end.
  return ftruncate(m_file, static_cast<off_t>(size)) == 0 ? true : Fail();
}


bool NativeFileSystem::SyncFile() {
#ifdef __linux__
  // The data and the length that reads them back: an append or a new file needs no more.
  return fdatasync(m_file) == 0 ? true : Fail();
#else
  // Elsewhere, fsync writes the file's metadata as well.
  return fsync(m_file) == 0 ? true : Fail();
#endif
}

bool NativeFileSystem::Close() {
  if (m_file < 0) return true;
  const int result = close(m_file);
  m_file = -1;
  return result == 0 ? true : Fail();
}

std::optional<std::string> NativeFileSystem::ReadWhole(const std::string& path) {
  // O_NONBLOCK keeps open from waiting on a FIFO; the fstat check below then refuses it.
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) {
    Fail();
    return std::nullopt;
  }
  struct stat status {};
  const bool looked = fstat(file, &status) == 0;
  if (!looked || !S_ISREG(status.st_mode)) {
    m_lastError = looked ? kNotRegular : LastSystemErrorText();
    close(file);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(file, buffer, sizeof buffer);
    // Interrupted reads are retried.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      Fail();
      close(file);
      return std::nullopt;
    }
    // A read of zero bytes is the end of the file.
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(file);
  return bytes;
}

std::vector<std::string> NativeFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  // A folder that cannot be opened gives an empty list, and no reason is recorded.
  if (!dir) return names;
  // readdir gives entries in the directory's own order; FindLeftoverSaves sorts them.
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  return names;
}

bool NativeFileSystem::Link(const std::string& existing, const std::string& newPath) {
  return link(existing.c_str(), newPath.c_str()) == 0 ? true : Fail();
}

bool NativeFileSystem::Rename(const std::string& from, const std::string& to) {
  // rename replaces an existing target in one step.
  return rename(from.c_str(), to.c_str()) == 0 ? true : Fail();
}

bool NativeFileSystem::Remove(const std::string& path) { return unlink(path.c_str()) == 0 ? true : Fail(); }

void NativeFileSystem::SyncFolder(const std::string& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Nothing is reported when the folder cannot be opened or synced.
  if (handle < 0) return;
  // fsync on the folder writes its entries, so a rename or a new file in it is on the disk.
  fsync(handle);
  close(handle);
}

#endif

}  // namespace jurex
