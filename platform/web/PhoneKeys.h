#pragma once
// The keys of the phone page and the keyboard events each one sends: what a numeric keypad sends for
// the same key with NumLock on (its digits, point, Enter and Backspace), and for IN and OUT the
// keypad's Ins and Del (its 0 and point with NumLock off), which mean IN and OUT in special votes.
#include <array>
#include <span>
#include <string_view>

#include "core/KeyboardEvent.h"
#include "core/Types.h"
#include "platform/keymap/TranslatedKey.h"

namespace jurex {

struct PhoneKey {
  std::string_view name;  // as the page sends it: "0".."9", ".", "enter", "back", "in", "out"
  TranslatedKey key;
  bool inOut;  // IN or OUT: meant for special votes only
};

std::span<const PhoneKey> PhoneKeys();
// The key of that name, or null.
const PhoneKey* FindPhoneKey(std::string_view name);
// One tap: the key's press, then its release.
std::array<KeyboardEvent, 2> TapEvents(DeviceHandle device, const PhoneKey& key);

}  // namespace jurex
