#include "core/KeypadDecoder.h"

namespace jurex {

KeypadCode NumericModeCode(std::uint16_t vkey) {
  if (vkey >= '0' && vkey <= '9') return static_cast<KeypadCode>(vkey - '0');
  if (vkey >= VK_NUMPAD0 && vkey <= VK_NUMPAD9) return static_cast<KeypadCode>(vkey - VK_NUMPAD0);
  switch (vkey) {
    case VK_BACK:
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
      return KC_BACK;
    case VK_DECIMAL:
      return KC_DEL;
    case VK_RETURN:
      return KC_ENTER;
    default:
      return KC_NONE;
  }
}

KeypadCode InOutModeCode(std::uint16_t vkey) {
  switch (vkey) {
    case VK_INSERT:
    case '0':
    case VK_NUMPAD0:
      return KC_INS;
    case VK_DELETE:
    case VK_DECIMAL:
    case VK_OEM_PERIOD:
      return KC_DEL;
    default:
      return 0;
  }
}

DecodedMessages DecodeKeyboardEvent(const KeyboardEvent& event, bool setupActive, bool votingActive,
                                    bool numericMode) {
  DecodedMessages out;
  if (event.type != RIM_TYPEKEYBOARD) return out;

  // Keypad assignment counts ordinary keys at their release only.
  if (setupActive && event.flags == RI_KEY_BREAK) out.Add({UWM_KEYPAD_SETUP, event.device, 0});

  // Voting acts on ordinary keys at their release and on extended (E0) keys at their press, so the
  // keypad's Enter acts when pressed and repeats while held.
  if (!votingActive) return out;
  if (event.flags != RI_KEY_BREAK && event.flags != RI_KEY_E0) return out;

  const KeypadCode code = numericMode ? NumericModeCode(event.vkey) : InOutModeCode(event.vkey);
  if (!numericMode || code != KC_NONE) out.Add({UWM_KEYPAD_KEY, event.device, code});
  if (event.vkey == VK_SPACE) out.Add({UWM_KEYPAD_SPACE, event.device, 0});
  return out;
}

}  // namespace jurex
