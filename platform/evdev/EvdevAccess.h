#pragma once
// What the evdev source found when it looked for keyboards, and the message that tells the
// operator why none could be read.
#include <functional>
#include <string>
#include <vector>

#include "platform/udev/InputNode.h"

namespace jurex {

struct EvdevNodeReport {
  std::string path;  // e.g. "/dev/input/event3"
  int error = 0;     // errno of the failed open, 0 when the node was opened
  // Is a keyboard (IsKeyboardDevice), with the keys read from the device when it was opened, from
  // the key bitmap that sysfs shows to everyone when the open was refused for want of permission.
  bool keyboard = false;
};

// Empty when at least one keyboard could be read; otherwise a message that names the cause and,
// for a permission problem, the permission needed.
std::string DescribeEvdevProblem(const std::vector<EvdevNodeReport>& nodes, const std::string& dir);

// With some keyboards read: the keyboards that could not be opened for want of permission, named
// with the permission needed; empty when there are none.
std::string DescribeUnreadableKeyboards(const std::vector<EvdevNodeReport>& nodes);

// Whether a device's key bitmap as sysfs shows it (/sys/class/input/eventN/device/capabilities/key:
// hexadecimal words of wordBits bits, the most significant first) has a keyboard's keys
// (LooksLikeKeyboard).
bool KeyBitmapLooksLikeKeyboard(const std::string& bitmap, int wordBits = static_cast<int>(sizeof(long) * 8));

// Whether an input device is a keyboard for the console: a keypad or a keyboard, not a power button
// or a mouse. udev's classification decides where udev has one: ID_INPUT_KEYBOARD is a keyboard
// and a device that udev classified without ID_INPUT_KEY is none. Where udev has not classified the
// device (kUnknown: no udev daemon, or a device it has not handled yet), the device's own keys
// decide (hasKeyboardKeys: LooksLikeKeyboard on the device's key bitmap).
// The same devices count as keyboards either way, whatever a keypad reports: every key that
// LooksLikeKeyboard asks for (the digits, the keypad's digits, Enter, keypad Enter, space) lies
// below BTN_MISC, so udev gives ID_INPUT_KEY=1 to every device that the key check accepts, and a
// device with ID_INPUT_KEYBOARD=1 has the digit row, which the key check accepts as well. A keypad
// whose only keys are its own (keypad digits, keypad Enter, NumLock...) has ID_INPUT_KEY=1 without
// ID_INPUT_KEYBOARD, as a power button or a video bus's brightness keys have: udev does not tell
// them apart, so for ID_INPUT_KEY alone the keys decide too, and the keypad is taken while the
// power button is not.
bool IsKeyboardDevice(InputKeys udev, const std::function<bool()>& hasKeyboardKeys);

}  // namespace jurex
