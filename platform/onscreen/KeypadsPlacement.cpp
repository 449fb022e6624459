#include "platform/onscreen/KeypadsPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace jurex {
namespace {

QRect AvailableArea(const QWidget& console) {
  const QScreen* screen = console.screen() ? console.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

KeypadsPlacement::KeypadsPlacement(QWidget& keypads, QWidget& console)
    : QObject(&keypads), keypads_(&keypads), console_(&console) {
  keypads.installEventFilter(this);
  console.installEventFilter(this);
}

void KeypadsPlacement::Place() {
  if (!keypads_ || !console_ || placing_) return;
  const QRect available = AvailableArea(*console_);
  if (available.isEmpty()) return;
  placing_ = true;
  keypads_->adjustSize();
  const QSize pads = keypads_->frameGeometry().size();
  const int top = std::max(available.top(), available.bottom() + 1 - pads.height());
  const int left = available.left() + std::max(0, (available.width() - pads.width()) / 2);
  // move() places the frame's top left corner, decorations included.
  keypads_->move(left, top);
  placing_ = false;
  KeepConsoleClear();
}

void KeypadsPlacement::KeepConsoleClear() {
  if (!keypads_ || !console_ || placing_) return;
  const QRect pads = keypads_->frameGeometry();
  const QRect console = console_->frameGeometry();
  if (!pads.intersects(console)) return;
  const QRect available = AvailableArea(*console_);
  const int top = std::max(available.top(), pads.top() - console.height());
  if (top == console.top()) return;  // as high as it goes: the screen is too small for both
  placing_ = true;
  console_->move(console.left(), top);
  placing_ = false;
}

bool KeypadsPlacement::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
      // The keypads' size sets their place at the bottom; the console's size its clearance.
      if (watched == keypads_) {
        Place();
      } else {
        KeepConsoleClear();
      }
      break;
    case QEvent::Move:
      KeepConsoleClear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace jurex
