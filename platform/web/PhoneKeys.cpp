/*
 * Holds a fixed table of the page's keys, each with the translated key it sends and whether it is
 * an IN/OUT key. Names from the page are looked up in that table, and a found key is turned into a
 * two-event tap.
 */
#include "platform/web/PhoneKeys.h"

#include "platform/keymap/VirtualKeyNames.h"

namespace jurex {
namespace {

// The keypad's Enter is an extended key; everything else on it is an ordinary one.
constexpr std::array kPhoneKeys{
    PhoneKey{"0", {kVkNumpad0, 0}, false},       PhoneKey{"1", {kVkNumpad1, 0}, false},
    PhoneKey{"2", {kVkNumpad2, 0}, false},       PhoneKey{"3", {kVkNumpad3, 0}, false},
    PhoneKey{"4", {kVkNumpad4, 0}, false},       PhoneKey{"5", {kVkNumpad5, 0}, false},
    PhoneKey{"6", {kVkNumpad6, 0}, false},       PhoneKey{"7", {kVkNumpad7, 0}, false},
    PhoneKey{"8", {kVkNumpad8, 0}, false},       PhoneKey{"9", {kVkNumpad9, 0}, false},
    PhoneKey{".", {kVkDecimal, 0}, false},       PhoneKey{"enter", {kVkReturn, kRiKeyE0}, false},
    PhoneKey{"back", {kVkBack, 0}, false},       PhoneKey{"in", {kVkInsert, 0}, true},
    PhoneKey{"out", {kVkDelete, 0}, true},
};

}  // namespace

std::span<const PhoneKey> PhoneKeys() { return kPhoneKeys; }

// The match is exact and case-sensitive over the whole table, so "Enter" or an empty name returns
// null.
const PhoneKey* FindPhoneKey(std::string_view name) {
  for (const PhoneKey& key : kPhoneKeys)
    if (key.name == name) return &key;
  return nullptr;
}

// Both events come from the same device and translated key and differ only in MakeKeyEvent's last
// flag, with false first.
std::array<KeyboardEvent, 2> TapEvents(DeviceHandle device, const PhoneKey& key) {
  return {MakeKeyEvent(device, key.key, false), MakeKeyEvent(device, key.key, true)};
}

}  // namespace jurex
