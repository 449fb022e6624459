#pragma once
// What the evdev source found when it looked for keyboards, and the message that tells the
// operator why none could be read.
#include <string>
#include <vector>

namespace jurex {

struct EvdevNodeReport {
  std::string path;  // e.g. "/dev/input/event3"
  int error = 0;     // errno of the failed open, 0 when the node was opened
  // Reports keyboard keys: read from the device when it was opened, from the key bitmap that
  // sysfs shows to everyone when the open was refused for want of permission.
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

}  // namespace jurex
