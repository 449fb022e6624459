#pragma once
// One raw keyboard event as the decoder sees it.
#include <cstdint>

#include "core/Types.h"

namespace jurex {

constexpr std::uint32_t kRimTypeMouse = 0;
constexpr std::uint32_t kRimTypeKeyboard = 1;
constexpr std::uint16_t kRiKeyMake = 0;
constexpr std::uint16_t kRiKeyBreak = 1;  // key released
constexpr std::uint16_t kRiKeyE0 = 2;     // extended key
constexpr std::uint16_t kRiKeyE1 = 4;

struct KeyboardEvent {
  std::uint32_t type = kRimTypeKeyboard;
  DeviceHandle device = kNoDevice;
  std::uint16_t flags = 0;
  std::uint16_t vkey = 0;  // Windows virtual-key code
  friend bool operator==(const KeyboardEvent&, const KeyboardEvent&) = default;
};

}  // namespace jurex
