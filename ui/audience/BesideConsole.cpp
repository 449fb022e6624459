/*
 * Picks where a window goes beside the console. BesideConsole tries the four free strips around
 * the console, each first at the preferred size and then at the minimum, at a spot next to the
 * console or just past a window to avoid, and keeps the largest size found. PlaceBesideConsole
 * measures the screen, the window's frame and the windows to avoid, then applies the result.
 */
#include "ui/audience/BesideConsole.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace jurex {

QRect BesideConsole(const QRect& console, const QRect& area, const QSize& preferred, const QSize& minimum,
                    const std::vector<QRect>& avoid) {
  struct Part {
    QRect free;
    int side;  // 0 right, 1 left, 2 below, 3 above
  };
  // Each strip runs from one edge of the console to the same edge of the area and spans the whole
  // area the other way; it is invalid, and skipped, when the console reaches or passes that edge
  // of the area.
  const Part parts[] = {
      {QRect(QPoint(console.right() + 1, area.top()), area.bottomRight()), 0},
      {QRect(area.topLeft(), QPoint(console.left() - 1, area.bottom())), 1},
      {QRect(QPoint(area.left(), console.bottom() + 1), area.bottomRight()), 2},
      {QRect(area.topLeft(), QPoint(area.right(), console.top() - 1)), 3},
  };
  const auto clear = [&](const QRect& place, const QRect& free) {
    return free.contains(place) &&
           std::none_of(avoid.begin(), avoid.end(), [&](const QRect& other) { return other.intersects(place); });
  };
  QRect best;
  int bestArea = -1;
  for (const Part& part : parts) {
    if (!part.free.isValid()) continue;
    // The minimum is tried only when the preferred size finds no clear spot, because the break
    // after a find ends this loop.
    for (const QSize& wanted : {preferred, minimum}) {
      const QSize size = wanted.boundedTo(part.free.size());
      if (size.width() < minimum.width() || size.height() < minimum.height()) continue;
      // Left strip: flush against the console's left edge; right: just past its right edge; below
      // and above: lined up with the console's left, clamped into the strip. E.g. area 1920 wide,
      // console x 0..799, preferred 600x400 in the right strip: x is 800, y is clamp(0, 0, 680) =
      // 0.
      const int x = part.side == 1 ? part.free.right() + 1 - size.width()
                    : part.side == 0 ? part.free.left()
                                     : std::clamp(console.left(), part.free.left(), part.free.right() + 1 - size.width());
      const int y = part.side == 3 ? part.free.bottom() + 1 - size.height()
                    : part.side == 2 ? part.free.top()
                                     : std::clamp(console.top(), part.free.top(), part.free.bottom() + 1 - size.height());
      // Where it would go, else just past each window to keep clear of.
      std::vector<QPoint> places{QPoint(x, y)};
      for (const QRect& other : avoid) {
        places.emplace_back(x, other.bottom() + 1);
        places.emplace_back(x, other.top() - size.height());
        places.emplace_back(other.right() + 1, y);
        places.emplace_back(other.left() - size.width(), y);
      }
      const auto place = std::find_if(places.begin(), places.end(),
                                      [&](const QPoint& at) { return clear(QRect(at, size), part.free); });
      if (place == places.end()) continue;
      // Only a strictly larger size replaces the best, so on a tie the earlier strip (right, left,
      // below, above) keeps it.
      if (size.width() * size.height() > bestArea) {
        bestArea = size.width() * size.height();
        best = QRect(*place, size);
      }
      break;
    }
  }
  if (bestArea >= 0) return best;
  const QSize size = preferred.boundedTo(area.size());
  return QRect(QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height()), size);
}

void PlaceBesideConsole(QWidget& window, const QWidget& console, const QSize& preferred, const QSize& minimum,
                        const std::vector<const QWidget*>& avoid) {
  const QScreen* screen = console.screen();
  const QRect area = screen ? screen->availableGeometry() : console.frameGeometry();
  window.winId();  // the native window, whose frame the platform may know already
  // The frame size is frame minus inside, never negative; it is added to both sizes so the search
  // works on frame rectangles, then taken off for resize, which sets the inside size, while move
  // places the frame's corner.
  const QSize frame = (window.frameGeometry().size() - window.size()).expandedTo(QSize(0, 0));
  std::vector<QRect> others;
  for (const QWidget* other : avoid)
    if (other && other != &window && other->isVisible() && !other->isFullScreen()) others.push_back(other->frameGeometry());
  const QRect place = BesideConsole(console.frameGeometry(), area, preferred + frame, minimum + frame, others);
  window.resize(place.size() - frame);
  window.move(place.topLeft());
}

}  // namespace jurex
