#pragma once
// Choosing the keyboard source at start-up (--input=x11|evdev|onscreen, or none to choose).
#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformKeyboardSource.h"

class QWidget;

namespace jurex {

// What the choice of the keyboard source has to tell the operator.
struct KeyboardSourceNotice {
  // Which source was taken and why; or why none could serve.
  std::string message;
  // The source taken is a fall-back (the first choice could not tell keyboards apart), or it
  // serves with a warning (XWayland, keyboards it cannot read): the operator is told in a
  // message box.
  bool warning = false;
};

// option "" chooses: X11 on an X server with XInput 2 (but not on XWayland, where every keyboard
// looks like one device), else evdev when at least one keyboard device can be read, else the
// on-screen keypads. "x11", "evdev" and "onscreen" ask for one source. When a requested source
// cannot serve, or the option is unknown, the result is nullptr and the notice says why.
std::unique_ptr<PlatformKeyboardSource> CreateKeyboardSource(const std::string& option, KeyboardSourceNotice& notice);

// The sources to try, made on demand; tests give their own.
struct KeyboardSourceFactories {
  // X11: nullptr with the reason in message when it cannot serve; xwayland set on XWayland.
  std::function<std::unique_ptr<PlatformKeyboardSource>(std::string& message, bool& xwayland)> x11;
  // evdev: nullptr with the reason (the permission needed, if that is it) when no keyboard can be
  // read; unreadable set when it serves but some keyboards cannot be read.
  std::function<std::unique_ptr<PlatformKeyboardSource>(std::string& message, bool& unreadable)> evdev;
  std::function<std::unique_ptr<PlatformKeyboardSource>()> onScreen;
};
std::unique_ptr<PlatformKeyboardSource> ChooseKeyboardSource(const std::string& option, KeyboardSourceNotice& notice,
                                                             const KeyboardSourceFactories& factories);

// Tells the operator what the choice gave: the message always in the log (category jurex.input,
// also on stderr); a source that cannot serve (served false) in an error box, a fall-back or
// warning in a warning box, both through Prompts() and owned by owner. A source taken as first
// choice shows nothing in the window.
void ReportKeyboardSource(const KeyboardSourceNotice& notice, bool served, QWidget* owner = nullptr);

}  // namespace jurex
