#pragma once
// Choosing the keyboard source at start-up (--input=x11|evdev|onscreen, or none to choose).
#include <functional>
#include <memory>
#include <string>

#include "core/KeyboardSource.h"

class QWidget;

namespace jurex {

// option "" chooses: X11 on an X server with XInput 2 (but not on XWayland, where every keyboard
// looks like one device), else evdev when at least one keyboard device can be read, else the
// on-screen keypads. "x11", "evdev" and "onscreen" ask for one source. message says which source
// was taken and why; when a requested source cannot serve, or the option is unknown, the result is
// nullptr and message says why.
std::unique_ptr<KeyboardSource> CreateKeyboardSource(const std::string& option, std::string& message);

// The sources to try, made on demand; tests give their own.
struct KeyboardSourceFactories {
  // X11: nullptr with the reason in message when it cannot serve; xwayland set on XWayland.
  std::function<std::unique_ptr<KeyboardSource>(std::string& message, bool& xwayland)> x11;
  // evdev: nullptr with the reason (the permission needed, if that is it) when no keyboard can be read.
  std::function<std::unique_ptr<KeyboardSource>(std::string& message)> evdev;
  std::function<std::unique_ptr<KeyboardSource>()> onScreen;
};
std::unique_ptr<KeyboardSource> ChooseKeyboardSource(const std::string& option, std::string& message,
                                                     const KeyboardSourceFactories& factories);

// Shows one on-screen keypad per judge in use; other sources have nothing to show.
void ShowKeypadsForJudges(KeyboardSource& source, int judges);

// Places the on-screen keypads at the bottom of the console's screen and, where they would cover
// the console, moves the console up as far as the screen allows. Other sources have no window.
void PlaceKeypadsBelow(KeyboardSource& source, QWidget& console);

}  // namespace jurex
