#include "core/KeypadDecoder.h"

namespace jurex {

KeypadCode NumericModeCode(std::uint16_t vkey) {
  if (vkey >= '0' && vkey <= '9') return static_cast<KeypadCode>(vkey - '0');
  if (vkey >= kVkNumpad0 && vkey <= kVkNumpad9) return static_cast<KeypadCode>(vkey - kVkNumpad0);
  switch (vkey) {
    case kVkBack:
    case kVkSubtract:
    case kVkOemMinus:
      return KC_BACK;
    case kVkDecimal:
      return KC_DEL;
    case kVkReturn:
      return KC_ENTER;
    default:
      return KC_NONE;
  }
}

KeypadCode InOutModeCode(std::uint16_t vkey) {
  switch (vkey) {
    case kVkInsert:
    case '0':
    case kVkNumpad0:
      return KC_INS;
    case kVkDelete:
    case kVkDecimal:
    case kVkOemPeriod:
      return KC_DEL;
    default:
      return 0;
  }
}

bool IsNumLockOffKeypadKey(std::uint16_t vkey) {
  switch (vkey) {
    case kVkInsert:
    case kVkEnd:
    case kVkDown:
    case kVkNext:
    case kVkLeft:
    case kVkClear:
    case kVkRight:
    case kVkHome:
    case kVkUp:
    case kVkPrior:
    case kVkDelete:
      return true;
    default:
      return false;
  }
}

bool IsReviewKey(std::uint16_t vkey) {
  switch (vkey) {
    case kVkLeft:
    case kVkRight:
    case kVkPrior:
    case kVkNext:
    case kVkA:
    case kVkC:
    case kVkG:
    case kVkO:
    case kVkR:
      return true;
    default:
      return false;
  }
}

DecodedMessages DecodeKeyboardEvent(const KeyboardEvent& event, bool setupActive, bool votingActive,
                                    bool numericMode, bool blackoutKey, bool reviewKeys) {
  DecodedMessages out;
  if (event.type != kRimTypeKeyboard) return out;

  // Keypad assignment counts ordinary keys at their release only.
  if (setupActive && event.flags == kRiKeyBreak) out.Add({UWM_KEYPAD_SETUP, event.device, 0});
  // So does the blackout key: held down it does not flicker the screen.
  if (blackoutKey && event.flags == kRiKeyBreak && event.vkey == kVkB) out.Add({UWM_KEYPAD_BLACKOUT, event.device, 0});
  // The review keys too; the arrows and page keys of a keyboard's own block are extended.
  const bool released = event.flags == kRiKeyBreak || event.flags == (kRiKeyBreak | kRiKeyE0);
  if (reviewKeys && released && IsReviewKey(event.vkey))
    out.Add({UWM_KEYPAD_REVIEW, event.device, static_cast<std::intptr_t>(event.vkey)});

  // Voting acts on ordinary keys at their release and on extended (E0) keys at their press, so the
  // keypad's Enter acts when pressed and repeats while held.
  if (!votingActive) return out;
  if (event.flags != kRiKeyBreak && event.flags != kRiKeyE0) return out;

  KeypadCode code = numericMode ? NumericModeCode(event.vkey) : InOutModeCode(event.vkey);
  // A keypad with NumLock off sends navigation keys for its digits and point. In numeric mode they
  // are posted as such, so that the judge is told; in IN/OUT mode its Ins and Del are the vote keys.
  if (numericMode && (event.flags & kRiKeyE0) == 0 && IsNumLockOffKeypadKey(event.vkey)) code = KC_NUMLOCK_OFF;
  if (!numericMode || code != KC_NONE) out.Add({UWM_KEYPAD_KEY, event.device, code});
  if (event.vkey == kVkSpace) out.Add({UWM_KEYPAD_SPACE, event.device, 0});
  return out;
}

}  // namespace jurex
