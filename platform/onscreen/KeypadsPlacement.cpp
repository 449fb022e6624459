#include "platform/onscreen/KeypadsPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace jurex {
namespace {

QRect AvailableArea(const QWidget& console) {
  const QScreen* screen = console.screen() ? console.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

KeypadsPlacement::KeypadsPlacement(QWidget& keypads, QWidget& console, Arrange arrange, int pads)
    : QObject(&keypads), keypads_(&keypads), console_(&console), arrange_(std::move(arrange)), pads_(pads) {
  keypads.installEventFilter(this);
  console.installEventFilter(this);
}

QSize KeypadsPlacement::FramedSize(const QWidget& window) const {
  // The frame's margins as the window manager drew them; before it has, the console's.
  const QWidget* framed = window.frameGeometry() != window.geometry() || !console_ ? &window : console_.data();
  return window.size() + (framed->frameGeometry().size() - framed->geometry().size());
}

void KeypadsPlacement::Place() {
  if (!keypads_ || !console_ || placing_) return;
  const QRect available = AvailableArea(*console_);
  if (available.isEmpty()) return;
  placing_ = true;
  const QSize console = FramedSize(*console_);
  consoleFrame_ = console;
  // Below the console the pads take their natural size; beside it, the least they need.
  const auto layOut = [&](int columns, bool compact, bool least) {
    if (arrange_) arrange_(columns, compact);
    if (least) {
      keypads_->resize(keypads_->minimumSizeHint());
    } else {
      keypads_->adjustSize();
    }
    return FramedSize(*keypads_);
  };

  QSize pads = layOut(0, false, false);
  beside_ = pads.height() + console.height() > available.height();
  if (beside_) {
    // Beside it: the fewest rows that fit the screen's height in the width the console leaves,
    // with smaller keys only where the normal ones do not fit.
    const int room = std::max(0, available.width() - console.width());
    bool fitted = false;
    for (bool compact : {false, true}) {
      for (int columns = pads_; columns >= 1 && !fitted; --columns) {
        pads = layOut(columns, compact, true);
        fitted = pads.width() <= room && pads.height() <= available.height();
      }
      if (fitted) break;
    }
    // Then as large as the room allows, up to the size the pads would like.
    const QSize frame = pads - keypads_->size();
    const QSize wanted = keypads_->sizeHint();
    keypads_->resize(std::max(keypads_->width(), std::min(wanted.width(), room - frame.width())),
                     std::max(keypads_->height(), std::min(wanted.height(), available.height() - frame.height())));
  }
  placing_ = false;
  corrections_ = 0;
  Position();
  // Sizes set meanwhile reach the window system with the next turn of the event loop.
  QTimer::singleShot(0, this, [this] { Position(); });
}

void KeypadsPlacement::Position() {
  if (!keypads_ || !console_ || placing_) return;
  const QRect available = AvailableArea(*console_);
  if (available.isEmpty()) return;
  const QSize pads = FramedSize(*keypads_);
  // Where the frame's top left corner goes: beside the console at the right-hand edge, or below
  // it, centred at the bottom of the screen.
  const QPoint target =
      beside_ ? QPoint(std::max(available.left(), available.right() + 1 - pads.width()), available.top())
              : QPoint(available.left() + std::max(0, (available.width() - pads.width()) / 2),
                       std::max(available.top(), available.bottom() + 1 - pads.height()));
  // The window manager frames and places a window after it is shown: the pads are put back (a
  // few times at most, should it insist on another place).
  // Until the window manager has framed the pads, Qt takes move() for the client area's corner:
  // the frame the console has is added then.
  const bool framed = keypads_->frameGeometry() != keypads_->geometry();
  const QPoint frameOffset =
      framed ? QPoint() : console_->geometry().topLeft() - console_->frameGeometry().topLeft();
  if (keypads_->frameGeometry().topLeft() - frameOffset != target && corrections_ < kMaxCorrections) {
    ++corrections_;
    placing_ = true;
    keypads_->move(target + frameOffset);  // move() places the frame's top left corner
    placing_ = false;
  }
  KeepConsoleClear();
}

void KeypadsPlacement::PlaceSoon() {
  // Once, after the events that changed the console's frame have all come in.
  if (placeSoon_) return;
  placeSoon_ = true;
  QTimer::singleShot(0, this, [this] {
    placeSoon_ = false;
    Place();
  });
}

void KeypadsPlacement::KeepConsoleClear() {
  if (!keypads_ || !console_ || placing_) return;
  const QRect pads(keypads_->frameGeometry().topLeft(), FramedSize(*keypads_));
  const QRect console(console_->frameGeometry().topLeft(), FramedSize(*console_));
  if (!pads.intersects(console)) {
    replacements_ = 0;
    return;
  }
  const QRect available = AvailableArea(*console_);
  QPoint to = console.topLeft();
  if (beside_) {
    to.setX(std::max(available.left(), pads.left() - console.width()));
    to.setY(std::clamp(console.top(), available.top(), std::max(available.top(), available.bottom() + 1 - console.height())));
  } else {
    to.setY(std::max(available.top(), pads.top() - console.height()));
  }
  if (to == console.topLeft()) {
    // As far as it goes: the placement was made for another size of the console than it has now
    // (the window manager framed or sized it since), so the keypads are placed again, a few times
    // at most.
    if (replacements_ < kMaxCorrections) {
      ++replacements_;
      PlaceSoon();
    }
    return;
  }
  placing_ = true;
  console_->move(to);
  placing_ = false;
}

bool KeypadsPlacement::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Move:
      // The keypads' size sets their place; the console's size (its frame once the window manager
      // has framed it, which a move may be the first sign of) whether they go below or beside it.
      if (watched == keypads_) {
        Position();
      } else if (FramedSize(*console_) != consoleFrame_) {
        PlaceSoon();
      } else {
        KeepConsoleClear();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace jurex
