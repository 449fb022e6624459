#pragma once
// Geometry of the main window that does not need a window: the 28 rectangles captured after
// start-up, the control moves that follow a new client size, and the fit to a small desktop.
// All rules work from the captured rectangles, never from the controls' current positions, so
// repeated resizing does not drift.
#include <array>
#include <cstddef>
#include <optional>

namespace jurex {

// A rectangle by its four sides, as the platform's RECT: right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // All four sides 0: not captured yet.
  bool IsNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr std::size_t kLayoutControlCount = 26;
constexpr std::size_t kLayoutRectCount = kLayoutControlCount + 2;

// Controls whose rectangles are captured, in capture order (slots 2 to 27 of LayoutRects).
constexpr std::array<int, kLayoutControlCount> kLayoutControlIds = {
    1054, 1056, 1013, 1002, 1003, 1000, 1001, 1, 1015, 1033, 1006, 1007, 1018,
    1012, 1048, 1049, 1050, 1052, 1053, 1008, 1009, 1010, 1016, 1014, 1011, 1068};

// Slot 0: the client rectangle; slot 1: the window rectangle in screen coordinates; then the
// control rectangles in client coordinates, in the order of kLayoutControlIds.
class LayoutRects {
 public:
  static constexpr std::size_t kClient = 0;
  static constexpr std::size_t kWindow = 1;

  Rect& operator[](std::size_t slot) { return rects_[slot]; }
  const Rect& operator[](std::size_t slot) const { return rects_[slot]; }

  const Rect& Client() const { return rects_[kClient]; }
  const Rect& Window() const { return rects_[kWindow]; }
  bool IsCaptured() const { return !rects_[kWindow].IsNull(); }
  // The captured rectangle of a control of kLayoutControlIds; a null rectangle for other ids.
  const Rect& Control(int id) const;
  void Clear() { rects_ = {}; }

 private:
  std::array<Rect, kLayoutRectCount> rects_{};
};

// One deferred move: a control's new left, top, width and height. When move is false the
// control keeps its position (the values are its captured ones); when size is false it keeps
// its size.
struct ControlMove {
  int id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool move = true;
  bool size = true;
  friend bool operator==(const ControlMove&, const ControlMove&) = default;
};

using LayoutMoves = std::array<ControlMove, kLayoutControlCount>;

// Integer division truncating toward zero (-7 / 3 = -2), as C++ '/' does on int.
constexpr int DivTrunc(int a, int b) { return a / b; }

// The 26 moves, in commit order, for a new client size cx × cy. The layout must be captured.
LayoutMoves ComputeLayout(const LayoutRects& layout, int cx, int cy);

// Window placement wanted on a small desktop: left and top as captured; width and height are
// the captured ones or 0 ("as small as allowed"), then raised to the minimum window size.
struct WindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

constexpr int kMinWindowWidth = 800;
constexpr int kMinWindowHeight = 600;

// The placement for a desktop of desktopWidth × desktopHeight (its right and bottom edges), or
// nothing when the window is not to be moved (desktop at least 900 × 700).
std::optional<WindowPlacement> SmallDesktopFit(int desktopWidth, int desktopHeight, const Rect& capturedWindow);

}  // namespace jurex
