#pragma once
// What udev tells of an input device node: the physical port it is plugged into, and what its keys
// make it.
#include <string>

struct udev;

namespace jurex {

// The port, udev's ID_PATH (e.g. "pci-0000:00:14.0-usb-0:2:1.0"): the same for whatever keyboard is
// plugged into that socket, and the same again when the keypad there is unplugged and plugged in
// again. "" when udev does not know the device of the node ("/dev/input/event5") or gives it no path.
std::string InputPortOfNode(udev* context, const std::string& node);

// What udev's classification of input devices (ID_INPUT_KEY, ID_INPUT_KEYBOARD) says of a node's
// keys. udev marks each input device it classifies with ID_INPUT=1, sets ID_INPUT_KEY=1 on one with
// any key below the buttons (codes below BTN_MISC, or a few key blocks above them), and
// ID_INPUT_KEYBOARD=1 on one with all of the first 31 keys: Esc, the digit row, Backspace, Tab,
// Q to P, Enter, Ctrl, A and S.
enum class InputKeys {
  kUnknown,   // not classified: no udev context, a node udev does not know, or one that no udev
              // daemon has handled, yet or at all (in many containers libudev reads sysfs but no
              // rules run)
  kNone,      // classified, with neither key property: a mouse, touchpad, joystick, switch...
  kSome,      // ID_INPUT_KEY=1 alone: a keypad with only its own keys, or a power button, the
              // brightness keys of a video bus, media keys...
  kKeyboard,  // ID_INPUT_KEYBOARD=1: a full keyboard
};
InputKeys InputKeysOfNode(udev* context, const std::string& node);

}  // namespace jurex
