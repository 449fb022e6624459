/*
 * Gives a test one Xlib connection to a display (opened by OpenXInputDisplay) for finding windows,
 * reading where they are, faking input and taking screenshots. Window lookup walks down from the
 * root, matching titles from _NET_WM_NAME or WM_NAME, so it also finds client windows that a
 * window manager has reparented into frames. FrameOf climbs from such a client back up to the
 * root's child. Fake input goes through XTEST, and each request is followed by XSync so the server
 * has handled it before the next query. Find, ClassOf, SaveScreen, Grab and MasterOf return empty
 * results without a connection; the other methods expect Connected() to be true.
 */
#include "tests/e2e/X11Desktop.h"

#include <functional>

// Qt before Xlib: Xlib's macros (Status, None, ...) break Qt's headers.
#include <QImage>
#include <QString>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <thread>

#include "tests/platform/xvfb/XInputDisplay.h"

namespace jurex::testing {
namespace {

// Gives the clients 40 ms to react to one synthetic pointer event before the next request.
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

}  // namespace

namespace {

// A window looked at may be gone by the time it is asked about (a window manager's frames come and
// go): the request fails, and the search goes on instead of Xlib ending the process.
int IgnoreGoneWindows(Display*, XErrorEvent*) { return 0; }

}  // namespace

X11Desktop::X11Desktop(const std::string& display) : display_(OpenXInputDisplay(display)) {
  // The handler is process-wide and returns 0 for every X error on any connection, so a request
  // about a window that has vanished just fails.
  XSetErrorHandler(IgnoreGoneWindows);
}

X11Desktop::~X11Desktop() {
  if (display_) XCloseDisplay(display_);
}

std::string X11Desktop::TitleOf(unsigned long window) const {
  const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // Reads up to 1024 32-bit units of _NET_WM_NAME, asking for type UTF8_STRING. A window without
  // that property, or with another type, falls back to WM_NAME through XFetchName.
  if (XGetWindowProperty(display_, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data && type == utf8) {
    // UTF8_STRING comes as 8-bit items, so count is a byte count and the title needs no
    // terminator.
    title.assign(reinterpret_cast<const char*>(data), count);
  } else {
    char* name = nullptr;
    if (XFetchName(display_, window, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  if (data) XFree(data);
  return title;
}

std::optional<X11Desktop::Window> X11Desktop::Find(const std::string& title) const {
  if (!display_) return std::nullopt;
  // Makes sure this connection's earlier requests (clicks, raises, covers) have been processed
  // before the tree is read.
  XSync(display_, False);
  const ::Window root = DefaultRootWindow(display_);
  std::optional<Window> found;
  // The top-level windows, and under a window manager the clients inside their frames.
  const std::function<void(::Window, int)> search = [&](::Window parent, int depth) {
    ::Window rootReturn = 0, parentReturn = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &rootReturn, &parentReturn, &children, &count)) return;
    // The last child is the top of the stack: prefer the window on top when titles repeat.
    for (unsigned i = count; i-- > 0 && !found;) {
      XWindowAttributes attributes;
      // Windows that are not viewable, or whose attributes can no longer be read, are neither
      // compared nor searched below.
      if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable) continue;
      if (TitleOf(children[i]) == title) {
        int x = 0, y = 0;
        ::Window child = 0;
        // attributes.x/y are relative to the parent (a frame under a window manager), so the
        // origin is translated into root coordinates. The size excludes the border.
        XTranslateCoordinates(display_, children[i], root, 0, 0, &x, &y, &child);
        found = Window{children[i], QRect(x, y, attributes.width, attributes.height)};
      } else if (depth < 2) {
        // The search reaches three levels below the root at most. The root's children list their
        // children at depth 1, and those list theirs at depth 2 without recursing further.
        search(children[i], depth + 1);
      }
    }
    if (children) XFree(children);
  };
  search(root, 0);
  return found;
}

std::string X11Desktop::ClassOf(unsigned long window) const {
  if (!display_) return {};
  XClassHint hint{};
  if (!XGetClassHint(display_, window, &hint)) return {};
  std::string result = hint.res_class ? hint.res_class : "";
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return result;
}

QRect X11Desktop::FrameOf(unsigned long window) const {
  // The ancestor just below the root is the frame.
  const ::Window root = DefaultRootWindow(display_);
  ::Window top = window;
  // Stops at the root's child. Without a window manager that is the window itself. If XQueryTree
  // fails, the last ancestor reached is used.
  for (;;) {
    ::Window rootReturn = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, top, &rootReturn, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    top = parent;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, top, &attributes)) return {};
  // For a root child, x/y are already root coordinates. The border counts on both sides: a frame
  // at 10,20 of 300x200 with border 1 gives 10,20 302x202.
  return QRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
               attributes.height + 2 * attributes.border_width);
}

std::optional<X11Desktop::Window> X11Desktop::WaitFor(const std::string& title,
                                                      std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Find runs before the deadline check, so a zero timeout still looks exactly once. After that it
  // polls every 50 ms.
  for (;;) {
    if (auto window = Find(title)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool X11Desktop::WaitGone(const std::string& title, std::chrono::milliseconds timeout) const {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Returns true at once when no such window is there; otherwise it rechecks every 50 ms until the
  // deadline.
  while (Find(title)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

void X11Desktop::MoveTo(QPoint at) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), at.x(), at.y(), CurrentTime);
  XSync(display_, False);
  Pause();
}

void X11Desktop::Click(QPoint at, unsigned button) {
  MoveTo(at);
  // Press, pause, release, pause, so the client sees a separate press and release.
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XSync(display_, False);
  Pause();
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
  Pause();
}

void X11Desktop::ClickHere() {
  // Neither moves the pointer nor pauses: both events reach the server back to back.
  XTestFakeButtonEvent(display_, Button1, True, CurrentTime);
  XTestFakeButtonEvent(display_, Button1, False, CurrentTime);
  XSync(display_, False);
}

unsigned long X11Desktop::Cover(QRect rect) {
  const ::Window root = DefaultRootWindow(display_);
  const ::Window cover = XCreateSimpleWindow(display_, root, rect.x(), rect.y(), static_cast<unsigned>(rect.width()),
                                             static_cast<unsigned>(rect.height()), 0, 0, 0x404040);
  XMapRaised(display_, cover);
  XSync(display_, False);
  return cover;
}

void X11Desktop::Uncover(unsigned long window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

bool X11Desktop::IsAbove(unsigned long upper, unsigned long lower) const {
  const ::Window root = DefaultRootWindow(display_);
  ::Window rootReturn = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  XSync(display_, False);
  // The root's children come in stacking order, bottom first. An id that is not a direct child of
  // the root, such as a client inside a frame, is not found, and the result is false.
  if (!XQueryTree(display_, root, &rootReturn, &parent, &children, &count)) return false;
  // Bottom of the stack first.
  int upperAt = -1, lowerAt = -1;
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == upper) upperAt = static_cast<int>(i);
    if (children[i] == lower) lowerAt = static_cast<int>(i);
  }
  if (children) XFree(children);
  return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

void X11Desktop::Raise(unsigned long window) {
  XRaiseWindow(display_, window);
  XSync(display_, False);
}

bool X11Desktop::SaveScreen(const std::string& path) const {
  if (!display_) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, DefaultRootWindow(display_), &attributes)) return false;
  // The root window's size is the whole screen.
  const QImage image = Grab(QRect(0, 0, attributes.width, attributes.height));
  return !image.isNull() && image.save(QString::fromStdString(path));
}

QImage X11Desktop::Grab(const QRect& area) const {
  if (!display_ || area.isEmpty()) return {};
  XImage* shot = XGetImage(display_, DefaultRootWindow(display_), area.x(), area.y(),
                           static_cast<unsigned>(area.width()), static_cast<unsigned>(area.height()), AllPlanes,
                           ZPixmap);
  if (!shot) return {};
  QImage image(area.size(), QImage::Format_RGB32);
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      // Takes the pixel's low 24 bits as 0xRRGGBB and forces full alpha. This holds for a 24-bit
      // visual with red in the high byte; for example, pixel 0x00FF8000 becomes 0xFFFF8000.
      image.setPixel(x, y, static_cast<QRgb>(0xFF000000u | (pixel & 0xFFFFFFu)));
    }
  XDestroyImage(shot);
  return image;
}

int X11Desktop::MasterOf(int slaveDevice) const {
  if (!display_) return -1;
  int count = 0;
  XIDeviceInfo* info = XIQueryDevice(display_, slaveDevice, &count);
  // Gives -1 unless the query returns exactly one device and that device is a slave keyboard.
  // attachment is the id of its master.
  const int master = info && count == 1 && info->use == XISlaveKeyboard ? info->attachment : -1;
  if (info) XIFreeDeviceInfo(info);
  return master;
}

void X11Desktop::FocusKeyboard(int masterDevice, unsigned long window) {
  // XI2 focus is per master device, so only this master's key events are sent to the window.
  XISetFocus(display_, masterDevice, window, CurrentTime);
  XSync(display_, False);
}

}  // namespace jurex::testing
