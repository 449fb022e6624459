#include "platform/evdev/EvdevKeyState.h"

#include <linux/input-event-codes.h>

#include "platform/keymap/EvdevKeymap.h"

namespace jurex {

std::optional<KeyboardEvent> EvdevKeyState::OnInputEvent(std::uint16_t type, std::uint16_t code,
                                                         std::int32_t value) {
  if (type == EV_LED && code == LED_NUML) {
    numLock_ = value != 0;
    return std::nullopt;
  }
  if (type != EV_KEY || !IsKeyboardKeyCode(code)) return std::nullopt;
  if (value < 0 || value > 2) return std::nullopt;
  const bool released = value == 0;
  // The NumLock key is reported with the state before it toggles, as Windows does.
  const KeyboardEvent event = MakeKeyEvent(device_, TranslateEvdevKey(code, numLock_), released);
  if (code == KEY_NUMLOCK && value == 1) numLock_ = !numLock_;
  return event;
}

bool LooksLikeKeyboard(const std::function<bool(std::uint16_t code)>& hasKey) {
  for (std::uint16_t code = KEY_1; code <= KEY_0; ++code)
    if (hasKey(code)) return true;
  for (std::uint16_t code : {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4, KEY_KP5, KEY_KP6, KEY_KP7,
                             KEY_KP8, KEY_KP9, KEY_ENTER, KEY_KPENTER, KEY_SPACE})
    if (hasKey(code)) return true;
  return false;
}

}  // namespace jurex
