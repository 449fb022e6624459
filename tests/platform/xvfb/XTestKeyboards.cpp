/*
 * Keeps one X connection, opened for XInput 2, through which test keyboards are made, typed on and
 * removed. Add creates a master keyboard and finds its XTEST slave by name; that slave id is the
 * handle the other methods take. Key opens the slave once with XOpenDevice and keeps the XDevice
 * in opened_, which Remove and the destructor close. Each request is followed by XSync, so the
 * server has acted on it before the call returns. Every public method does nothing, or returns -1,
 * when the display could not be opened.
 */
#include "tests/platform/xvfb/XTestKeyboards.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XI.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

#include "tests/platform/xvfb/XInputDisplay.h"

namespace jurex::testing {

XTestKeyboards::XTestKeyboards(const std::string& display) : display_(OpenXInputDisplay(display)) {}

XTestKeyboards::~XTestKeyboards() {
  if (!display_) return;
  // Devices opened by DeviceOf are closed before the connection they were opened on.
  for (const Opened& o : opened_) XCloseDevice(display_, static_cast<XDevice*>(o.device));
  XCloseDisplay(display_);
}

int XTestKeyboards::FindDevice(const std::string& name) const {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  int id = -1;
  // The loop stops at the first device whose name matches exactly; -1 stays when none does.
  for (int i = 0; i < count && id < 0; ++i)
    if (name == devices[i].name) id = devices[i].deviceid;
  XIFreeDeviceInfo(devices);
  return id;
}

int XTestKeyboards::Add(const std::string& name) {
  if (!display_) return -1;
  XIAddMasterInfo add{};
  add.type = XIAddMaster;
  add.name = const_cast<char*>(name.c_str());
  add.send_core = True;
  add.enable = True;
  XIChangeHierarchy(display_, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&add), 1);
  // XSync makes the server apply the hierarchy change before the query below, so the new slave is
  // listed.
  XSync(display_, False);
  // The server names the master's XTEST slave after the master with this suffix; when the master
  // was not made, no such device is found and -1 is returned.
  return FindDevice(name + " XTEST keyboard");
}

int XTestKeyboards::MasterOf(int slave) const {
  int count = 0;
  XIDeviceInfo* info = XIQueryDevice(display_, slave, &count);
  // For a slave, attachment is the id of its master; -1 unless exactly one device was returned.
  const int master = info && count == 1 ? info->attachment : -1;
  if (info) XIFreeDeviceInfo(info);
  return master;
}

void XTestKeyboards::Remove(int keyboard) {
  if (!display_) return;
  const int master = MasterOf(keyboard);
  auto opened = std::find_if(opened_.begin(), opened_.end(), [&](const Opened& o) { return o.id == keyboard; });
  if (opened != opened_.end()) {
    XCloseDevice(display_, static_cast<XDevice*>(opened->device));
    opened_.erase(opened);
  }
  // With no master found only the cached device is closed; the hierarchy is left as it is.
  if (master <= 0) return;
  XIRemoveMasterInfo remove{};
  remove.type = XIRemoveMaster;
  remove.deviceid = master;
  // XIFloating leaves the master's other slaves unattached instead of moving them to another
  // master.
  remove.return_mode = XIFloating;
  XIChangeHierarchy(display_, reinterpret_cast<XIAnyHierarchyChangeInfo*>(&remove), 1);
  XSync(display_, False);
}

void XTestKeyboards::SetNumLock(int keyboard, bool on) {
  if (!display_) return;
  // The modifier bit of NumLock is taken from the server's keymap rather than assumed.
  const unsigned mask = XkbKeysymToModifiers(display_, XK_Num_Lock);
  for (int device : {keyboard, MasterOf(keyboard)})
    if (device > 0) XkbLockModifiers(display_, static_cast<unsigned>(device), mask, on ? mask : 0);
  XSync(display_, False);
}

void XTestKeyboards::SetStringProperty(int device, const std::string& name, const std::string& value) {
  if (!display_) return;
  const Atom property = XInternAtom(display_, name.c_str(), False);
  // Format 8 with the string's length stores its bytes, without the terminating NUL, replacing any
  // old value.
  XIChangeProperty(display_, device, property, XA_STRING, 8, PropModeReplace,
                   reinterpret_cast<unsigned char*>(const_cast<char*>(value.c_str())), static_cast<int>(value.size()));
  XSync(display_, False);
}

void* XTestKeyboards::DeviceOf(int keyboard) {
  // Each keyboard is opened at most once; the cached XDevice is reused for later keys.
  for (const Opened& o : opened_)
    if (o.id == keyboard) return o.device;
  XDevice* device = XOpenDevice(display_, static_cast<XID>(keyboard));
  // A failed open is not cached, so the next key tries again.
  if (device) opened_.push_back({keyboard, device});
  return device;
}

void XTestKeyboards::Key(int keyboard, unsigned keycode, bool press) {
  if (!display_) return;
  if (auto* device = static_cast<XDevice*>(DeviceOf(keyboard))) {
    // XSync waits until the server has processed the fake event, so the key is sent before the
    // call returns.
    XTestFakeDeviceKeyEvent(display_, device, keycode, press ? True : False, nullptr, 0, CurrentTime);
    XSync(display_, False);
  }
}

void XTestKeyboards::CoreKey(unsigned keycode, bool press) {
  if (!display_) return;
  // Types on the server's own XTEST device, not on any keyboard made by Add.
  XTestFakeKeyEvent(display_, keycode, press ? True : False, CurrentTime);
  XSync(display_, False);
}

int XTestKeyboards::CoreKeyboard() const { return display_ ? FindDevice("Virtual core XTEST keyboard") : -1; }

}  // namespace jurex::testing
