#include "ui/audience/BesideConsole.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace jurex {

QRect BesideConsole(const QRect& console, const QRect& area, const QSize& preferred, const QSize& minimum) {
  struct Part {
    QRect free;
    int side;  // 0 right, 1 left, 2 below, 3 above
  };
  const Part parts[] = {
      {QRect(QPoint(console.right() + 1, area.top()), area.bottomRight()), 0},
      {QRect(area.topLeft(), QPoint(console.left() - 1, area.bottom())), 1},
      {QRect(QPoint(area.left(), console.bottom() + 1), area.bottomRight()), 2},
      {QRect(area.topLeft(), QPoint(area.right(), console.top() - 1)), 3},
  };
  QRect best;
  int bestArea = -1;
  for (const Part& part : parts) {
    if (!part.free.isValid()) continue;
    const QSize size = preferred.boundedTo(part.free.size());
    if (size.width() < minimum.width() || size.height() < minimum.height()) continue;
    const int x = part.side == 1 ? part.free.right() + 1 - size.width()
                  : part.side == 0 ? part.free.left()
                                   : std::clamp(console.left(), part.free.left(), part.free.right() + 1 - size.width());
    const int y = part.side == 3 ? part.free.bottom() + 1 - size.height()
                  : part.side == 2 ? part.free.top()
                                   : std::clamp(console.top(), part.free.top(), part.free.bottom() + 1 - size.height());
    if (size.width() * size.height() > bestArea) {
      bestArea = size.width() * size.height();
      best = QRect(QPoint(x, y), size);
    }
  }
  if (bestArea >= 0) return best;
  const QSize size = preferred.boundedTo(area.size());
  return QRect(QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height()), size);
}

void PlaceBesideConsole(QWidget& window, const QWidget& console, const QSize& preferred, const QSize& minimum) {
  const QScreen* screen = console.screen();
  const QRect area = screen ? screen->availableGeometry() : console.frameGeometry();
  window.winId();  // the native window, whose frame the platform may know already
  const QSize frame = (window.frameGeometry().size() - window.size()).expandedTo(QSize(0, 0));
  const QRect place = BesideConsole(console.frameGeometry(), area, preferred + frame, minimum + frame);
  window.resize(place.size() - frame);
  window.move(place.topLeft());
}

}  // namespace jurex
