#pragma once
// Linux input key codes (the evdev KEY_* numbers) translated into the Windows virtual keys and
// extended-key flags of a raw keyboard event. X11 keycodes are the same codes plus 8 on every
// server that uses the evdev keycode set (Xorg with evdev or libinput, XWayland, Xvfb).
#include <cstdint>

#include "platform/keymap/TranslatedKey.h"

namespace jurex {

// The virtual key and prefix flags of a key. The eleven keypad keys that double as navigation keys
// (0 to 9 and the point) depend on NumLock: with NumLock on they are kVkNumpad0..9 and kVkDecimal,
// with NumLock off kVkInsert, kVkEnd, kVkDown, ... and kVkDelete, in both cases without the E0
// prefix that the separate navigation keys carry.
TranslatedKey TranslateEvdevKey(std::uint16_t code, bool numLock);

// True for the keypad keys whose virtual key depends on NumLock.
bool IsNumLockDependentKey(std::uint16_t code);

// True for codes that name keyboard keys, false for mouse, joystick and other buttons that share
// the EV_KEY event type.
bool IsKeyboardKeyCode(std::uint16_t code);

}  // namespace jurex
