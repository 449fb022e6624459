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
  std::uint16_t flags;        // kRiKeyE0 / kRiKeyE1
  std::uint16_t vkeyNumLockOff = 0;  // keypad keys only: the navigation key with NumLock off
};

constexpr std::uint16_t E0 = kRiKeyE0;
constexpr std::uint16_t E1 = kRiKeyE1;

// Sorted by code. Positions follow the US layout, as the virtual keys of letters and punctuation do.
constexpr std::array kKeys{
    KeyEntry{KEY_ESC, kVkEscape, 0},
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
    KeyEntry{KEY_MINUS, kVkOemMinus, 0},
    KeyEntry{KEY_EQUAL, kVkOemPlus, 0},
    KeyEntry{KEY_BACKSPACE, kVkBack, 0},
    KeyEntry{KEY_TAB, kVkTab, 0},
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
    KeyEntry{KEY_LEFTBRACE, kVkOem4, 0},
    KeyEntry{KEY_RIGHTBRACE, kVkOem6, 0},
    KeyEntry{KEY_ENTER, kVkReturn, 0},
    KeyEntry{KEY_LEFTCTRL, kVkControl, 0},
    KeyEntry{KEY_A, 'A', 0},
    KeyEntry{KEY_S, 'S', 0},
    KeyEntry{KEY_D, 'D', 0},
    KeyEntry{KEY_F, 'F', 0},
    KeyEntry{KEY_G, 'G', 0},
    KeyEntry{KEY_H, 'H', 0},
    KeyEntry{KEY_J, 'J', 0},
    KeyEntry{KEY_K, 'K', 0},
    KeyEntry{KEY_L, 'L', 0},
    KeyEntry{KEY_SEMICOLON, kVkOem1, 0},
    KeyEntry{KEY_APOSTROPHE, kVkOem7, 0},
    KeyEntry{KEY_GRAVE, kVkOem3, 0},
    KeyEntry{KEY_LEFTSHIFT, kVkShift, 0},
    KeyEntry{KEY_BACKSLASH, kVkOem5, 0},
    KeyEntry{KEY_Z, 'Z', 0},
    KeyEntry{KEY_X, 'X', 0},
    KeyEntry{KEY_C, 'C', 0},
    KeyEntry{KEY_V, 'V', 0},
    KeyEntry{KEY_B, 'B', 0},
    KeyEntry{KEY_N, 'N', 0},
    KeyEntry{KEY_M, 'M', 0},
    KeyEntry{KEY_COMMA, kVkOemComma, 0},
    KeyEntry{KEY_DOT, kVkOemPeriod, 0},
    KeyEntry{KEY_SLASH, kVkOem2, 0},
    KeyEntry{KEY_RIGHTSHIFT, kVkShift, 0},
    KeyEntry{KEY_KPASTERISK, kVkMultiply, 0},
    KeyEntry{KEY_LEFTALT, kVkMenu, 0},
    KeyEntry{KEY_SPACE, kVkSpace, 0},
    KeyEntry{KEY_CAPSLOCK, kVkCapital, 0},
    KeyEntry{KEY_F1, kVkF1, 0},
    KeyEntry{KEY_F2, kVkF1 + 1, 0},
    KeyEntry{KEY_F3, kVkF1 + 2, 0},
    KeyEntry{KEY_F4, kVkF1 + 3, 0},
    KeyEntry{KEY_F5, kVkF1 + 4, 0},
    KeyEntry{KEY_F6, kVkF1 + 5, 0},
    KeyEntry{KEY_F7, kVkF1 + 6, 0},
    KeyEntry{KEY_F8, kVkF1 + 7, 0},
    KeyEntry{KEY_F9, kVkF1 + 8, 0},
    KeyEntry{KEY_F10, kVkF1 + 9, 0},
    KeyEntry{KEY_NUMLOCK, kVkNumLock, 0},
    KeyEntry{KEY_SCROLLLOCK, kVkScroll, 0},
    KeyEntry{KEY_KP7, kVkNumpad7, 0, kVkHome},
    KeyEntry{KEY_KP8, kVkNumpad8, 0, kVkUp},
    KeyEntry{KEY_KP9, kVkNumpad9, 0, kVkPrior},
    KeyEntry{KEY_KPMINUS, kVkSubtract, 0},
    KeyEntry{KEY_KP4, kVkNumpad4, 0, kVkLeft},
    KeyEntry{KEY_KP5, kVkNumpad5, 0, kVkClear},
    KeyEntry{KEY_KP6, kVkNumpad6, 0, kVkRight},
    KeyEntry{KEY_KPPLUS, kVkAdd, 0},
    KeyEntry{KEY_KP1, kVkNumpad1, 0, kVkEnd},
    KeyEntry{KEY_KP2, kVkNumpad2, 0, kVkDown},
    KeyEntry{KEY_KP3, kVkNumpad3, 0, kVkNext},
    KeyEntry{KEY_KP0, kVkNumpad0, 0, kVkInsert},
    KeyEntry{KEY_KPDOT, kVkDecimal, 0, kVkDelete},
    KeyEntry{KEY_102ND, kVkOem102, 0},
    KeyEntry{KEY_F11, kVkF1 + 10, 0},
    KeyEntry{KEY_F12, kVkF1 + 11, 0},
    KeyEntry{KEY_KPENTER, kVkReturn, E0},
    KeyEntry{KEY_RIGHTCTRL, kVkControl, E0},
    KeyEntry{KEY_KPSLASH, kVkDivide, E0},
    KeyEntry{KEY_SYSRQ, kVkSnapshot, E0},
    KeyEntry{KEY_RIGHTALT, kVkMenu, E0},
    KeyEntry{KEY_HOME, kVkHome, E0},
    KeyEntry{KEY_UP, kVkUp, E0},
    KeyEntry{KEY_PAGEUP, kVkPrior, E0},
    KeyEntry{KEY_LEFT, kVkLeft, E0},
    KeyEntry{KEY_RIGHT, kVkRight, E0},
    KeyEntry{KEY_END, kVkEnd, E0},
    KeyEntry{KEY_DOWN, kVkDown, E0},
    KeyEntry{KEY_PAGEDOWN, kVkNext, E0},
    KeyEntry{KEY_INSERT, kVkInsert, E0},
    KeyEntry{KEY_DELETE, kVkDelete, E0},
    KeyEntry{KEY_MUTE, kVkVolumeMute, E0},
    KeyEntry{KEY_VOLUMEDOWN, kVkVolumeDown, E0},
    KeyEntry{KEY_VOLUMEUP, kVkVolumeUp, E0},
    KeyEntry{KEY_PAUSE, kVkPause, E1},
    KeyEntry{KEY_LEFTMETA, kVkLWin, E0},
    KeyEntry{KEY_RIGHTMETA, kVkRWin, E0},
    KeyEntry{KEY_COMPOSE, kVkApps, E0},
    KeyEntry{KEY_CALC, kVkLaunchApp2, E0},
    KeyEntry{KEY_MAIL, kVkLaunchMail, E0},
    KeyEntry{KEY_BACK, kVkBrowserBack, E0},
    KeyEntry{KEY_FORWARD, kVkBrowserForward, E0},
    KeyEntry{KEY_NEXTSONG, kVkMediaNextTrack, E0},
    KeyEntry{KEY_PLAYPAUSE, kVkMediaPlayPause, E0},
    KeyEntry{KEY_PREVIOUSSONG, kVkMediaPrevTrack, E0},
    KeyEntry{KEY_STOPCD, kVkMediaStop, E0},
    KeyEntry{KEY_HOMEPAGE, kVkBrowserHome, E0},
    KeyEntry{KEY_REFRESH, kVkBrowserRefresh, E0},
    KeyEntry{KEY_F13, kVkF1 + 12, 0},
    KeyEntry{KEY_F14, kVkF1 + 13, 0},
    KeyEntry{KEY_F15, kVkF1 + 14, 0},
    KeyEntry{KEY_F16, kVkF1 + 15, 0},
    KeyEntry{KEY_F17, kVkF1 + 16, 0},
    KeyEntry{KEY_F18, kVkF1 + 17, 0},
    KeyEntry{KEY_F19, kVkF1 + 18, 0},
    KeyEntry{KEY_F20, kVkF1 + 19, 0},
    KeyEntry{KEY_F21, kVkF1 + 20, 0},
    KeyEntry{KEY_F22, kVkF1 + 21, 0},
    KeyEntry{KEY_F23, kVkF1 + 22, 0},
    KeyEntry{KEY_F24, kVkF1 + 23, 0},
    KeyEntry{KEY_SEARCH, kVkBrowserSearch, E0},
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
