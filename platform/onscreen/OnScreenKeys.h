#pragma once
// The buttons of the on-screen keypads and of the on-screen operator keyboard, as data: where each
// sits and which virtual key and flags it sends.
#include <cstdint>
#include <span>

namespace jurex {

struct OnScreenKey {
  const char* name;   // object name suffix, e.g. "7", "enter"
  const char* label;  // button text
  std::uint16_t vkey;
  std::uint16_t vkeyNumLockOff;  // keypad keys that double as navigation keys; 0 for the others
  std::uint16_t flags;           // kRiKeyE0 for extended keys
  int row, column, rowSpan, columnSpan;
};

// A numeric keypad: NumLock, / * -, 7 8 9 +, 4 5 6, 1 2 3 Enter, 0 ., and Backspace.
std::span<const OnScreenKey> KeypadKeys();
// The operator's keyboard: the digit row with minus and point, Backspace, Insert, Delete, Enter and
// the space bar.
std::span<const OnScreenKey> OperatorKeys();
// The name of the NumLock button of a keypad (it toggles the keypad's own NumLock state).
constexpr const char* kNumLockKeyName = "numlock";

}  // namespace jurex
