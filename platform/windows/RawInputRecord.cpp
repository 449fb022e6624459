/*
 * Turns raw input bytes and device notifications into the program's keyboard events and device
 * changes, and builds the keyboard registration record. The functions share no state.
 * TranslateRawInput copies the header out of the buffer and, for keyboard records only, the
 * keyboard part after it, then hands both to TranslateRawKeyboard.
 */
#include "platform/windows/RawInputRecord.h"

#include <cstring>

namespace jurex {

RawInputDeviceRecord KeyboardRegistration(std::uint32_t flags, std::uintptr_t targetWindow) {
  constexpr std::uint16_t kGenericDesktopPage = 1;
  constexpr std::uint16_t kKeyboardUsage = 6;
  return RawInputDeviceRecord{kGenericDesktopPage, kKeyboardUsage, flags | kRidevDevNotify, targetWindow};
}

std::optional<KeyboardDeviceChange> TranslateDeviceChange(std::uintptr_t wParam, std::intptr_t lParam) {
  const auto device = static_cast<DeviceHandle>(lParam);
  if (device == kNoDevice) return std::nullopt;
  if (wParam == kGidcArrival) return DeviceArrived(device);
  if (wParam == kGidcRemoval) return DeviceRemoved(device);
  return std::nullopt;
}

std::string RawInputDevicePort(std::wstring_view deviceName) {
  std::string port;
  port.reserve(deviceName.size());
  // There is exactly one output character per input character: "HID" gives "hid", while a 0 or
  // anything from 0x80 up gives '?'.
  for (wchar_t c : deviceName) {
    if (c >= L'A' && c <= L'Z') {
      port += static_cast<char>(c - L'A' + 'a');
    } else if (c > 0 && c < 0x80) {
      port += static_cast<char>(c);
    } else {
      port += '?';
    }
  }
  return port;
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
  // The record is copied with memcpy rather than read through a cast, so the buffer need not be
  // aligned for the record's uintptr_t fields.
  std::memcpy(&header, data, sizeof header);
  if (header.dwType != kRimTypeKeyboard) {
    KeyboardEvent other;
    other.type = header.dwType;
    other.device = header.hDevice;
    return other;
  }
  // The length is checked only after the type, so a short non-keyboard record still yields its
  // type and device.
  if (size < sizeof(RawInputHeaderRecord) + sizeof(RawKeyboardRecord)) return std::nullopt;
  RawKeyboardRecord keyboard;
  std::memcpy(&keyboard, static_cast<const unsigned char*>(data) + sizeof header, sizeof keyboard);
  return TranslateRawKeyboard(header, keyboard);
}

}  // namespace jurex
