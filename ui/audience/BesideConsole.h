#pragma once
// Where a window of the evening (the operator's entry list, the audience window when there is no
// second screen) goes so that it covers none of the console: into the largest free part of the
// console's screen (right, left, below or above it), as large as it prefers when that fits, no
// smaller than it needs.
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace jurex {

// The frame rectangle for the window: console and area (the screen's available part) are frame
// rectangles too, and so are the other windows to keep clear of (avoid). When no free part holds
// the minimum, the window lies over the lower right of the area, as large as it prefers.
QRect BesideConsole(const QRect& console, const QRect& area, const QSize& preferred, const QSize& minimum,
                    const std::vector<QRect>& avoid = {});

// Moves and sizes a top-level window so, clear of the console and of the other windows given when
// they are visible; its frame is taken into account.
void PlaceBesideConsole(QWidget& window, const QWidget& console, const QSize& preferred, const QSize& minimum,
                        const std::vector<const QWidget*>& avoid = {});

}  // namespace jurex
