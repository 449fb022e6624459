/*
 * Moves strings between the program's UTF-8 form and the system's native form, and returns the
 * system's error texts in UTF-8. On Windows both conversions call the system converter twice,
 * first to size the result and then to fill it, and the error text goes through the same
 * conversion. Elsewhere the native form is the UTF-8 string unchanged, and error texts come from
 * the standard generic category.
 */
#include "platform/NativePath.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <system_error>
#endif

namespace jurex {

std::string DisplayPath(std::string utf8) {
#ifdef _WIN32
  for (char& c : utf8)
    if (c == '/') c = '\\';
#endif
  return utf8;
}

#ifdef _WIN32

NativeString NativePath(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With no output buffer the call only counts the UTF-16 units needed; because the size is given
  // explicitly, no terminator is counted.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromNative(const NativeString& native) {
  if (native.empty()) return {};
  const int size = static_cast<int>(native.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, native.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, native.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::string SystemErrorText(int code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 && buffer ? std::wstring(buffer, length) : std::wstring();
  if (buffer) LocalFree(buffer);
  // Drops the trailing line break, blanks and full stop, so "Access is denied.\r\n" becomes
  // "Access is denied".
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  if (text.empty()) return "Error " + std::to_string(static_cast<unsigned long>(code));
  return Utf8FromNative(text);
}

std::string LastSystemErrorText() { return SystemErrorText(static_cast<int>(GetLastError())); }

#else

NativeString NativePath(const std::string& utf8) { return utf8; }

std::string Utf8FromNative(const NativeString& native) { return native; }

std::string SystemErrorText(int code) { return std::generic_category().message(code); }

std::string LastSystemErrorText() { return SystemErrorText(errno); }

#endif

}  // namespace jurex
