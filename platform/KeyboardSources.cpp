/*
 * Picks the keyboard source at start-up and writes the text that tells the operator about the
 * choice. CreateKeyboardSource takes Raw Input at once on Windows when no option is given;
 * otherwise it passes the platform's factories to ChooseKeyboardSource. Those factories are
 * lambdas that open X11 or evdev and report XWayland or unreadable keyboards through
 * out-parameters. ChooseKeyboardSource fills the notice, which ReportKeyboardSource then logs and,
 * for failures and warnings, shows in a box.
 */
#include "platform/KeyboardSources.h"

#include <cstdio>

#include "core/Texts.h"
#include "core/Types.h"
#include "platform/LogCategories.h"
#include "platform/Prompts.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#ifdef _WIN32
#include "platform/windows/RawInputKeyboardSource.h"
#else
#include "platform/evdev/EvdevKeyboardSource.h"
#include "platform/x11/X11KeyboardSource.h"
#endif

namespace jurex {
namespace {

std::string XWaylandNote() {
  return Tr("KeyboardSources",
            "The X server is XWayland, where every keyboard looks like one device, so keypads cannot be told "
            "apart through X11.");
}
std::string EvdevHint() {
  return Tr("KeyboardSources",
            "To use real keypads, give this user read access to /dev/input (the 'input' group or a udev rule) "
            "and start with --input=evdev.");
}
std::string Taken(const std::string& why) { return Arg(Tr("KeyboardSources", "Keyboard input: %1"), {why}); }
std::string OnScreenTaken() { return Tr("KeyboardSources", "Keyboard input: on-screen keypads."); }

// On Windows x11 and evdev stay empty std::functions, so asking for either gives the "not
// available on this system" text.
KeyboardSourceFactories PlatformFactories() {
  KeyboardSourceFactories f;
#ifndef _WIN32
  f.x11 = [](std::string& message, bool& xwayland) -> std::unique_ptr<PlatformKeyboardSource> {
    auto source = X11KeyboardSource::Open(message);
    // A source that failed to open leaves xwayland false, so the caller reports the factory's
    // message and not the XWayland note.
    xwayland = source && source->IsXWayland();
    return source;
  };
  f.evdev = [](std::string& message, bool& unreadable) -> std::unique_ptr<PlatformKeyboardSource> {
    auto source = EvdevKeyboardSource::Open(message);
    unreadable = source && source->SomeKeyboardsUnreadable();
    return source;
  };
#endif
  f.onScreen = [] { return std::make_unique<OnScreenKeyboardSource>(); };
  return f;
}

std::string Unavailable(const std::string& option, const std::string& why) {
  return why.empty() ? Arg(Tr("KeyboardSources", "Keyboard input '%1' is not available on this system."), {option})
                     : Arg(Tr("KeyboardSources", "Keyboard input '%1' is not available: %2"), {option, why});
}

}  // namespace

std::unique_ptr<PlatformKeyboardSource> ChooseKeyboardSource(const std::string& option, KeyboardSourceNotice& notice,
                                                             const KeyboardSourceFactories& factories) {
  // Reset first, so a reused notice carries no warning or message from an earlier choice.
  notice = {};
  std::string& message = notice.message;
  if (option == "onscreen") {
    message = OnScreenTaken();
    return factories.onScreen();
  }
  if (option == "x11") {
    if (!factories.x11) {
      message = Unavailable(option, "");
      return nullptr;
    }
    std::string why;
    bool xwayland = false;
    auto source = factories.x11(why, xwayland);
    if (!source) {
      message = Unavailable(option, why);
      return nullptr;
    }
    // The factory's message is kept on success too, as the reason the source was taken.
    message = Taken(why);
    if (xwayland) {
      message += " " + Arg(Tr("KeyboardSources", "Warning: %1 Start with --input=evdev instead."), {XWaylandNote()});
      notice.warning = true;
    }
    return source;
  }
  if (option == "evdev") {
    if (!factories.evdev) {
      message = Unavailable(option, "");
      return nullptr;
    }
    std::string why;
    bool unreadable = false;
    auto source = factories.evdev(why, unreadable);
    // A requested evdev source is returned even when some keyboards are unreadable; it then serves
    // with a warning.
    message = source ? Taken(why) : Unavailable(option, why);
    notice.warning = source && unreadable;
    return source;
  }
  // An unknown option is refused outright rather than falling back to the on-screen keypads.
  if (!option.empty()) {
    message = Arg(Tr("KeyboardSources", "Unknown keyboard input '%1': use x11, evdev or onscreen."), {option});
    return nullptr;
  }

  // No option: the first source that can tell keyboards apart. Any other is a fall-back, and the
  // operator is told why the ones before it could not serve.
  std::string notes;
  bool xwayland = false;
  if (factories.x11) {
    std::string why;
    auto source = factories.x11(why, xwayland);
    if (source && !xwayland) {
      message = Taken(why);
      return source;
    }
    // An XWayland source that did open is dropped when this block ends, and only the note on
    // XWayland is kept.
    notes = xwayland ? XWaylandNote() : why;
  }
  if (factories.evdev) {
    std::string why;
    bool unreadable = false;
    auto source = factories.evdev(why, unreadable);
    if (source) {
      // Example: X11 fails with reason A and evdev opens with reason B; the message becomes
      // "Keyboard input: B (A)" and warning is set, because this is a fall-back.
      notice.warning = !notes.empty() || unreadable;
      message = Taken(why) + (notes.empty() ? "" : " (" + notes + ")");
      return source;
    }
    // The blank is added only between two reasons, so a first reason starts notes without a
    // leading blank.
    notes += (notes.empty() ? "" : " ") + why;
  }
  // With neither factory present, notes stays empty, and the on-screen keypads are taken without a
  // warning.
  notice.warning = !notes.empty();
  message = OnScreenTaken();
  if (!notes.empty()) message += " " + Tr("KeyboardSources", "No keyboard can be read on its own here.") + " " + notes;
  // xwayland keeps its value from the X11 attempt, so the hint to read /dev/input follows even
  // after evdev failed.
  if (xwayland) message += " " + EvdevHint();
  return factories.onScreen();
}

std::unique_ptr<PlatformKeyboardSource> CreateKeyboardSource(const std::string& option, KeyboardSourceNotice& notice) {
#ifdef _WIN32
  if (option.empty()) {
    notice = {Tr("KeyboardSources", "Keyboard input: Raw Input."), false};
    return std::make_unique<RawInputKeyboardSource>();
  }
#endif
  return ChooseKeyboardSource(option, notice, PlatformFactories());
}

// The log level follows the outcome: critical when nothing serves, a warning for a fall-back or
// warning, info otherwise.
void ReportKeyboardSource(const KeyboardSourceNotice& notice, bool served, QWidget* owner) {
  if (!notice.message.empty()) {
    const QString message = QString::fromStdString(notice.message);
    if (!served) {
      qCCritical(lcInput).noquote() << message;
    } else if (notice.warning) {
      qCWarning(lcInput).noquote() << message;
    } else {
      qCInfo(lcInput).noquote() << message;
    }
  }
  // The box appears even with an empty message whenever served is false or warning is set.
  if (served && !notice.warning) return;
  Prompts().ShowMessageBox(owner, "\n  " + notice.message + "  \n\n", Tr("KeyboardSources", "Keyboard Input"),
                           kMbOk | (served ? kMbIconWarning : kMbIconError));
}

}  // namespace jurex
