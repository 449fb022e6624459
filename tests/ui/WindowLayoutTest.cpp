// Layout of the main window after a resize, from the rectangles captured at start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ui/mainwindow/WindowLayout.h"

namespace jurex {
namespace {

// Template 102 in dialog units (left, top, width, height), converted as the builder does with
// the 6 × 13 base units of "MS Shell Dlg" 8: x px = x · 6 / 4, y px = y · 13 / 8, rounded.
struct DluRect {
  int id, x, y, cx, cy;
};
constexpr DluRect kTemplate102[] = {
    {1054, 7, 7, 569, 363},   {1056, 324, 202, 239, 12}, {1013, 469, 311, 39, 21}, {1002, 323, 218, 240, 86},
    {1003, 322, 337, 243, 26}, {1000, 336, 311, 39, 21}, {1001, 381, 311, 39, 21}, {1, 514, 311, 39, 21},
    {1015, 425, 311, 39, 21}, {1033, 457, 140, 39, 21}, {1006, 406, 139, 45, 10}, {1007, 406, 152, 46, 10},
    {1018, 505, 140, 28, 21}, {1012, 23, 340, 273, 21}, {1048, 43, 16, 139, 12}, {1049, 222, 16, 139, 12},
    {1050, 401, 16, 139, 12}, {1052, 42, 101, 139, 12}, {1053, 222, 101, 139, 12}, {1008, 43, 31, 139, 66},
    {1009, 222, 31, 139, 65}, {1010, 401, 31, 139, 66}, {1016, 42, 116, 139, 68}, {1014, 222, 117, 139, 68},
    {1011, 23, 202, 273, 133}, {1068, 399, 130, 142, 38},
};

int Px(int dlu, int base, int div) { return static_cast<int>(std::lround(dlu * base / static_cast<double>(div))); }

Rect ToPixels(const DluRect& r) {
  return Rect{Px(r.x, 6, 4), Px(r.y, 13, 8), Px(r.x + r.cx, 6, 4), Px(r.y + r.cy, 13, 8)};
}

LayoutRects CapturedTemplate() {
  LayoutRects layout;
  layout[LayoutRects::kClient] = Rect{0, 0, Px(583, 6, 4), Px(378, 13, 8)};
  layout[LayoutRects::kWindow] = Rect{200, 100, 200 + Px(583, 6, 4) + 8, 100 + Px(378, 13, 8) + 31};
  for (std::size_t i = 0; i < kLayoutControlIds.size(); ++i)
    for (const DluRect& r : kTemplate102)
      if (r.id == kLayoutControlIds[i]) layout[i + 2] = ToPixels(r);
  return layout;
}

std::map<int, ControlMove> ById(const LayoutMoves& moves) {
  std::map<int, ControlMove> result;
  for (const ControlMove& m : moves) result[m.id] = m;
  return result;
}

constexpr int kPanels[] = {1008, 1009, 1010, 1016, 1014};
constexpr int kButtons[] = {1003, 1000, 1, 1001, 1013, 1015};

class WindowLayoutTest : public ::testing::Test {
 protected:
  LayoutRects layout = CapturedTemplate();
  int W0 = layout.Client().right;
  int H0 = layout.Client().bottom;
};

TEST_F(WindowLayoutTest, MovesEveryCapturedControlOnceInCommitOrder) {
  const LayoutMoves moves = ComputeLayout(layout, W0, H0);
  const int expected[] = {1054, 1008, 1016, 1009, 1014, 1010, 1048, 1049, 1050, 1052, 1053, 1033, 1018,
                          1006, 1007, 1068, 1056, 1002, 1003, 1000, 1,    1001, 1013, 1015, 1012, 1011};
  ASSERT_EQ(moves.size(), std::size(expected));
  for (std::size_t i = 0; i < moves.size(); ++i) EXPECT_EQ(moves[i].id, expected[i]) << "move " << i + 1;
  // The outer frame and panel 1 keep their place; the buttons keep their size.
  auto byId = ById(moves);
  EXPECT_FALSE(byId[1054].move);
  EXPECT_FALSE(byId[1008].move);
  for (int id : kButtons) {
    EXPECT_TRUE(byId[id].move);
    EXPECT_FALSE(byId[id].size) << id;
  }
}

TEST_F(WindowLayoutTest, GrowingBy300x150) {
  const int cx = W0 + 300, cy = H0 + 150;
  auto m = ById(ComputeLayout(layout, cx, cy));
  const Rect p1 = layout.Control(1008);

  for (int id : kPanels) {
    EXPECT_EQ(m[id].width, p1.Width() + 100) << id;
    EXPECT_EQ(m[id].height, p1.Height() + 50) << id;
  }
  // Judge 2 and 5 centred: their middle is within a pixel of the client's middle.
  for (int id : {1009, 1014}) EXPECT_LE(std::abs(m[id].x + m[id].width / 2 - cx / 2), 1) << id;
  // Judge 3 keeps the right margin equal to judge 1's left margin.
  EXPECT_EQ(cx - (m[1010].x + m[1010].width), p1.left);
  EXPECT_EQ(m[1010].y, p1.top);
  // Second row under the first, with the captured gap.
  EXPECT_EQ(m[1016].y, p1.top + m[1008].height + (layout.Control(1016).top - p1.bottom));
  EXPECT_EQ(m[1014].y, m[1016].y);
  // Buttons keep their offset from the bottom-right corner.
  for (int id : kButtons) {
    EXPECT_EQ(m[id].x, layout.Control(id).left + 300) << id;
    EXPECT_EQ(m[id].y, layout.Control(id).top + 150) << id;
  }
  // The outer frame follows the client area; the history list stretches down to the same bottom.
  EXPECT_EQ(m[1054].width, layout.Control(1054).Width() + 300);
  EXPECT_EQ(m[1054].height, layout.Control(1054).Height() + 150);
  EXPECT_EQ(m[1002].y + m[1002].height, layout.Control(1002).bottom + 150);
  EXPECT_EQ(m[1011].y + m[1011].height, layout.Control(1011).bottom + 150);
  EXPECT_EQ(m[1002].x, layout.Control(1056).left + 300);
  EXPECT_EQ(m[1002].width, layout.Control(1002).Width());
  // Captions ride with their panels and keep their height.
  EXPECT_EQ(m[1049].x, m[1009].x);
  EXPECT_EQ(m[1049].height, layout.Control(1049).Height());
  EXPECT_EQ(m[1052].y - m[1016].y, layout.Control(1052).top - layout.Control(1016).top);
}

TEST_F(WindowLayoutTest, ShrinkingWidthBy100TruncatesTowardZero) {
  auto m = ById(ComputeLayout(layout, W0 - 100, H0 - 7));
  // -100 / 3 = -33 and -7 / 3 = -2 (not -34 and -3).
  EXPECT_EQ(m[1008].width, layout.Control(1008).Width() - 33);
  EXPECT_EQ(m[1008].height, layout.Control(1008).Height() - 2);
  EXPECT_EQ(m[1003].x, layout.Control(1003).left - 100);
}

TEST_F(WindowLayoutTest, CapturedSizeRestoresTemplateWithItsKnownDifferences) {
  auto m = ById(ComputeLayout(layout, W0, H0));
  const Rect p1 = layout.Control(1008);
  for (int id : kPanels) {
    EXPECT_EQ(m[id].width, p1.Width()) << id;
    EXPECT_EQ(m[id].height, p1.Height()) << id;
  }
  for (int id : kButtons) {
    EXPECT_EQ(m[id].x, layout.Control(id).left) << id;
    EXPECT_EQ(m[id].y, layout.Control(id).top) << id;
  }
  EXPECT_EQ(m[1002].x, layout.Control(1056).left);
  EXPECT_EQ(m[1011].width, layout.Control(1011).Width() + layout.Control(1056).left - layout.Control(1002).left);
  EXPECT_EQ(m[1012].width, m[1011].width);
  // Help lands where the template has it (the one-third rule).
  EXPECT_LE(std::abs(m[1033].x - layout.Control(1033).left), 2);
}

TEST_F(WindowLayoutTest, RepeatedResizingDoesNotDrift) {
  const LayoutMoves first = ComputeLayout(layout, W0 + 123, H0 + 45);
  ComputeLayout(layout, W0 - 75, H0 - 14);
  EXPECT_EQ(ComputeLayout(layout, W0 + 123, H0 + 45), first);
}

TEST(SmallDesktopFit, ShrinksOnlyWhatTheDesktopLacks) {
  const Rect window{40, 30, 40 + 883, 30 + 645};
  struct Case {
    int w, h;
    std::optional<WindowPlacement> expected;
  } cases[] = {
      {1280, 1024, std::nullopt},
      {900, 700, std::nullopt},
      {1024, 600, WindowPlacement{40, 30, 883, 600}},
      {800, 600, WindowPlacement{40, 30, 800, 600}},
      {899, 1024, WindowPlacement{40, 30, 800, 645}},
      {1024, 699, WindowPlacement{40, 30, 883, 600}},
  };
  for (const Case& c : cases) EXPECT_EQ(SmallDesktopFit(c.w, c.h, window), c.expected) << c.w << "x" << c.h;
}

TEST(LayoutRects, EmptyUntilTheWindowRectangleIsCaptured) {
  LayoutRects layout;
  EXPECT_FALSE(layout.IsCaptured());
  layout[LayoutRects::kClient] = Rect{0, 0, 875, 614};
  EXPECT_FALSE(layout.IsCaptured());
  layout[LayoutRects::kWindow] = Rect{0, 0, 880, 640};
  EXPECT_TRUE(layout.IsCaptured());
  EXPECT_TRUE(layout.Control(4242).IsNull());
}

}  // namespace
}  // namespace jurex
