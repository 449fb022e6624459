#pragma once
// Keyboard events of every X input device, read as XInput 2 raw key events on a connection of the
// console's own, so that each physical keyboard (each slave device) has its own handle. NumLock is
// the X server's: the locked modifiers of the keyboard the key came from, which the server keeps
// in step with its master keyboard and shows on the LEDs. They are followed through XKB state
// notifications, which arrive in order with the key events, so that a key typed just before a
// NumLock press is still read with the state it was typed in.
// Keyboards that come and go are followed through XInput 2 hierarchy events (slave devices added or
// removed, enabled or disabled); the port of each is found from its "Device Node" property through
// udev, where the X server names a node (XTEST keyboards have none).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/PlatformKeyboardSource.h"

class QSocketNotifier;
struct _XDisplay;

namespace jurex {

// Whether the X server is XWayland, from what the server itself says: its XWAYLAND extension
// (Xwayland 23.1 and later) or its input devices, which Xwayland names "xwayland-pointer:N",
// "xwayland-keyboard:N" and the like. Not the environment: WAYLAND_DISPLAY can be set beside a
// real X server.
bool IsXWaylandServer(bool hasXWaylandExtension, const std::vector<std::string>& inputDeviceNames);

class X11KeyboardSource : public PlatformKeyboardSource {
 public:
  // Opens its own connection to the display (nullptr: $DISPLAY) and checks for XInput 2.2.
  // Returns nullptr with the reason in message when it cannot serve.
  static std::unique_ptr<X11KeyboardSource> Open(std::string& message, const char* displayName = nullptr);
  ~X11KeyboardSource() override;

  std::string Name() const override { return "X11"; }
  // True on XWayland (IsXWaylandServer), where the keyboards of a Wayland seat all come as one X
  // device.
  bool IsXWayland() const { return xwayland_; }
  // Reads and delivers the events that have arrived (the socket notifier calls it too).
  void ReadEvents();
  // How a device node ("/dev/input/event5") is turned into a port; by default udev's ID_PATH.
  using PortLookup = std::function<std::string(const std::string& deviceNode)>;
  void SetPortLookup(PortLookup lookup) { portLookup_ = std::move(lookup); }
  // The port of a device: its "Device Node" property, looked up; "" for a device without one.
  std::string PortOf(int device);
  // The raw key event of a core key event that the X server sent the application's windows: the
  // server stamps both with its own time, and the key's code is the X keycode. When the raw event
  // has not been read yet, the events pending are read, after a round trip to the server if need
  // be: the server sends a key's raw event before its core event.
  std::optional<KeyboardEvent> RawEventOf(const OrdinaryKeyEvent& key) override;

 protected:
  bool DoRegister(std::uint32_t flags) override;
  void AnnouncePresentDevices() override;

 private:
  explicit X11KeyboardSource(_XDisplay* display, int xiOpcode, int xkbEventBase, bool xwayland);
  void HandleKey(int device, unsigned keycode, bool released, unsigned long time);
  // Starts following the NumLock state of keyboards not yet followed.
  void FollowKeyboards();
  bool QueryNumLock(int device);
  bool IsKeyboard(int device, int use);

  std::unordered_map<int, bool> numLock_;  // by device id
  PortLookup portLookup_;
  KeyOrigins origins_;

  _XDisplay* display_;
  int xiOpcode_;
  int xkbEventBase_;
  bool xwayland_;
  unsigned numLockMask_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace jurex
