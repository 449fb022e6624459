#pragma once
// A key as a raw keyboard event names it: virtual key plus prefix flags, and the event of its press
// or release.
#include <cstdint>

#include "core/KeyboardEvent.h"
#include "core/Types.h"

namespace jurex {

struct TranslatedKey {
  std::uint16_t vkey = 0;   // Windows virtual-key code; kUnknownVirtualKey when there is none
  std::uint16_t flags = 0;  // kRiKeyE0 or kRiKeyE1 for keys that come with that prefix
  friend bool operator==(const TranslatedKey&, const TranslatedKey&) = default;
};

// What Windows reports for a key that has no virtual key of its own.
constexpr std::uint16_t kUnknownVirtualKey = 0xFF;

// The raw keyboard event of one key press (or automatic repeat) or release.
inline KeyboardEvent MakeKeyEvent(DeviceHandle device, TranslatedKey key, bool released) {
  KeyboardEvent event;
  event.type = kRimTypeKeyboard;
  event.device = device;
  event.flags = static_cast<std::uint16_t>(key.flags | (released ? kRiKeyBreak : kRiKeyMake));
  event.vkey = key.vkey;
  return event;
}

}  // namespace jurex
