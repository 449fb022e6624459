// Raw Input data of any length and content, as GetRawInputData hands it over, through the record
// translation and the key decoder: no read beyond the data, the event's fields are those at their
// places in the records, and the decoder yields only what its rules allow. The same bytes are also
// a WM_INPUT_DEVICE_CHANGE (its first byte the wParam, the header's device field the lParam) and,
// as UTF-16 units, a device interface name, whose port is ASCII, one character per unit, and the
// same whatever the letter case of the name.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/KeypadDecoder.h"
#include "fuzz/FuzzInput.h"
#include "platform/windows/RawInputRecord.h"

namespace {

// Where the fields lie in the 64-bit records: RAWINPUTHEADER (dwType at 0, hDevice at 8, 24 bytes),
// then RAWKEYBOARD (Flags at 2, VKey at 6, 16 bytes).
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kKeyboardSize = 16;

template <typename T>
T At(const std::uint8_t* data, std::size_t offset) {
  T value;
  std::memcpy(&value, data + offset, sizeof value);
  return value;
}

bool IsKnownCode(std::uint16_t code) {
  return code <= 9 || code == jurex::KC_INS || code == jurex::KC_DEL || code == jurex::KC_BACK ||
         code == jurex::KC_ENTER || code == jurex::KC_NUMLOCK_OFF;
}

void CheckDeviceChange(const std::uint8_t* data, std::size_t size) {
  using namespace jurex;
  if (size < kHeaderSize) return;
  const std::uintptr_t wParam = data[0];
  const auto device = At<std::uintptr_t>(data, 8);
  const std::optional<KeyboardDeviceChange> change = TranslateDeviceChange(wParam, static_cast<std::intptr_t>(device));
  if (device == kNoDevice || (wParam != kGidcArrival && wParam != kGidcRemoval)) {
    FUZZ_CHECK(!change, "a device change from another message");
    return;
  }
  FUZZ_CHECK(change && change->device == device && change->port.empty() &&
                 (change->kind == DeviceChangeKind::kArrived) == (wParam == kGidcArrival),
             "device change fields");
}

void CheckDevicePort(const std::uint8_t* data, std::size_t size) {
  std::wstring name;
  std::wstring upper;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    const auto unit = static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    name += unit;
    upper += unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - L'a' + L'A') : unit;
  }
  const std::string port = jurex::RawInputDevicePort(name);
  FUZZ_CHECK(port.size() == name.size(), "port length");
  for (char c : port) FUZZ_CHECK(c > 0 && !(c >= 'A' && c <= 'Z'), "port character");
  FUZZ_CHECK(jurex::RawInputDevicePort(upper) == port, "the port depends on the name's letter case");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace jurex;
  static_assert(sizeof(RawInputHeaderRecord) == kHeaderSize && sizeof(RawKeyboardRecord) == kKeyboardSize);
  // The data in a buffer of exactly its size, so that any read beyond it is caught.
  const std::vector<std::uint8_t> buffer(data, data + size);
  CheckDeviceChange(buffer.data(), buffer.size());
  CheckDevicePort(buffer.data(), buffer.size());
  const std::optional<KeyboardEvent> event = TranslateRawInput(buffer.data(), buffer.size());
  if (size < kHeaderSize) {
    FUZZ_CHECK(!event, "an event from less than a header");
    return 0;
  }
  const auto type = At<std::uint32_t>(data, 0);
  if (type == kRimTypeKeyboard && size < kHeaderSize + kKeyboardSize) {
    FUZZ_CHECK(!event, "a keyboard event from a cut record");
    return 0;
  }
  FUZZ_CHECK(event && event->type == type && event->device == At<std::uintptr_t>(data, 8), "header fields");
  if (type == kRimTypeKeyboard) {
    FUZZ_CHECK(event->flags == At<std::uint16_t>(data, kHeaderSize + 2) &&
                   event->vkey == At<std::uint16_t>(data, kHeaderSize + 6),
               "keyboard fields");
  }

  // The decoder, in each of the states in which the console runs.
  for (const auto [setup, voting, numeric] : {std::array{true, false, true}, std::array{false, true, true},
                                              std::array{false, true, false}, std::array{false, false, true}}) {
    const DecodedMessages messages = DecodeKeyboardEvent(*event, setup, voting, numeric);
    if (type != kRimTypeKeyboard || (!setup && !voting)) {
      FUZZ_CHECK(messages.empty(), "messages from a record that means nothing");
      continue;
    }
    FUZZ_CHECK(messages.size() <= 2, "more than two messages");
    for (const PostedMessage& m : messages) {
      FUZZ_CHECK(m.wParam == event->device, "message for another device");
      if (m.message == UWM_KEYPAD_SETUP) {
        FUZZ_CHECK(setup && event->flags == kRiKeyBreak && m.lParam == 0, "setup message");
      } else if (m.message == UWM_KEYPAD_KEY) {
        FUZZ_CHECK(voting && (event->flags == kRiKeyBreak || event->flags == kRiKeyE0), "key message");
        const auto code = static_cast<std::uint16_t>(m.lParam);
        FUZZ_CHECK(m.lParam >= 0 && m.lParam <= 0xFFFF && IsKnownCode(code), "key code");
        FUZZ_CHECK(numeric ? code != KC_INS : (code == KC_INS || code == KC_DEL || code == 0), "code for the mode");
        // A keypad with NumLock off: its keys without the extended flag, told in numeric mode only.
        if (code == KC_NUMLOCK_OFF) FUZZ_CHECK(numeric && (event->flags & kRiKeyE0) == 0, "NumLock off");
      } else {
        FUZZ_CHECK(m.message == UWM_KEYPAD_SPACE && voting && event->vkey == 0x20 && m.lParam == 0, "space message");
      }
    }
  }
  return 0;
}
