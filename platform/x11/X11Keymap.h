#pragma once
// X keycodes of servers with the evdev keycode set are the Linux key codes plus 8.
#include <cstdint>
#include <optional>

namespace jurex {

constexpr std::uint16_t kX11KeycodeOffset = 8;

inline std::optional<std::uint16_t> EvdevCodeOfX11Keycode(unsigned keycode) {
  if (keycode < kX11KeycodeOffset || keycode > 255) return std::nullopt;
  return static_cast<std::uint16_t>(keycode - kX11KeycodeOffset);
}

}  // namespace jurex
