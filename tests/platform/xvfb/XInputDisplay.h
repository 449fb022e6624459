#pragma once
// A test's own connection to an X display, ready for XInput 2.
#include <string>

struct _XDisplay;

namespace jurex::testing {

// Opens the display and announces XInput 2.2 on the connection, as a client must before its
// XInput 2 requests; nullptr when the display cannot be opened. The caller closes it.
_XDisplay* OpenXInputDisplay(const std::string& display);

}  // namespace jurex::testing
