/*
 * Looks up the input device by the last part of the node path, reads its ID_PATH property, and
 * releases the udev device before returning.
 */
#include "platform/udev/InputPort.h"

#include <libudev.h>

namespace jurex {

std::string InputPortOfNode(udev* context, const std::string& node) {
  if (context == nullptr) return {};
  const std::size_t slash = node.rfind('/');
  const std::string sysname = slash == std::string::npos ? node : node.substr(slash + 1);
  udev_device* device = udev_device_new_from_subsystem_sysname(context, "input", sysname.c_str());
  if (device == nullptr) return {};
  const char* path = udev_device_get_property_value(device, "ID_PATH");
  // Copied before the unref below, since the property text belongs to the device.
  std::string port = path ? path : "";
  udev_device_unref(device);
  return port;
}

}  // namespace jurex
