#pragma once
// Keypads emulated with umockdev for the evdev source: each is an input device with its event node
// (/dev/input/eventN), udev properties (ID_INPUT_KEYBOARD=1 and the ID_PATH given) and the ioctl
// answers that libevdev asks for when it opens the node, and again after the kernel dropped events.
// Other input devices can be emulated too, with the keys and udev properties given. Adding one
// sends udev's "add", removing one its "remove"; keys are written into the node. The program must
// run under umockdev-wrapper.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _UMockdevTestbed;

namespace jurex::testing {

// An input device to emulate.
struct EmulatedDevice {
  std::vector<std::uint16_t> keys;  // its EV_KEY codes
  // udev's properties besides ID_PATH, each "NAME=value"; with unclassified set it has none, not
  // even ID_PATH, as where no udev daemon runs.
  std::vector<std::string> properties = {"ID_INPUT=1", "ID_INPUT_KEY=1", "ID_INPUT_KEYBOARD=1"};
  bool unclassified = false;
  bool numLock = true;  // its NumLock LED when opened
  // What the device shows when libevdev asks again after the kernel dropped events (SYN_DROPPED):
  // the keys held and the NumLock LED then.
  std::vector<std::uint16_t> heldAfterDrop;
  bool numLockAfterDrop = true;

  // A numeric keypad: the keypad's keys, Backspace and the space bar.
  static EmulatedDevice Keypad(bool numLock = true);
};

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
  bool Add(int node, const std::string& port, bool numLock = true) {
    return Add(node, port, EmulatedDevice::Keypad(numLock));
  }
  bool Add(int node, const std::string& port, const EmulatedDevice& device);
  // Unplugs it: udev's "remove" is sent and the device is taken away.
  void Remove(int node);
  // Sends udev's event of that action ("add", "remove", "change") for the node again.
  void Uevent(int node, const char* action);
  // A key (evdev code) pressed (value 1) or released (0), followed by a report.
  void Key(int node, std::uint16_t code, int value);
  void Tap(int node, std::uint16_t code) {
    Key(node, code, 1);
    Key(node, code, 0);
  }
  // The kernel's note that it dropped events (its buffer overflowed): SYN_DROPPED.
  void DropEvents(int node);

  static std::string NodePath(int node) { return "/dev/input/event" + std::to_string(node); }

 private:
  _UMockdevTestbed* testbed_ = nullptr;
  std::string folder_;  // where the ioctl files are written
  void Write(int node, const void* events, std::size_t size);

  std::map<int, std::string> syspaths_;
  std::vector<std::string> files_;
  std::string error_;
};

}  // namespace jurex::testing
