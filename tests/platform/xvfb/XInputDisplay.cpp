/*
 * Opens an X connection for a test and announces XInput 2.2 on it, returning nullptr only when
 * opening fails.
 */
#include "tests/platform/xvfb/XInputDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace jurex::testing {

_XDisplay* OpenXInputDisplay(const std::string& display) {
  Display* connection = XOpenDisplay(display.c_str());
  if (!connection) return nullptr;
  int major = 2, minor = 2;
  XIQueryVersion(connection, &major, &minor);
  return connection;
}

}  // namespace jurex::testing
