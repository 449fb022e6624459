#include "platform/udev/InputNode.h"

#include <libudev.h>

#include <cstring>
#include <memory>

namespace jurex {
namespace {

struct DeviceUnref {
  void operator()(udev_device* device) const { udev_device_unref(device); }
};
using Device = std::unique_ptr<udev_device, DeviceUnref>;

// The udev device of an input node ("/dev/input/event5": input device "event5").
Device DeviceOfNode(udev* context, const std::string& node) {
  if (context == nullptr) return nullptr;
  const std::size_t slash = node.rfind('/');
  const std::string sysname = slash == std::string::npos ? node : node.substr(slash + 1);
  return Device(udev_device_new_from_subsystem_sysname(context, "input", sysname.c_str()));
}

bool PropertySet(udev_device* device, const char* name) {
  const char* value = udev_device_get_property_value(device, name);
  return value != nullptr && std::strcmp(value, "1") == 0;
}

}  // namespace

std::string InputPortOfNode(udev* context, const std::string& node) {
  const Device device = DeviceOfNode(context, node);
  if (!device) return {};
  const char* path = udev_device_get_property_value(device.get(), "ID_PATH");
  return path ? path : "";
}

InputKeys InputKeysOfNode(udev* context, const std::string& node) {
  const Device device = DeviceOfNode(context, node);
  if (!device) return InputKeys::kUnknown;
  if (PropertySet(device.get(), "ID_INPUT_KEYBOARD")) return InputKeys::kKeyboard;
  if (PropertySet(device.get(), "ID_INPUT_KEY")) return InputKeys::kSome;
  // udev's classification marks every input device it has looked at with ID_INPUT=1. A device
  // without it has not been classified (no udev daemon, or not yet): that says nothing of its keys.
  return PropertySet(device.get(), "ID_INPUT") ? InputKeys::kNone : InputKeys::kUnknown;
}

}  // namespace jurex
