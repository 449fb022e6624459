#pragma once
// Extra keyboards on an X server for tests: each Add makes a new master keyboard with
// XIChangeHierarchy (XIAddMaster), whose "<name> XTEST keyboard" slave is a keyboard device of its
// own, and types on it with XTestFakeDeviceKeyEvent. The running program sees the keys through
// XInput 2 as coming from distinct devices, as with real keypads.
#include <cstdint>
#include <string>
#include <vector>

struct _XDisplay;

namespace jurex::testing {

class XTestKeyboards {
 public:
  explicit XTestKeyboards(const std::string& display);
  ~XTestKeyboards();
  XTestKeyboards(const XTestKeyboards&) = delete;
  XTestKeyboards& operator=(const XTestKeyboards&) = delete;

  bool Connected() const { return display_ != nullptr; }

  // Adds a keyboard; returns the device id of its XTEST slave (what XInput 2 reports as the
  // source of its keys), or -1.
  int Add(const std::string& name);

  // Unplugs a keyboard made by Add: its master is removed (XIRemoveMaster) and its XTEST devices
  // with it. The server hands the freed device ids to the next devices added.
  void Remove(int keyboard);
  // Switches NumLock on or off for a keyboard made by Add without a key press (XKB lock on its
  // master, which its slave follows).
  void SetNumLock(int keyboard, bool on);
  // Sets a string property of a device, as the X server's "Device Node".
  void SetStringProperty(int device, const std::string& name, const std::string& value);

  // Presses or releases a key, by X keycode, on a keyboard made by Add.
  void Key(int keyboard, unsigned keycode, bool press);
  void Tap(int keyboard, unsigned keycode) {
    Key(keyboard, keycode, true);
    Key(keyboard, keycode, false);
  }
  // The same on the server's own XTEST keyboard (the core keyboard's).
  void CoreKey(unsigned keycode, bool press);
  // Device id of the core keyboard's XTEST slave.
  int CoreKeyboard() const;

  // X keycode of a Linux (evdev) key code.
  static unsigned Keycode(std::uint16_t evdevCode) { return evdevCode + 8u; }

 private:
  struct Opened {
    int id;
    void* device;  // XDevice*
  };
  void* DeviceOf(int keyboard);
  int FindDevice(const std::string& name) const;
  int MasterOf(int slave) const;

  _XDisplay* display_ = nullptr;
  std::vector<Opened> opened_;
};

}  // namespace jurex::testing
