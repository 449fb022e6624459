#pragma once
// One raw keyboard event as the decoder sees it.
#include <cstdint>

#include "core/Types.h"

namespace jurex {

constexpr std::uint32_t RIM_TYPEMOUSE = 0;
constexpr std::uint32_t RIM_TYPEKEYBOARD = 1;
constexpr std::uint16_t RI_KEY_MAKE = 0;
constexpr std::uint16_t RI_KEY_BREAK = 1;  // key released
constexpr std::uint16_t RI_KEY_E0 = 2;     // extended key
constexpr std::uint16_t RI_KEY_E1 = 4;

struct KeyboardEvent {
  std::uint32_t type = RIM_TYPEKEYBOARD;
  DeviceHandle device = kNoDevice;
  std::uint16_t flags = 0;
  std::uint16_t vkey = 0;  // Windows virtual-key code
  friend bool operator==(const KeyboardEvent&, const KeyboardEvent&) = default;
};

}  // namespace jurex
