#include "platform/windows/RawInputRecord.h"

#include <cstring>

namespace jurex {

RawInputDeviceRecord KeyboardRegistration(std::uint32_t flags, std::uintptr_t targetWindow) {
  constexpr std::uint16_t kGenericDesktopPage = 1;
  constexpr std::uint16_t kKeyboardUsage = 6;
  return RawInputDeviceRecord{kGenericDesktopPage, kKeyboardUsage, flags, targetWindow};
}

KeyboardEvent TranslateRawKeyboard(const RawInputHeaderRecord& header, const RawKeyboardRecord& keyboard) {
  KeyboardEvent event;
  event.type = header.dwType;
  event.device = header.hDevice;
  event.flags = keyboard.Flags;
  event.vkey = keyboard.VKey;
  return event;
}

std::optional<KeyboardEvent> TranslateRawInput(const void* data, std::size_t size) {
  if (!data || size < sizeof(RawInputHeaderRecord)) return std::nullopt;
  RawInputHeaderRecord header;
  std::memcpy(&header, data, sizeof header);
  if (header.dwType != kRimTypeKeyboard) {
    KeyboardEvent other;
    other.type = header.dwType;
    other.device = header.hDevice;
    return other;
  }
  if (size < sizeof(RawInputHeaderRecord) + sizeof(RawKeyboardRecord)) return std::nullopt;
  RawKeyboardRecord keyboard;
  std::memcpy(&keyboard, static_cast<const unsigned char*>(data) + sizeof header, sizeof keyboard);
  return TranslateRawKeyboard(header, keyboard);
}

}  // namespace jurex
