#pragma once
// A keyboard device that arrived or went away, as a keyboard source reports it.
#include <string>
#include <utility>

#include "core/Types.h"

namespace jurex {

enum class DeviceChangeKind { kArrived, kRemoved };

struct KeyboardDeviceChange {
  DeviceChangeKind kind = DeviceChangeKind::kArrived;
  DeviceHandle device = kNoDevice;
  // The physical port the keyboard is plugged into, where the platform tells it (udev's ID_PATH);
  // empty where it does not, and on removals (the device is gone by then).
  std::string port;
  friend bool operator==(const KeyboardDeviceChange&, const KeyboardDeviceChange&) = default;
};

inline KeyboardDeviceChange DeviceArrived(DeviceHandle device, std::string port = {}) {
  return {DeviceChangeKind::kArrived, device, std::move(port)};
}
inline KeyboardDeviceChange DeviceRemoved(DeviceHandle device) { return {DeviceChangeKind::kRemoved, device, {}}; }

}  // namespace jurex
