/*
 * Computes main-window geometry from captured rectangles. SlotOf maps a control id to its
 * LayoutRects slot. ComputeLayout derives 26 control moves from the difference between the new
 * client size and the captured client rectangle. SmallDesktopFit picks a reduced window placement
 * for desktops under 900 × 700. The three local builders decide whether a move changes position,
 * size or both.
 */
#include "ui/mainwindow/WindowLayout.h"

#include <algorithm>

namespace jurex {
namespace {

// Slots start at 2 because slots 0 and 1 hold the client and window rectangles; an unknown id
// returns kLayoutRectCount, which Control maps to the null rectangle.
std::size_t SlotOf(int id) {
  for (std::size_t i = 0; i < kLayoutControlIds.size(); ++i)
    if (kLayoutControlIds[i] == id) return i + 2;
  return kLayoutRectCount;
}

const Rect kNullRect{};

ControlMove Resize(int id, const Rect& r, int width, int height) {
  return ControlMove{id, r.left, r.top, width, height, /*move=*/false, /*size=*/true};
}
ControlMove Place(int id, int x, int y, int width, int height) {
  return ControlMove{id, x, y, width, height, /*move=*/true, /*size=*/true};
}
ControlMove Shift(int id, const Rect& r, int x, int y) {
  return ControlMove{id, x, y, r.Width(), r.Height(), /*move=*/true, /*size=*/false};
}

}  // namespace

const Rect& LayoutRects::Control(int id) const {
  const std::size_t slot = SlotOf(id);
  return slot < kLayoutRectCount ? rects_[slot] : kNullRect;
}

LayoutMoves ComputeLayout(const LayoutRects& layout, int cx, int cy) {
  auto R = [&layout](int id) -> const Rect& { return layout.Control(id); };
  const Rect& c0 = layout.Client();

  // Growth against the captured client rectangle's right and bottom edges; widening from 810 to
  // 900 gives dW = 90.
  const int dW = cx - c0.right;
  const int dH = cy - c0.bottom;
  // Each panel takes a third of the growth: a captured 200 × 120 panel with dW = 90 and dH = -30
  // becomes 230 × 110.
  const int pw = R(1008).Width() + DivTrunc(dW, 3);
  const int ph = R(1008).Height() + DivTrunc(dH, 3);
  const int gap = R(1016).top - R(1008).bottom;
  const int y4 = R(1008).top + ph + gap;
  // x2 centres the middle column and x3 mirrors panel 1008's left margin on the right: with cx =
  // 900, pw = 230 and left 10, x2 = 335 and x3 = 660.
  const int x2 = DivTrunc(cx, 2) - DivTrunc(pw, 2);
  const int x3 = cx - pw - R(1008).left;
  const int yH = y4 + DivTrunc(ph, 2) - DivTrunc(R(1018).Height(), 2);
  // xH is the right column's centre (x3 + pw / 2) less a third of control 1033's width; xN keeps
  // control 1006's captured offset from 1033.
  const int xH = DivTrunc(2 * x3 + pw, 2) - DivTrunc(R(1033).Width(), 3);
  const int xN = xH - (R(1033).left - R(1006).left);
  const int yI = yH + (R(1007).bottom - R(1006).bottom);
  const int xh = R(1056).left + dW;
  // yD and yL keep the captured vertical gaps below the second panel row and below control 1056.
  const int yD = y4 + ph + (R(1011).top - R(1016).bottom);
  const int yL = yD + R(1056).Height() + (R(1002).top - R(1056).bottom);
  // Because xh already includes dW, wS widens controls 1011 and 1012 by the full horizontal
  // growth.
  const int wS = R(1011).Width() + xh - R(1002).left;

  // The list order is the commit order; the Shift entries keep their size and move the
  // bottom-right controls by the full growth.
  return LayoutMoves{
      Resize(1054, R(1054), R(1054).Width() + dW, R(1054).Height() + dH),
      Resize(1008, R(1008), pw, ph),
      Place(1016, R(1016).left, y4, pw, ph),
      Place(1009, x2, R(1008).top, pw, ph),
      Place(1014, x2, y4, pw, ph),
      Place(1010, x3, R(1008).top, pw, ph),
      Place(1048, R(1008).left, R(1048).top, pw, R(1048).Height()),
      Place(1049, x2, R(1049).top, pw, R(1049).Height()),
      Place(1050, x3, R(1050).top, pw, R(1050).Height()),
      Place(1052, R(1016).left, y4 + R(1052).top - R(1016).top, pw, R(1052).Height()),
      Place(1053, x2, y4 + R(1053).top - R(1014).top, pw, R(1053).Height()),
      Place(1033, xH, yH, R(1033).Width(), R(1033).Height()),
      Place(1018, xH + R(1018).left - R(1033).left, yH, R(1018).Width(), R(1018).Height()),
      Place(1006, xN, yH, R(1006).Width(), R(1006).Height()),
      Place(1007, xN, yI, R(1007).Width(), R(1007).Height()),
      Place(1068, xN + R(1068).left - R(1007).left, yI + R(1068).top - R(1007).top, R(1068).Width(),
            R(1068).Height()),
      Place(1056, xh, yD, R(1056).Width(), R(1056).Height()),
      Place(1002, xh, yL, R(1002).Width(), R(1002).bottom + dH - yL),
      Shift(1003, R(1003), R(1003).left + dW, R(1003).top + dH),
      Shift(1000, R(1000), R(1000).left + dW, R(1000).top + dH),
      Shift(1, R(1), R(1).left + dW, R(1).top + dH),
      Shift(1001, R(1001), R(1001).left + dW, R(1001).top + dH),
      Shift(1013, R(1013), R(1013).left + dW, R(1013).top + dH),
      Shift(1015, R(1015), R(1015).left + dW, R(1015).top + dH),
      Place(1012, R(1012).left, R(1012).top + dH, wS, R(1012).Height()),
      Place(1011, R(1011).left, yD, wS, R(1011).bottom + dH - yD),
  };
}

std::optional<WindowPlacement> SmallDesktopFit(int desktopWidth, int desktopHeight, const Rect& capturedWindow) {
  // Either dimension alone triggers a fit: on a 1024 × 600 desktop the captured width is kept, and
  // the height becomes 0 and is then raised to 600.
  const bool narrow = desktopWidth < 900;
  const bool low = desktopHeight < 700;
  if (!narrow && !low) return std::nullopt;
  const int width = narrow ? 0 : capturedWindow.Width();
  const int height = low ? 0 : capturedWindow.Height();
  // Left and top stay as captured; std::max lifts each 0 or smaller value to the 800 × 600
  // minimum.
  return WindowPlacement{capturedWindow.left, capturedWindow.top, std::max(width, kMinWindowWidth),
                         std::max(height, kMinWindowHeight)};
}

}  // namespace jurex
