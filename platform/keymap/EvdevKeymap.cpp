#include "platform/keymap/EvdevKeymap.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>

#include "platform/keymap/VirtualKeyNames.h"

namespace jurex {
namespace {

struct KeyEntry {
  std::uint16_t code;         // evdev KEY_* code
  std::uint16_t vkey;         // virtual key (with NumLock on, for the keypad keys)
  std::uint16_t flags;        // RI_KEY_E0 / RI_KEY_E1
  std::uint16_t vkeyNumLockOff = 0;  // keypad keys only: the navigation key with NumLock off
};

constexpr std::uint16_t E0 = RI_KEY_E0;
constexpr std::uint16_t E1 = RI_KEY_E1;

// Sorted by code. Positions follow the US layout, as the virtual keys of letters and punctuation do.
constexpr std::array kKeys{
    KeyEntry{KEY_ESC, VK_ESCAPE, 0},
    KeyEntry{KEY_1, '1', 0},
    KeyEntry{KEY_2, '2', 0},
    KeyEntry{KEY_3, '3', 0},
    KeyEntry{KEY_4, '4', 0},
    KeyEntry{KEY_5, '5', 0},
    KeyEntry{KEY_6, '6', 0},
    KeyEntry{KEY_7, '7', 0},
    KeyEntry{KEY_8, '8', 0},
    KeyEntry{KEY_9, '9', 0},
    KeyEntry{KEY_0, '0', 0},
    KeyEntry{KEY_MINUS, VK_OEM_MINUS, 0},
    KeyEntry{KEY_EQUAL, VK_OEM_PLUS, 0},
    KeyEntry{KEY_BACKSPACE, VK_BACK, 0},
    KeyEntry{KEY_TAB, VK_TAB, 0},
    KeyEntry{KEY_Q, 'Q', 0},
    KeyEntry{KEY_W, 'W', 0},
    KeyEntry{KEY_E, 'E', 0},
    KeyEntry{KEY_R, 'R', 0},
    KeyEntry{KEY_T, 'T', 0},
    KeyEntry{KEY_Y, 'Y', 0},
    KeyEntry{KEY_U, 'U', 0},
    KeyEntry{KEY_I, 'I', 0},
    KeyEntry{KEY_O, 'O', 0},
    KeyEntry{KEY_P, 'P', 0},
    KeyEntry{KEY_LEFTBRACE, VK_OEM_4, 0},
    KeyEntry{KEY_RIGHTBRACE, VK_OEM_6, 0},
    KeyEntry{KEY_ENTER, VK_RETURN, 0},
    KeyEntry{KEY_LEFTCTRL, VK_CONTROL, 0},
    KeyEntry{KEY_A, 'A', 0},
    KeyEntry{KEY_S, 'S', 0},
    KeyEntry{KEY_D, 'D', 0},
    KeyEntry{KEY_F, 'F', 0},
    KeyEntry{KEY_G, 'G', 0},
    KeyEntry{KEY_H, 'H', 0},
    KeyEntry{KEY_J, 'J', 0},
    KeyEntry{KEY_K, 'K', 0},
    KeyEntry{KEY_L, 'L', 0},
    KeyEntry{KEY_SEMICOLON, VK_OEM_1, 0},
    KeyEntry{KEY_APOSTROPHE, VK_OEM_7, 0},
    KeyEntry{KEY_GRAVE, VK_OEM_3, 0},
    KeyEntry{KEY_LEFTSHIFT, VK_SHIFT, 0},
    KeyEntry{KEY_BACKSLASH, VK_OEM_5, 0},
    KeyEntry{KEY_Z, 'Z', 0},
    KeyEntry{KEY_X, 'X', 0},
    KeyEntry{KEY_C, 'C', 0},
    KeyEntry{KEY_V, 'V', 0},
    KeyEntry{KEY_B, 'B', 0},
    KeyEntry{KEY_N, 'N', 0},
    KeyEntry{KEY_M, 'M', 0},
    KeyEntry{KEY_COMMA, VK_OEM_COMMA, 0},
    KeyEntry{KEY_DOT, VK_OEM_PERIOD, 0},
    KeyEntry{KEY_SLASH, VK_OEM_2, 0},
    KeyEntry{KEY_RIGHTSHIFT, VK_SHIFT, 0},
    KeyEntry{KEY_KPASTERISK, VK_MULTIPLY, 0},
    KeyEntry{KEY_LEFTALT, VK_MENU, 0},
    KeyEntry{KEY_SPACE, VK_SPACE, 0},
    KeyEntry{KEY_CAPSLOCK, VK_CAPITAL, 0},
    KeyEntry{KEY_F1, VK_F1, 0},
    KeyEntry{KEY_F2, VK_F1 + 1, 0},
    KeyEntry{KEY_F3, VK_F1 + 2, 0},
    KeyEntry{KEY_F4, VK_F1 + 3, 0},
    KeyEntry{KEY_F5, VK_F1 + 4, 0},
    KeyEntry{KEY_F6, VK_F1 + 5, 0},
    KeyEntry{KEY_F7, VK_F1 + 6, 0},
    KeyEntry{KEY_F8, VK_F1 + 7, 0},
    KeyEntry{KEY_F9, VK_F1 + 8, 0},
    KeyEntry{KEY_F10, VK_F1 + 9, 0},
    KeyEntry{KEY_NUMLOCK, VK_NUMLOCK, 0},
    KeyEntry{KEY_SCROLLLOCK, VK_SCROLL, 0},
    KeyEntry{KEY_KP7, VK_NUMPAD7, 0, VK_HOME},
    KeyEntry{KEY_KP8, VK_NUMPAD8, 0, VK_UP},
    KeyEntry{KEY_KP9, VK_NUMPAD9, 0, VK_PRIOR},
    KeyEntry{KEY_KPMINUS, VK_SUBTRACT, 0},
    KeyEntry{KEY_KP4, VK_NUMPAD4, 0, VK_LEFT},
    KeyEntry{KEY_KP5, VK_NUMPAD5, 0, VK_CLEAR},
    KeyEntry{KEY_KP6, VK_NUMPAD6, 0, VK_RIGHT},
    KeyEntry{KEY_KPPLUS, VK_ADD, 0},
    KeyEntry{KEY_KP1, VK_NUMPAD1, 0, VK_END},
    KeyEntry{KEY_KP2, VK_NUMPAD2, 0, VK_DOWN},
    KeyEntry{KEY_KP3, VK_NUMPAD3, 0, VK_NEXT},
    KeyEntry{KEY_KP0, VK_NUMPAD0, 0, VK_INSERT},
    KeyEntry{KEY_KPDOT, VK_DECIMAL, 0, VK_DELETE},
    KeyEntry{KEY_102ND, VK_OEM_102, 0},
    KeyEntry{KEY_F11, VK_F1 + 10, 0},
    KeyEntry{KEY_F12, VK_F1 + 11, 0},
    KeyEntry{KEY_KPENTER, VK_RETURN, E0},
    KeyEntry{KEY_RIGHTCTRL, VK_CONTROL, E0},
    KeyEntry{KEY_KPSLASH, VK_DIVIDE, E0},
    KeyEntry{KEY_SYSRQ, VK_SNAPSHOT, E0},
    KeyEntry{KEY_RIGHTALT, VK_MENU, E0},
    KeyEntry{KEY_HOME, VK_HOME, E0},
    KeyEntry{KEY_UP, VK_UP, E0},
    KeyEntry{KEY_PAGEUP, VK_PRIOR, E0},
    KeyEntry{KEY_LEFT, VK_LEFT, E0},
    KeyEntry{KEY_RIGHT, VK_RIGHT, E0},
    KeyEntry{KEY_END, VK_END, E0},
    KeyEntry{KEY_DOWN, VK_DOWN, E0},
    KeyEntry{KEY_PAGEDOWN, VK_NEXT, E0},
    KeyEntry{KEY_INSERT, VK_INSERT, E0},
    KeyEntry{KEY_DELETE, VK_DELETE, E0},
    KeyEntry{KEY_MUTE, VK_VOLUME_MUTE, E0},
    KeyEntry{KEY_VOLUMEDOWN, VK_VOLUME_DOWN, E0},
    KeyEntry{KEY_VOLUMEUP, VK_VOLUME_UP, E0},
    KeyEntry{KEY_PAUSE, VK_PAUSE, E1},
    KeyEntry{KEY_LEFTMETA, VK_LWIN, E0},
    KeyEntry{KEY_RIGHTMETA, VK_RWIN, E0},
    KeyEntry{KEY_COMPOSE, VK_APPS, E0},
    KeyEntry{KEY_CALC, VK_LAUNCH_APP2, E0},
    KeyEntry{KEY_MAIL, VK_LAUNCH_MAIL, E0},
    KeyEntry{KEY_BACK, VK_BROWSER_BACK, E0},
    KeyEntry{KEY_FORWARD, VK_BROWSER_FORWARD, E0},
    KeyEntry{KEY_NEXTSONG, VK_MEDIA_NEXT_TRACK, E0},
    KeyEntry{KEY_PLAYPAUSE, VK_MEDIA_PLAY_PAUSE, E0},
    KeyEntry{KEY_PREVIOUSSONG, VK_MEDIA_PREV_TRACK, E0},
    KeyEntry{KEY_STOPCD, VK_MEDIA_STOP, E0},
    KeyEntry{KEY_HOMEPAGE, VK_BROWSER_HOME, E0},
    KeyEntry{KEY_REFRESH, VK_BROWSER_REFRESH, E0},
    KeyEntry{KEY_F13, VK_F1 + 12, 0},
    KeyEntry{KEY_F14, VK_F1 + 13, 0},
    KeyEntry{KEY_F15, VK_F1 + 14, 0},
    KeyEntry{KEY_F16, VK_F1 + 15, 0},
    KeyEntry{KEY_F17, VK_F1 + 16, 0},
    KeyEntry{KEY_F18, VK_F1 + 17, 0},
    KeyEntry{KEY_F19, VK_F1 + 18, 0},
    KeyEntry{KEY_F20, VK_F1 + 19, 0},
    KeyEntry{KEY_F21, VK_F1 + 20, 0},
    KeyEntry{KEY_F22, VK_F1 + 21, 0},
    KeyEntry{KEY_F23, VK_F1 + 22, 0},
    KeyEntry{KEY_F24, VK_F1 + 23, 0},
    KeyEntry{KEY_SEARCH, VK_BROWSER_SEARCH, E0},
};

constexpr bool SortedByCode() {
  for (std::size_t i = 1; i < kKeys.size(); ++i)
    if (kKeys[i - 1].code >= kKeys[i].code) return false;
  return true;
}
static_assert(SortedByCode(), "the key table must be sorted by code for the binary search");

const KeyEntry* Find(std::uint16_t code) {
  auto it = std::lower_bound(kKeys.begin(), kKeys.end(), code,
                             [](const KeyEntry& e, std::uint16_t c) { return e.code < c; });
  return it != kKeys.end() && it->code == code ? &*it : nullptr;
}

}  // namespace

TranslatedKey TranslateEvdevKey(std::uint16_t code, bool numLock) {
  const KeyEntry* entry = Find(code);
  if (!entry) return {kUnknownVirtualKey, 0};
  if (!numLock && entry->vkeyNumLockOff != 0) return {entry->vkeyNumLockOff, entry->flags};
  return {entry->vkey, entry->flags};
}

bool IsNumLockDependentKey(std::uint16_t code) {
  const KeyEntry* entry = Find(code);
  return entry && entry->vkeyNumLockOff != 0;
}

bool IsKeyboardKeyCode(std::uint16_t code) {
  if (code == KEY_RESERVED) return false;
  if (code >= BTN_MISC && code < KEY_OK) return false;                 // mouse, joystick, pad, digitizer
  if (code >= BTN_DPAD_UP && code <= BTN_DPAD_RIGHT) return false;     // gamepad cross
  if (code >= BTN_TRIGGER_HAPPY) return false;                         // extra gamepad buttons
  return code <= KEY_MAX;
}

}  // namespace jurex
