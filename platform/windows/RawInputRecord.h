#pragma once
// The keyboard part of a raw input record (RAWINPUTHEADER followed by RAWKEYBOARD, laid out as
// GetRawInputData returns it) and its translation into a KeyboardEvent, the device notifications
// (WM_INPUT_DEVICE_CHANGE) and their translation into device changes, and the registration record
// of the keyboards (RAWINPUTDEVICE). Plain code with records of its own that mirror the Windows ones
// field by field, so that it builds and is tested everywhere; on Windows the layouts are checked
// against the real structures.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/KeyboardDeviceChange.h"
#include "core/KeyboardEvent.h"

namespace jurex {

constexpr std::uint32_t kRidevDevNotify = 0x2000;       // RIDEV_DEVNOTIFY
constexpr std::uint32_t kWmInputDeviceChange = 0x00FE;  // WM_INPUT_DEVICE_CHANGE
constexpr std::uintptr_t kGidcArrival = 1;              // GIDC_ARRIVAL
constexpr std::uintptr_t kGidcRemoval = 2;              // GIDC_REMOVAL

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
// no window (0) the input follows the keyboard focus among the application's windows. Keyboards
// that arrive or are removed are always notified (kRidevDevNotify).
RawInputDeviceRecord KeyboardRegistration(std::uint32_t flags, std::uintptr_t targetWindow);

// The device change of a WM_INPUT_DEVICE_CHANGE (wParam GIDC_ARRIVAL or GIDC_REMOVAL, lParam the
// device's handle), without a port; none for another wParam or a null handle.
std::optional<KeyboardDeviceChange> TranslateDeviceChange(std::uintptr_t wParam, std::intptr_t lParam);

// The port of a keyboard from its device interface name (GetRawInputDeviceInfo with
// RIDI_DEVICENAME). Windows derives the name's instance part from the USB port the keyboard is
// plugged into (or from its serial number, where it has one), so a keypad plugged into the same
// socket again has the same name under a new handle. The name's letter case varies between calls:
// it is folded to lower case; characters beyond ASCII become '?'.
std::string RawInputDevicePort(std::wstring_view deviceName);

// The event of a keyboard record: the header's type and device, the keyboard's flags and virtual
// key; scan code and the other fields are not used.
KeyboardEvent TranslateRawKeyboard(const RawInputHeaderRecord& header, const RawKeyboardRecord& keyboard);

// The event of the raw input data of one WM_INPUT. Records of other devices (mouse, HID) give an
// event with their type and device only, which the decoder drops; data too short for its record
// gives none.
std::optional<KeyboardEvent> TranslateRawInput(const void* data, std::size_t size);

}  // namespace jurex
