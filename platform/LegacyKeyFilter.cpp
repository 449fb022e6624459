#include "platform/LegacyKeyFilter.h"

#include <QEvent>

#include "core/KeyboardSource.h"

namespace jurex {

LegacyKeyFilter::LegacyKeyFilter(const KeyboardSource& source, QObject* parent) : QObject(parent), source_(source) {}

bool LegacyKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      if (!source_.LegacyKeysWithheld()) break;
      // Accepted, the override keeps Qt from looking the key up as a shortcut; the key press that
      // follows is then dropped below.
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (source_.LegacyKeysWithheld()) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace jurex
