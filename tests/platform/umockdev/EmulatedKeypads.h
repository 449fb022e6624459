#pragma once
// Keypads emulated with umockdev for the evdev source: each is an input device with its event node
// (/dev/input/eventN), udev properties (ID_INPUT_KEYBOARD=1 and the ID_PATH given) and the ioctl
// answers that libevdev asks for when it opens the node. Adding one sends udev's "add", removing
// one its "remove"; keys are written into the node. The program must run under umockdev-wrapper.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _UMockdevTestbed;

namespace jurex::testing {

class EmulatedKeypads {
 public:
  EmulatedKeypads();
  ~EmulatedKeypads();
  EmulatedKeypads(const EmulatedKeypads&) = delete;
  EmulatedKeypads& operator=(const EmulatedKeypads&) = delete;

  // True when the testbed is up (the program runs under umockdev-wrapper); else Error() says why.
  bool Ready() const { return testbed_ != nullptr && error_.empty(); }
  const std::string& Error() const { return error_; }

  // Adds a keypad at /dev/input/event<node>, plugged into the port given, with its NumLock LED on
  // or off. It has the keypad's keys, Backspace and the space bar.
  bool Add(int node, const std::string& port, bool numLock = true);
  // Unplugs it: udev's "remove" is sent and the device is taken away.
  void Remove(int node);
  // A key (evdev code) pressed (value 1) or released (0), followed by a report.
  void Key(int node, std::uint16_t code, int value);
  void Tap(int node, std::uint16_t code) {
    Key(node, code, 1);
    Key(node, code, 0);
  }

  static std::string NodePath(int node) { return "/dev/input/event" + std::to_string(node); }

 private:
  _UMockdevTestbed* testbed_ = nullptr;
  std::string folder_;  // where the ioctl files are written
  std::map<int, std::string> syspaths_;
  std::vector<std::string> files_;
  std::string error_;
};

}  // namespace jurex::testing
