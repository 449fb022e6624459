#pragma once
// The physical port an input device is plugged into, as udev names it (ID_PATH, e.g.
// "pci-0000:00:14.0-usb-0:2:1.0"): the same for whatever keyboard is plugged into that socket, and
// the same again when the keypad there is unplugged and plugged in again.
#include <string>

struct udev;

namespace jurex {

// ID_PATH of the input device whose node is given ("/dev/input/event5"); "" when udev does not know
// the device or gives it no path.
std::string InputPortOfNode(udev* context, const std::string& node);

}  // namespace jurex
