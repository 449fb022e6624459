/*
 * Checks whether a file's name and full path stay within the file system's limits once a suffix is
 * added, querying the volume on Windows and pathconf elsewhere.
 */
#include "platform/FileNames.h"

#include "platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

namespace jurex {
namespace {

// The limit used when the system reports none.
constexpr long kUsualNameLimit = 255;

}  // namespace

#ifdef _WIN32

bool NameTakesSuffix(const std::string& path, const std::string& suffix) {
  const std::wstring wide = NativePath(path);
  const std::wstring wideSuffix = NativePath(suffix);
  const std::size_t slash = wide.find_last_of(L"\\/");
  // For "C:\a\b.txt" the last slash is at index 4, so the name length is 10-4-1 = 5.
  const std::size_t nameLength = slash == std::wstring::npos ? wide.size() : wide.size() - slash - 1;

  DWORD nameLimit = kUsualNameLimit;
  wchar_t volume[MAX_PATH] = {};
  // A volume that cannot be queried, or that reports zero, falls back to 255.
  if (!GetVolumePathNameW(wide.c_str(), volume, MAX_PATH) ||
      !GetVolumeInformationW(volume, nullptr, 0, nullptr, &nameLimit, nullptr, nullptr, 0) || nameLimit == 0)
    nameLimit = kUsualNameLimit;
  // The files are written with the ordinary (not "\\?\") form of the path.
  return nameLength + wideSuffix.size() <= nameLimit && wide.size() + wideSuffix.size() < MAX_PATH;
}

#else

bool NameTakesSuffix(const std::string& path, const std::string& suffix) {
  const std::size_t slash = path.find_last_of('/');
  // "/x" has folder "/", and a bare name has the current folder ".".
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::size_t nameLength = slash == std::string::npos ? path.size() : path.size() - slash - 1;

  long nameLimit = pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameLimit <= 0) nameLimit = kUsualNameLimit;
  long pathLimit = pathconf(folder.c_str(), _PC_PATH_MAX);
  if (pathLimit <= 0) pathLimit = PATH_MAX;
  // The name may reach its limit exactly, while the path must stay below its limit.
  return static_cast<long>(nameLength + suffix.size()) <= nameLimit &&
         static_cast<long>(path.size() + suffix.size()) < pathLimit;
}

#endif

}  // namespace jurex
