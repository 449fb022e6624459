// Raw Input records: the translation of the data of one WM_INPUT into a keyboard event, the
// registration record of the keyboards, and the device notifications (WM_INPUT_DEVICE_CHANGE).
// Built everywhere; a Windows build also checks the translation against records laid out by the
// real Windows structures.
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/KeypadDecoder.h"
#include "platform/windows/RawInputRecord.h"

namespace jurex {
namespace {

// A record laid out as GetRawInputData returns it.
std::vector<unsigned char> RawRecord(std::uint32_t type, std::uintptr_t device, std::uint16_t flags, std::uint16_t vkey) {
  RawInputHeaderRecord header{type, 0, device, 0};
  RawKeyboardRecord keyboard{0x1C, flags, 0, vkey, 0x0100, 0};
  header.dwSize = sizeof header + sizeof keyboard;
  std::vector<unsigned char> data(header.dwSize);
  std::memcpy(data.data(), &header, sizeof header);
  std::memcpy(data.data() + sizeof header, &keyboard, sizeof keyboard);
  return data;
}

TEST(RawInputRecord, KeyboardRecordsGiveTheirDeviceFlagsAndVirtualKey) {
  const auto data = RawRecord(kRimTypeKeyboard, 0x10045, kRiKeyE0 | kRiKeyBreak, kVkReturn);
  EXPECT_EQ(TranslateRawInput(data.data(), data.size()),
            (KeyboardEvent{kRimTypeKeyboard, 0x10045, kRiKeyE0 | kRiKeyBreak, kVkReturn}));
}

TEST(RawInputRecord, OtherRecordsKeepTheirTypeForTheDecoderToDrop) {
  const auto data = RawRecord(kRimTypeMouse, 0x2002, 0, 0);
  const auto event = TranslateRawInput(data.data(), sizeof(RawInputHeaderRecord));
  ASSERT_TRUE(event);
  EXPECT_EQ(event->type, kRimTypeMouse);
  EXPECT_TRUE(DecodeKeyboardEvent(*event, true, true, true).empty());
}

TEST(RawInputRecord, ShortDataGivesNoEvent) {
  const auto data = RawRecord(kRimTypeKeyboard, 1, 0, 'A');
  EXPECT_FALSE(TranslateRawInput(data.data(), data.size() - 1));
  EXPECT_FALSE(TranslateRawInput(data.data(), sizeof(RawInputHeaderRecord) - 1));
  EXPECT_FALSE(TranslateRawInput(nullptr, data.size()));
}

// Every keyboard is told apart by the device handle of its records alone (a live run under wine
// cannot show it: wine gives every keyboard the same handle). Handles are pointer-sized: the
// high half of a 64-bit handle must survive as well.
TEST(RawInputRecord, RecordsOfDifferentKeyboardsPostTheirOwnDevices) {
  struct Case {
    const char* what;
    std::uintptr_t device;
    std::uint16_t vkey;
    bool setup;  // keypad setup (UWM_KEYPAD_SETUP) or voting (UWM_KEYPAD_KEY)
    std::uint32_t message;
  };
  constexpr std::uintptr_t kHighHandle = sizeof(std::uintptr_t) > 4 ? ~std::uintptr_t{0} - 0x1234 : 0x8000'1234u;
  const Case cases[] = {
      {"first keypad in setup", 0x10045, kVkNumpad0 + 7, true, UWM_KEYPAD_SETUP},
      {"second keypad in setup", 0x10047, kVkNumpad0 + 7, true, UWM_KEYPAD_SETUP},
      {"first keypad votes", 0x10045, kVkNumpad0 + 3, false, UWM_KEYPAD_KEY},
      {"second keypad votes", 0x10047, kVkNumpad0 + 3, false, UWM_KEYPAD_KEY},
      {"keypad with a high handle", kHighHandle, kVkNumpad0 + 3, false, UWM_KEYPAD_KEY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto data = RawRecord(kRimTypeKeyboard, c.device, kRiKeyBreak, c.vkey);
    const auto event = TranslateRawInput(data.data(), data.size());
    ASSERT_TRUE(event);
    const DecodedMessages messages = DecodeKeyboardEvent(*event, c.setup, !c.setup, true);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, c.message);
    EXPECT_EQ(messages[0].wParam, c.device);
  }
}

TEST(RawInputRecord, TheRegistrationNamesEveryKeyboardTheFlagsAndTheTargetWindow) {
  // Arrivals and removals of keyboards are always notified (RIDEV_DEVNOTIFY, 0x2000).
  EXPECT_EQ(KeyboardRegistration(kRidevNoLegacy, 0x00A0'0B2Cu), (RawInputDeviceRecord{1, 6, 0x2030, 0x00A0'0B2Cu}));
  EXPECT_EQ(KeyboardRegistration(0, 0), (RawInputDeviceRecord{1, 6, 0x2000, 0}));
}

TEST(RawInputRecord, DeviceNotificationsGiveArrivalsAndRemovals) {
  struct Case {
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::optional<KeyboardDeviceChange> change;
  } cases[] = {
      {1, 0x0001'0047, DeviceArrived(0x0001'0047)},
      {2, 0x0001'0047, DeviceRemoved(0x0001'0047)},
      {3, 0x0001'0047, std::nullopt},
      {0, 0x0001'0047, std::nullopt},
      {1, 0, std::nullopt},  // no device
  };
  for (const Case& c : cases) EXPECT_EQ(TranslateDeviceChange(c.wParam, c.lParam), c.change) << c.wParam;
}

TEST(RawInputRecord, TheDeviceNameIsThePortWhateverItsCase) {
  const std::wstring keyboardClass = L"#{884b96c3-56ef-11d1-bc8c-00a0c91405dd}";
  const std::wstring first = L"\\\\?\\HID#VID_05A4&PID_9840#7&2D7B6CB3&0&0000" + keyboardClass;
  const std::wstring again = L"\\\\?\\hid#vid_05a4&pid_9840#7&2d7b6cb3&0&0000#{884B96C3-56EF-11D1-BC8C-00A0C91405DD}";
  EXPECT_EQ(RawInputDevicePort(first), RawInputDevicePort(again));
  EXPECT_EQ(RawInputDevicePort(first),
            "\\\\?\\hid#vid_05a4&pid_9840#7&2d7b6cb3&0&0000#{884b96c3-56ef-11d1-bc8c-00a0c91405dd}");
  // The same model in another socket has another instance part.
  EXPECT_NE(RawInputDevicePort(first),
            RawInputDevicePort(L"\\\\?\\HID#VID_05A4&PID_9840#7&1A0F3C11&0&0000" + keyboardClass));
  EXPECT_EQ(RawInputDevicePort(L"HID#\u00e9"), "hid#?");
}

#ifdef _WIN32
// The data of a WM_INPUT as Windows lays it out, through its own RAWINPUT structure.
TEST(RawInputRecord, RecordsLaidOutByTheWindowsStructuresTranslateAlike) {
  RAWINPUT input{};
  input.header.dwType = RIM_TYPEKEYBOARD;
  input.header.dwSize = sizeof(RAWINPUTHEADER) + sizeof(RAWKEYBOARD);
  input.header.hDevice = reinterpret_cast<HANDLE>(std::uintptr_t{0x0001'0000'0004'0045});
  input.header.wParam = RIM_INPUT;
  input.data.keyboard.MakeCode = 0x1C;
  input.data.keyboard.Flags = RI_KEY_BREAK | RI_KEY_E0;
  input.data.keyboard.VKey = VK_RETURN;
  input.data.keyboard.Message = WM_KEYUP;
  input.data.keyboard.ExtraInformation = 0xABCD;
  EXPECT_EQ(TranslateRawInput(&input, input.header.dwSize),
            (KeyboardEvent{kRimTypeKeyboard, 0x0001'0000'0004'0045, kRiKeyBreak | kRiKeyE0, kVkReturn}));

  input.header.dwType = RIM_TYPEMOUSE;
  input.header.dwSize = sizeof(RAWINPUTHEADER) + sizeof(RAWMOUSE);
  const auto mouse = TranslateRawInput(&input, input.header.dwSize);
  ASSERT_TRUE(mouse);
  EXPECT_EQ(mouse->type, kRimTypeMouse);

  const RawInputDeviceRecord record = KeyboardRegistration(RIDEV_NOLEGACY, 0x00A0'0B2Cu);
  RAWINPUTDEVICE device{};
  static_assert(sizeof device == sizeof record);
  std::memcpy(&device, &record, sizeof device);
  EXPECT_EQ(device.usUsagePage, 1u);
  EXPECT_EQ(device.usUsage, 6u);
  EXPECT_EQ(device.dwFlags, static_cast<DWORD>(RIDEV_NOLEGACY | RIDEV_DEVNOTIFY));
  EXPECT_EQ(device.hwndTarget, reinterpret_cast<HWND>(std::uintptr_t{0x00A0'0B2C}));
}
#endif

}  // namespace
}  // namespace jurex
