#pragma once
// The keyboard source as the console's windows use it: the judging core's source (registration
// and the stream of events) plus what a source may need from the main window or show beside it.
// Each of these does nothing by default; a source overrides only what concerns it.
#include <cstdint>
#include <optional>

#include "core/KeyboardSource.h"
#include "platform/KeyOrigins.h"

class QWidget;

namespace jurex {

class JudgingCore;

// The native handle of a window (QWidget::winId(): an HWND on Windows, an X window id on X11).
using NativeWindow = std::uintptr_t;

class PlatformKeyboardSource : public KeyboardSource {
 public:
  // The window that is to receive the keyboard input, handed over before Register; the source
  // keeps it for every later registration. Sources that read the devices themselves ignore it.
  virtual void SetTargetWindow(NativeWindow /*window*/) {}
  // Shows the keypads of judges 1..judges where the source draws keypads of its own.
  virtual void ShowKeypadsForJudges(int /*judges*/) {}
  // Places the source's own window beside the console, moving the console where the two would
  // overlap. Sources without a window do nothing.
  virtual void PlaceBesideConsole(QWidget& /*console*/) {}
  // The run that the source's keyboards judge: a source that shows something of it (the judges'
  // phones) follows it through the core's run events from now on; null: the run is going away.
  virtual void FollowRun(JudgingCore* /*core*/) {}

  // The source's own window, to be docked inside the console's window where the platform lets no
  // program place its windows (Wayland): the console takes it in at its bottom. Null where the
  // window stands beside the console (or there is none).
  virtual QWidget* DockedKeypads() { return nullptr; }

  // The raw event of an ordinary key event that the window system handed to one of the
  // application's windows (see KeyOrigins): which keyboard typed it. None when the source cannot
  // tell.
  virtual std::optional<KeyboardEvent> RawEventOf(const OrdinaryKeyEvent& /*key*/) { return std::nullopt; }
  // True when the keyboards the source reads type no ordinary key events at all (the on-screen
  // keypads are buttons): every ordinary key event then comes from the machine's own keyboard,
  // which is the operator's and means nothing to the judging rules.
  virtual bool ReadsNoOrdinaryKeyboard() const { return false; }
};

}  // namespace jurex
