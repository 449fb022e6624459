#include "tests/platform/xvfb/XTestKeyboards.h"

#include <X11/Xlib.h>
#include <X11/extensions/XI.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include "tests/platform/xvfb/XInputDisplay.h"

namespace jurex::testing {

XTestKeyboards::XTestKeyboards(const std::string& display) : display_(OpenXInputDisplay(display)) {}

XTestKeyboards::~XTestKeyboards() {
  if (!display_) return;
  for (const Opened& o : opened_) XCloseDevice(display_, static_cast<XDevice*>(o.device));
  XCloseDisplay(display_);
}

int XTestKeyboards::FindDevice(const std::string& name) const {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  int id = -1;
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
  XSync(display_, False);
  return FindDevice(name + " XTEST keyboard");
}

void* XTestKeyboards::DeviceOf(int keyboard) {
  for (const Opened& o : opened_)
    if (o.id == keyboard) return o.device;
  XDevice* device = XOpenDevice(display_, static_cast<XID>(keyboard));
  if (device) opened_.push_back({keyboard, device});
  return device;
}

void XTestKeyboards::Key(int keyboard, unsigned keycode, bool press) {
  if (!display_) return;
  if (auto* device = static_cast<XDevice*>(DeviceOf(keyboard))) {
    XTestFakeDeviceKeyEvent(display_, device, keycode, press ? True : False, nullptr, 0, CurrentTime);
    XSync(display_, False);
  }
}

void XTestKeyboards::CoreKey(unsigned keycode, bool press) {
  if (!display_) return;
  XTestFakeKeyEvent(display_, keycode, press ? True : False, CurrentTime);
  XSync(display_, False);
}

int XTestKeyboards::CoreKeyboard() const { return display_ ? FindDevice("Virtual core XTEST keyboard") : -1; }

}  // namespace jurex::testing
