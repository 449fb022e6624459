#include "platform/KeyboardSources.h"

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

constexpr const char* kXWaylandNote =
    "The X server is XWayland, where every keyboard looks like one device, so keypads cannot be told "
    "apart through X11.";
constexpr const char* kKeyboardInputCaption = "Keyboard Input";
constexpr const char* kEvdevHint =
    "To use real keypads, give this user read access to /dev/input (the 'input' group or a udev rule) "
    "and start with --input=evdev.";

KeyboardSourceFactories PlatformFactories() {
  KeyboardSourceFactories f;
#ifndef _WIN32
  f.x11 = [](std::string& message, bool& xwayland) -> std::unique_ptr<PlatformKeyboardSource> {
    auto source = X11KeyboardSource::Open(message);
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

std::string Unavailable(const std::string& option) { return "Keyboard input '" + option + "' is not available"; }

}  // namespace

std::unique_ptr<PlatformKeyboardSource> ChooseKeyboardSource(const std::string& option, KeyboardSourceNotice& notice,
                                                             const KeyboardSourceFactories& factories) {
  notice = {};
  std::string& message = notice.message;
  if (option == "onscreen") {
    message = "Keyboard input: on-screen keypads.";
    return factories.onScreen();
  }
  if (option == "x11") {
    if (!factories.x11) {
      message = Unavailable(option) + " on this system.";
      return nullptr;
    }
    std::string why;
    bool xwayland = false;
    auto source = factories.x11(why, xwayland);
    if (!source) {
      message = Unavailable(option) + ": " + why;
      return nullptr;
    }
    message = "Keyboard input: " + why;
    if (xwayland) {
      message += std::string(" Warning: ") + kXWaylandNote + " Start with --input=evdev instead.";
      notice.warning = true;
    }
    return source;
  }
  if (option == "evdev") {
    if (!factories.evdev) {
      message = Unavailable(option) + " on this system.";
      return nullptr;
    }
    std::string why;
    bool unreadable = false;
    auto source = factories.evdev(why, unreadable);
    message = source ? "Keyboard input: " + why : Unavailable(option) + ": " + why;
    notice.warning = source && unreadable;
    return source;
  }
  if (!option.empty()) {
    message = "Unknown keyboard input '" + option + "': use x11, evdev or onscreen.";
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
      message = "Keyboard input: " + why;
      return source;
    }
    notes = xwayland ? std::string(kXWaylandNote) : why;
  }
  if (factories.evdev) {
    std::string why;
    bool unreadable = false;
    auto source = factories.evdev(why, unreadable);
    if (source) {
      notice.warning = !notes.empty() || unreadable;
      message = "Keyboard input: " + why + (notes.empty() ? "" : " (" + notes + ")");
      return source;
    }
    notes += (notes.empty() ? "" : " ") + why;
  }
  notice.warning = !notes.empty();
  message = "Keyboard input: on-screen keypads.";
  if (!notes.empty()) message += " No keyboard can be read on its own here. " + notes;
  if (xwayland) message += std::string(" ") + kEvdevHint;
  return factories.onScreen();
}

std::unique_ptr<PlatformKeyboardSource> CreateKeyboardSource(const std::string& option, KeyboardSourceNotice& notice) {
#ifdef _WIN32
  if (option.empty()) {
    notice = {"Keyboard input: Raw Input.", false};
    return std::make_unique<RawInputKeyboardSource>();
  }
#endif
  return ChooseKeyboardSource(option, notice, PlatformFactories());
}

void ReportKeyboardSource(const KeyboardSourceNotice& notice, bool served, QWidget* owner) {
  if (!notice.message.empty()) {
    const QString message = QString::fromLocal8Bit(notice.message.c_str());
    if (!served) {
      qCCritical(lcInput).noquote() << message;
    } else if (notice.warning) {
      qCWarning(lcInput).noquote() << message;
    } else {
      qCInfo(lcInput).noquote() << message;
    }
  }
  if (served && !notice.warning) return;
  Prompts().ShowMessageBox(owner, "\n  " + notice.message + "  \n\n", kKeyboardInputCaption,
                           kMbOk | (served ? kMbIconWarning : kMbIconError));
}

}  // namespace jurex
