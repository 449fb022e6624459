#pragma once
// The keyboard part of a raw input record (RAWINPUTHEADER followed by RAWKEYBOARD, laid out as
// GetRawInputData returns it) and its translation into a KeyboardEvent, and the registration record
// of the keyboards (RAWINPUTDEVICE). Plain code with records of its own that mirror the Windows ones
// field by field, so that it builds and is tested everywhere; on Windows the layouts are checked
// against the real structures.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/KeyboardEvent.h"

namespace jurex {

struct RawInputHeaderRecord {  // RAWINPUTHEADER
  std::uint32_t dwType;
  std::uint32_t dwSize;
  std::uintptr_t hDevice;
  std::uintptr_t wParam;
};

struct RawKeyboardRecord {  // RAWKEYBOARD
  std::uint16_t MakeCode;
  std::uint16_t Flags;
  std::uint16_t Reserved;
  std::uint16_t VKey;
  std::uint32_t Message;
  std::uint32_t ExtraInformation;
};

struct RawInputDeviceRecord {  // RAWINPUTDEVICE
  std::uint16_t usUsagePage;
  std::uint16_t usUsage;
  std::uint32_t dwFlags;
  std::uintptr_t hwndTarget;
  friend bool operator==(const RawInputDeviceRecord&, const RawInputDeviceRecord&) = default;
};

// The registration of every keyboard (usage page 1, generic desktop; usage 6, keyboard) with the
// flags given (kRidevNoLegacy or 0) and the window that is to receive the WM_INPUT messages; with
// no window (0) the input follows the keyboard focus among the application's windows.
RawInputDeviceRecord KeyboardRegistration(std::uint32_t flags, std::uintptr_t targetWindow);

// The event of a keyboard record: the header's type and device, the keyboard's flags and virtual
// key; scan code and the other fields are not used.
KeyboardEvent TranslateRawKeyboard(const RawInputHeaderRecord& header, const RawKeyboardRecord& keyboard);

// The event of the raw input data of one WM_INPUT. Records of other devices (mouse, HID) give an
// event with their type and device only, which the decoder drops; data too short for its record
// gives none.
std::optional<KeyboardEvent> TranslateRawInput(const void* data, std::size_t size);

}  // namespace jurex
