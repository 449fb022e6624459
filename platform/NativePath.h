#pragma once
// Paths inside the program are UTF-8 (std::string), whatever the platform. Only at a system call do
// they take the system's own form: the same bytes on POSIX, UTF-16 on Windows (the wide "W"
// functions), so that a folder named in any script works whatever the Windows code page. The
// system's texts for errors come back as UTF-8 the same way. No Qt: the Qt-free file code uses it.
#include <string>

namespace jurex {

#ifdef _WIN32
using NativeString = std::wstring;
#else
using NativeString = std::string;
#endif

// A UTF-8 path for a system call. On Windows a byte sequence that is not UTF-8 becomes U+FFFD.
NativeString NativePath(const std::string& utf8);
// A path (or text) from the system, as UTF-8.
std::string Utf8FromNative(const NativeString& native);

// A path as the system shows it to people: with backslashes on Windows, as it is elsewhere.
std::string DisplayPath(std::string utf8);

// The system's text for an error number (errno on POSIX, GetLastError() on Windows) in UTF-8,
// without the full stop and line break that Windows ends its texts with.
std::string SystemErrorText(int code);
// The text for the error of the call that just failed (errno, or GetLastError() on Windows).
std::string LastSystemErrorText();

}  // namespace jurex
