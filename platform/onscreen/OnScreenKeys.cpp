/*
 * Holds the key tables of a judge's numeric keypad and of the operator's keyboard as constant
 * arrays, and hands them out as spans over that static storage, so pointers to their entries stay
 * valid for the whole run. Each entry gives the button's object-name suffix, its label, the
 * virtual key it sends, the key it sends with NumLock off, its flags, and its grid cell and span.
 */
#include "platform/onscreen/OnScreenKeys.h"

#include <array>

#include "core/KeyboardEvent.h"
#include "core/Texts.h"
#include "platform/keymap/VirtualKeyNames.h"

namespace jurex {
namespace {

// Set here on keypad divide and keypad Enter, and on the operator's Insert and Delete.
constexpr std::uint16_t E0 = kRiKeyE0;

// A four-column grid: + and Enter each span two rows, 0 spans two columns, and Backspace fills the
// whole bottom row. A label with a line break shows the NumLock-off key beneath the digit; 5 sends
// Clear with NumLock off but shows only its digit.
constexpr std::array kKeypad{
    OnScreenKey{kNumLockKeyName, TrNoop("OnScreenKeys", "Num\nLock"), kVkNumLock, 0, 0, 0, 0, 1, 1},
    OnScreenKey{"divide", "/", kVkDivide, 0, E0, 0, 1, 1, 1},
    OnScreenKey{"multiply", "*", kVkMultiply, 0, 0, 0, 2, 1, 1},
    OnScreenKey{"subtract", "-", kVkSubtract, 0, 0, 0, 3, 1, 1},
    OnScreenKey{"7", TrNoop("OnScreenKeys", "7\nHome"), kVkNumpad7, kVkHome, 0, 1, 0, 1, 1},
    OnScreenKey{"8", TrNoop("OnScreenKeys", "8\nUp"), kVkNumpad8, kVkUp, 0, 1, 1, 1, 1},
    OnScreenKey{"9", TrNoop("OnScreenKeys", "9\nPgUp"), kVkNumpad9, kVkPrior, 0, 1, 2, 1, 1},
    OnScreenKey{"add", "+", kVkAdd, 0, 0, 1, 3, 2, 1},
    OnScreenKey{"4", TrNoop("OnScreenKeys", "4\nLeft"), kVkNumpad4, kVkLeft, 0, 2, 0, 1, 1},
    OnScreenKey{"5", "5", kVkNumpad5, kVkClear, 0, 2, 1, 1, 1},
    OnScreenKey{"6", TrNoop("OnScreenKeys", "6\nRight"), kVkNumpad6, kVkRight, 0, 2, 2, 1, 1},
    OnScreenKey{"1", TrNoop("OnScreenKeys", "1\nEnd"), kVkNumpad1, kVkEnd, 0, 3, 0, 1, 1},
    OnScreenKey{"2", TrNoop("OnScreenKeys", "2\nDown"), kVkNumpad2, kVkDown, 0, 3, 1, 1, 1},
    OnScreenKey{"3", TrNoop("OnScreenKeys", "3\nPgDn"), kVkNumpad3, kVkNext, 0, 3, 2, 1, 1},
    OnScreenKey{"enter", TrNoop("OnScreenKeys", "Enter"), kVkReturn, 0, E0, 3, 3, 2, 1},
    OnScreenKey{"0", TrNoop("OnScreenKeys", "0\nIns"), kVkNumpad0, kVkInsert, 0, 4, 0, 1, 2},
    OnScreenKey{"decimal", TrNoop("OnScreenKeys", ".\nDel"), kVkDecimal, kVkDelete, 0, 4, 2, 1, 1},
    OnScreenKey{"back", TrNoop("OnScreenKeys", "Backspace"), kVkBack, 0, 0, 5, 0, 1, 4},
};

// Six columns, so the operator's pad is no wider than two judges' keypads.
constexpr std::array kOperator{
    OnScreenKey{"1", "1", '1', 0, 0, 0, 0, 1, 1},
    OnScreenKey{"2", "2", '2', 0, 0, 0, 1, 1, 1},
    OnScreenKey{"3", "3", '3', 0, 0, 0, 2, 1, 1},
    OnScreenKey{"4", "4", '4', 0, 0, 0, 3, 1, 1},
    OnScreenKey{"5", "5", '5', 0, 0, 0, 4, 1, 1},
    OnScreenKey{"6", "6", '6', 0, 0, 0, 5, 1, 1},
    OnScreenKey{"7", "7", '7', 0, 0, 1, 0, 1, 1},
    OnScreenKey{"8", "8", '8', 0, 0, 1, 1, 1, 1},
    OnScreenKey{"9", "9", '9', 0, 0, 1, 2, 1, 1},
    OnScreenKey{"0", "0", '0', 0, 0, 1, 3, 1, 1},
    OnScreenKey{"minus", "-", kVkOemMinus, 0, 0, 1, 4, 1, 1},
    OnScreenKey{"period", ".", kVkOemPeriod, 0, 0, 1, 5, 1, 1},
    OnScreenKey{"back", TrNoop("OnScreenKeys", "Backspace"), kVkBack, 0, 0, 2, 0, 1, 2},
    OnScreenKey{"insert", TrNoop("OnScreenKeys", "Insert"), kVkInsert, 0, E0, 2, 2, 1, 2},
    OnScreenKey{"delete", TrNoop("OnScreenKeys", "Delete"), kVkDelete, 0, E0, 2, 4, 1, 2},
    OnScreenKey{"enter", TrNoop("OnScreenKeys", "Enter"), kVkReturn, 0, 0, 3, 4, 1, 2},
    OnScreenKey{"space", TrNoop("OnScreenKeys", "Space"), kVkSpace, 0, 0, 3, 0, 1, 4},
};

}  // namespace

// The spans view the arrays directly; MakePad keeps pointers to their entries in its button
// handlers.
std::span<const OnScreenKey> KeypadKeys() { return kKeypad; }
std::span<const OnScreenKey> OperatorKeys() { return kOperator; }

}  // namespace jurex
