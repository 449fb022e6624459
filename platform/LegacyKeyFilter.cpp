#include "platform/LegacyKeyFilter.h"

#include <QKeyEvent>

#include "platform/PlatformKeyboardSource.h"

namespace jurex {

LegacyKeyFilter::LegacyKeyFilter(PlatformKeyboardSource& source, QObject* parent) : QObject(parent), source_(source) {}

bool LegacyKeyFilter::Passes(const QKeyEvent& key) {
  // One key event is filtered once on every object it is handed to (the window, the focused
  // widget, its parents): it is decided once.
  const Decided now{&key, key.type(), key.nativeScanCode(), key.timestamp()};
  if (now == last_) return lastPassed_;
  last_ = now;
  lastPassed_ = Decide(key);
  return lastPassed_;
}

bool LegacyKeyFilter::Decide(const QKeyEvent& key) {
  if (!source_.IsRegistered() || source_.ReadsNoOrdinaryKeyboard()) return true;
  const bool withheld = source_.LegacyKeysWithheld();
  if (withheld && !gate_) return false;
  OrdinaryKeyEvent ordinary;
  ordinary.nativeCode = key.nativeScanCode();
  ordinary.pressed = key.type() != QEvent::KeyRelease;
  ordinary.autoRepeat = key.isAutoRepeat();
  ordinary.time = static_cast<std::uint32_t>(key.timestamp());
  const std::optional<KeyboardEvent> raw = key.nativeScanCode() != 0 ? source_.RawEventOf(ordinary) : std::nullopt;
  if (!gate_) return true;
  return gate_(raw ? raw->device : kNoDevice, raw ? raw->vkey : 0, !withheld);
}

bool LegacyKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (Passes(*static_cast<QKeyEvent*>(event))) break;
      // Accepted, the override keeps Qt from looking the key up as a shortcut; the key press that
      // follows is then dropped below.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!Passes(*static_cast<QKeyEvent*>(event))) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace jurex
