#pragma once
// Choosing the keyboard source at start-up (--input=x11|evdev|onscreen, or none to choose).
#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformKeyboardSource.h"

namespace jurex {

// option "" chooses: X11 on an X server with XInput 2 (but not on XWayland, where every keyboard
// looks like one device), else evdev when at least one keyboard device can be read, else the
// on-screen keypads. "x11", "evdev" and "onscreen" ask for one source. message says which source
// was taken and why; when a requested source cannot serve, or the option is unknown, the result is
// nullptr and message says why.
std::unique_ptr<PlatformKeyboardSource> CreateKeyboardSource(const std::string& option, std::string& message);

// The sources to try, made on demand; tests give their own.
struct KeyboardSourceFactories {
  // X11: nullptr with the reason in message when it cannot serve; xwayland set on XWayland.
  std::function<std::unique_ptr<PlatformKeyboardSource>(std::string& message, bool& xwayland)> x11;
  // evdev: nullptr with the reason (the permission needed, if that is it) when no keyboard can be read.
  std::function<std::unique_ptr<PlatformKeyboardSource>(std::string& message)> evdev;
  std::function<std::unique_ptr<PlatformKeyboardSource>()> onScreen;
};
std::unique_ptr<PlatformKeyboardSource> ChooseKeyboardSource(const std::string& option, std::string& message,
                                                             const KeyboardSourceFactories& factories);

}  // namespace jurex
