#include "platform/onscreen/OnScreenKeys.h"

#include <array>

#include "core/KeyboardEvent.h"
#include "platform/keymap/VirtualKeyNames.h"

namespace jurex {
namespace {

constexpr std::uint16_t E0 = RI_KEY_E0;

constexpr std::array kKeypad{
    OnScreenKey{kNumLockKeyName, "Num\nLock", VK_NUMLOCK, 0, 0, 0, 0, 1, 1},
    OnScreenKey{"divide", "/", VK_DIVIDE, 0, E0, 0, 1, 1, 1},
    OnScreenKey{"multiply", "*", VK_MULTIPLY, 0, 0, 0, 2, 1, 1},
    OnScreenKey{"subtract", "-", VK_SUBTRACT, 0, 0, 0, 3, 1, 1},
    OnScreenKey{"7", "7\nHome", VK_NUMPAD7, VK_HOME, 0, 1, 0, 1, 1},
    OnScreenKey{"8", "8\nUp", VK_NUMPAD8, VK_UP, 0, 1, 1, 1, 1},
    OnScreenKey{"9", "9\nPgUp", VK_NUMPAD9, VK_PRIOR, 0, 1, 2, 1, 1},
    OnScreenKey{"add", "+", VK_ADD, 0, 0, 1, 3, 2, 1},
    OnScreenKey{"4", "4\nLeft", VK_NUMPAD4, VK_LEFT, 0, 2, 0, 1, 1},
    OnScreenKey{"5", "5", VK_NUMPAD5, VK_CLEAR, 0, 2, 1, 1, 1},
    OnScreenKey{"6", "6\nRight", VK_NUMPAD6, VK_RIGHT, 0, 2, 2, 1, 1},
    OnScreenKey{"1", "1\nEnd", VK_NUMPAD1, VK_END, 0, 3, 0, 1, 1},
    OnScreenKey{"2", "2\nDown", VK_NUMPAD2, VK_DOWN, 0, 3, 1, 1, 1},
    OnScreenKey{"3", "3\nPgDn", VK_NUMPAD3, VK_NEXT, 0, 3, 2, 1, 1},
    OnScreenKey{"enter", "Enter", VK_RETURN, 0, E0, 3, 3, 2, 1},
    OnScreenKey{"0", "0\nIns", VK_NUMPAD0, VK_INSERT, 0, 4, 0, 1, 2},
    OnScreenKey{"decimal", ".\nDel", VK_DECIMAL, VK_DELETE, 0, 4, 2, 1, 1},
    OnScreenKey{"back", "Backspace", VK_BACK, 0, 0, 5, 0, 1, 4},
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
    OnScreenKey{"minus", "-", VK_OEM_MINUS, 0, 0, 1, 4, 1, 1},
    OnScreenKey{"period", ".", VK_OEM_PERIOD, 0, 0, 1, 5, 1, 1},
    OnScreenKey{"back", "Backspace", VK_BACK, 0, 0, 2, 0, 1, 2},
    OnScreenKey{"insert", "Insert", VK_INSERT, 0, E0, 2, 2, 1, 2},
    OnScreenKey{"delete", "Delete", VK_DELETE, 0, E0, 2, 4, 1, 2},
    OnScreenKey{"enter", "Enter", VK_RETURN, 0, 0, 3, 4, 1, 2},
    OnScreenKey{"space", "Space", VK_SPACE, 0, 0, 3, 0, 1, 4},
};

}  // namespace

std::span<const OnScreenKey> KeypadKeys() { return kKeypad; }
std::span<const OnScreenKey> OperatorKeys() { return kOperator; }

}  // namespace jurex
