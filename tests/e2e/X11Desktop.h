#pragma once
// The test's hands and eyes on an X display without a window manager: finds the console's
// top-level windows by title, reads where they are, clicks with the XTEST pointer, and points
// a master keyboard's focus at a window.
#include <chrono>
#include <optional>
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>

struct _XDisplay;

namespace jurex::testing {

class X11Desktop {
 public:
  explicit X11Desktop(const std::string& display);
  ~X11Desktop();
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  bool Connected() const { return display_ != nullptr; }

  struct Window {
    unsigned long id = 0;
    QRect rect;  // in root coordinates
  };
  // The viewable top-level window with exactly this title (_NET_WM_NAME, else WM_NAME); under a
  // window manager, the client window inside its frame. rect is the client's.
  std::optional<Window> Find(const std::string& title) const;
  // The rectangle of the window's frame (the window manager's decorations included), in root
  // coordinates; the window's own without a window manager.
  QRect FrameOf(unsigned long window) const;
  // Polls for the window until it shows or the time is up.
  std::optional<Window> WaitFor(const std::string& title, std::chrono::milliseconds timeout) const;
  // Polls until no viewable window has this title; false when one is still there at the end.
  bool WaitGone(const std::string& title, std::chrono::milliseconds timeout) const;

  // Moves the core pointer to a point in root coordinates, and clicks a button there (1 the left,
  // 3 the right).
  void MoveTo(QPoint at);
  void Click(QPoint at, unsigned button = 1);
  // Presses and releases the left button where the pointer is, at once (no pause between).
  void ClickHere();

  // The window's class (WM_CLASS, its second string), by which docks match it to a menu entry.
  std::string ClassOf(unsigned long window) const;

  // Maps a plain window of the test's own over rect, on top of every other; returns its id.
  unsigned long Cover(QRect rect);
  void Uncover(unsigned long window);
  // Whether window upper is above window lower in the stacking order of the screen's top level.
  bool IsAbove(unsigned long upper, unsigned long lower) const;
  // Puts a top-level window on top of the others, as a window manager does for the window clicked.
  void Raise(unsigned long window);

  // Saves the whole screen as an image file (PNG by the file's suffix); false on failure.
  bool SaveScreen(const std::string& path) const;
  // What the screen shows in an area (root coordinates); a null image on failure.
  QImage Grab(const QRect& area) const;

  // The master keyboard that a slave keyboard (an XTEST keyboard) is attached to, or -1.
  int MasterOf(int slaveDevice) const;
  // Gives a master keyboard's focus to a window: its ordinary key events go there.
  void FocusKeyboard(int masterDevice, unsigned long window);

 private:
  std::string TitleOf(unsigned long window) const;

  _XDisplay* display_ = nullptr;
};

}  // namespace jurex::testing
