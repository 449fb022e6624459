/*
 * Reads keys from every X keyboard over its own display connection and delivers each one tagged
 * with the slave device it came from. Open checks the display, XInput 2.2 and XKB before
 * constructing anything. DoRegister then selects raw key and hierarchy events on the root window,
 * starts following NumLock for each keyboard, and hooks the connection's socket to ReadEvents.
 * ReadEvents drains the queue: it updates numLock_ from XKB state notifications, reports keyboards
 * that arrive or leave, and passes kept keys to HandleKey. HandleKey translates each key with its
 * keyboard's NumLock and records it in origins_, which RawEventOf searches.
 */
#include "platform/x11/X11KeyboardSource.h"

#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>
#include <libudev.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Texts.h"
#include "platform/keymap/EvdevKeymap.h"
#include "platform/udev/InputNode.h"
#include "platform/x11/X11Keymap.h"

namespace jurex {
namespace {

// Catches the X errors of one request instead of letting Xlib's default handler end the process.
class ScopedXErrorTrap {
 public:
  // XSync first, so that errors from earlier requests reach the previous handler and are not
  // counted against this trap.
  explicit ScopedXErrorTrap(Display* display) : display_(display) {
    XSync(display_, False);
    failed_ = false;
    previous_ = XSetErrorHandler(&ScopedXErrorTrap::OnError);
  }
  ~ScopedXErrorTrap() { XSetErrorHandler(previous_); }
  // Syncs again so that the error replies to the trapped requests have arrived before failed_ is
  // read.
  bool Failed() {
    XSync(display_, False);
    return failed_;
  }

 private:
  static int OnError(Display*, XErrorEvent*) {
    failed_ = true;
    return 0;
  }
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
  // Static because the error handler is a plain function with no object to reach. Each constructor
  // clears it, so it reflects only errors since the newest trap began.
  static inline bool failed_ = false;
};

// Names of all X input devices, masters and slaves alike; devices without a name are skipped.
std::vector<std::string> InputDeviceNames(Display* display) {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    if (devices[i].name) names.emplace_back(devices[i].name);
  if (devices) XIFreeDeviceInfo(devices);
  return names;
}

}  // namespace

// rfind(prefix, 0) tests only for a prefix: "xwayland-keyboard:0" matches, but "my-xwayland-" does
// not.
bool IsXWaylandServer(bool hasXWaylandExtension, const std::vector<std::string>& inputDeviceNames) {
  if (hasXWaylandExtension) return true;
  for (const std::string& name : inputDeviceNames)
    if (name.rfind("xwayland-", 0) == 0) return true;
  return false;
}

// Every failure after XOpenDisplay closes the display before returning nullptr. On success the
// source owns the connection, and its destructor closes it.
std::unique_ptr<X11KeyboardSource> X11KeyboardSource::Open(std::string& message, const char* displayName) {
  const char* name = displayName ? displayName : std::getenv("DISPLAY");
  if (!name || !*name) {
    message = Tr("X11KeyboardSource", "X11: no X display (DISPLAY is not set).");
    return nullptr;
  }
  Display* display = XOpenDisplay(name);
  if (!display) {
    message = Arg(Tr("X11KeyboardSource", "X11: cannot open the X display %1."), {name});
    return nullptr;
  }
  int opcode = 0, event = 0, error = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) {
    XCloseDisplay(display);
    message = Arg(Tr("X11KeyboardSource", "X11: the X server of %1 has no XInput extension."), {name});
    return nullptr;
  }
  // 2.2 delivers raw events to the root window even while another client holds a grab.
  int major = 2, minor = 2;
  // The version passed in is the one this client speaks, and the server writes back its own. A
  // server answering 2.0, for example, fails the minor < 2 test.
  if (XIQueryVersion(display, &major, &minor) != Success || major < 2 || (major == 2 && minor < 2)) {
    XCloseDisplay(display);
    message = Arg(Tr("X11KeyboardSource", "X11: the X server offers XInput %1.%2, but per-keyboard input needs XInput 2.2."),
                  {std::to_string(major), std::to_string(minor)});
    return nullptr;
  }
  // Of XKB's numbers only xkbEvent, the base code of XKB events, is kept; ReadEvents compares each
  // event's type against it.
  int xkbOpcode = 0, xkbEvent = 0, xkbError = 0, xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &xkbOpcode, &xkbEvent, &xkbError, &xkbMajor, &xkbMinor)) {
    XCloseDisplay(display);
    message = Arg(Tr("X11KeyboardSource", "X11: the X server of %1 has no XKB extension."), {name});
    return nullptr;
  }

  int waylandOpcode = 0;
  const bool xwayland = IsXWaylandServer(XQueryExtension(display, "XWAYLAND", &waylandOpcode, &event, &error),
                                         InputDeviceNames(display));

  std::unique_ptr<X11KeyboardSource> source(new X11KeyboardSource(display, opcode, xkbEvent, xwayland));
  message = Arg(Tr("X11KeyboardSource", "X11: XInput 2 raw key events on display %1."), {name});
  return source;
}

X11KeyboardSource::X11KeyboardSource(_XDisplay* display, int xiOpcode, int xkbEventBase, bool xwayland)
    : display_(display), xiOpcode_(xiOpcode), xkbEventBase_(xkbEventBase), xwayland_(xwayland) {
  // Looked up once; every locked_mods test in this class masks with it.
  numLockMask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
  // The default lookup opens a new udev context for each call and releases it afterwards.
  portLookup_ = [](const std::string& node) {
    udev* context = udev_new();
    std::string port = InputPortOfNode(context, node);
    if (context) udev_unref(context);
    return port;
  };
}

X11KeyboardSource::~X11KeyboardSource() {
  // The notifier watches the connection's socket, so it goes before the connection is closed.
  notifier_.reset();
  XCloseDisplay(display_);
}

bool X11KeyboardSource::DoRegister(std::uint32_t) {
  // A second registration keeps the first selection and notifier. The flags are not used on X11.
  if (notifier_) return true;
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XISetMask(bits, XI_HierarchyChanged);
  XIEventMask mask;
  mask.deviceid = XIAllDevices;
  mask.mask_len = sizeof(bits);
  mask.mask = bits;
  ScopedXErrorTrap trap(display_);
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  if (trap.Failed()) return false;
  // NumLock following starts before the notifier exists, so keyboards present at registration
  // already have a state when their first key is read.
  FollowKeyboards();
  notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
  return true;
}

void X11KeyboardSource::ReadEvents() {
  std::vector<int> arrived;
  // Events that Xlib read while waiting for a reply are already queued and would not wake the
  // notifier again, so the queue is emptied whole.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == xkbEventBase_) {
      const auto* xkb = reinterpret_cast<const XkbEvent*>(&event);
      // The XKB device number is used as the XInput device id, the same key FollowKeyboards stores
      // under.
      if (xkb->any.xkb_type == XkbStateNotify)
        numLock_[xkb->state.device] = (xkb->state.locked_mods & numLockMask_) != 0;
      continue;
    }
    XGenericEventCookie* cookie = &event.xcookie;
    // Events from other extensions, and generic events whose data cannot be fetched, are skipped.
    if (cookie->type != GenericEvent || cookie->extension != xiOpcode_ || !XGetEventData(display_, cookie)) continue;
    int device = 0;
    unsigned keycode = 0;
    unsigned long time = 0;
    bool released = false;
    bool take = false;
    bool hierarchy = false;
    if (cookie->evtype == XI_RawKeyPress || cookie->evtype == XI_RawKeyRelease) {
      const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
      // Each key comes once from the slave device and once more through its master; the slave's
      // copy is the one kept, which also covers floating keyboards.
      take = raw->deviceid == raw->sourceid;
      device = raw->sourceid;
      keycode = static_cast<unsigned>(raw->detail);
      released = cookie->evtype == XI_RawKeyRelease;
      time = raw->time;
    } else if (cookie->evtype == XI_HierarchyChanged) {
      const auto* change = static_cast<const XIHierarchyEvent*>(cookie->data);
      for (int i = 0; i < change->num_info; ++i) {
        const XIHierarchyInfo& info = change->info[i];
        // Removing the entry lets FollowKeyboards follow a reused id afresh, since it skips ids it
        // already holds.
        if (info.flags & (XIMasterRemoved | XISlaveRemoved)) numLock_.erase(info.deviceid);
        // A disabled device is reported as removed, just like an unplugged one; when it is enabled
        // again it is reported as arrived.
        if (info.flags & (XISlaveRemoved | XIDeviceDisabled)) {
          ReportRemoved(static_cast<DeviceHandle>(info.deviceid));
        } else if ((info.flags & (XISlaveAdded | XIDeviceEnabled)) && info.enabled &&
                   IsKeyboard(info.deviceid, info.use)) {
          arrived.push_back(info.deviceid);
        }
      }
      // Any addition or enabling triggers FollowKeyboards. That runs before the arrivals below are
      // reported, so a new keyboard's NumLock is tracked by then.
      hierarchy = (change->flags & (XIMasterAdded | XISlaveAdded | XIDeviceEnabled)) != 0;
    }
    XFreeEventData(display_, cookie);
    if (hierarchy) FollowKeyboards();
    for (int id : arrived) ReportArrived(static_cast<DeviceHandle>(id), PortOf(id));
    arrived.clear();
    if (take) HandleKey(device, keycode, released, time);
  }
}

void X11KeyboardSource::HandleKey(int device, unsigned keycode, bool released, unsigned long time) {
  // Keycodes outside 8..255 have no evdev code and become kUnknownVirtualKey. Keycode 38, for
  // example, gives evdev code 30.
  const auto code = EvdevCodeOfX11Keycode(keycode);
  bool numLock = true;
  // NumLock is looked up only for keys whose meaning depends on it; other keys translate with
  // true. A keyboard not yet followed is asked directly, and its answer is not stored.
  if (code && IsNumLockDependentKey(*code)) {
    auto it = numLock_.find(device);
    numLock = it != numLock_.end() ? it->second : QueryNumLock(device);
  }
  const TranslatedKey key = code ? TranslateEvdevKey(*code, numLock) : TranslatedKey{kUnknownVirtualKey, 0};
  const KeyboardEvent event = MakeKeyEvent(static_cast<DeviceHandle>(device), key, released);
  // Recorded with the X keycode and server time before delivery, which are what RawEventOf matches
  // on.
  origins_.Add(event, keycode, static_cast<std::uint32_t>(time));
  Deliver(event);
}

std::optional<KeyboardEvent> X11KeyboardSource::RawEventOf(const OrdinaryKeyEvent& key) {
  // Before registration nothing is read, so nothing can match.
  if (!notifier_) return std::nullopt;
  // Attempt 0 reads what is queued. Attempt 1 first makes a round trip with XSync, so that a raw
  // event the server sent earlier has arrived. Any later attempt gives up.
  return origins_.Find(key, [this](int attempt) {
    if (attempt > 1) return false;
    if (attempt == 1) XSync(display_, False);
    ReadEvents();
    return true;
  });
}

void X11KeyboardSource::FollowKeyboards() {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    const XIDeviceInfo& info = devices[i];
    // Masters are followed here too, although IsKeyboard reports only slaves.
    const bool keyboard = info.use == XIMasterKeyboard || info.use == XISlaveKeyboard || info.use == XIFloatingSlave;
    // Skipping followed ids lets repeated calls add only new keyboards and select their XKB events
    // once.
    if (!keyboard || !info.enabled || numLock_.count(info.deviceid)) continue;
    ScopedXErrorTrap trap(display_);
    // Only StateNotify events in which locked modifiers change are asked for.
    XkbSelectEventDetails(display_, static_cast<unsigned>(info.deviceid), XkbStateNotify, XkbModifierLockMask,
                          XkbModifierLockMask);
    XkbStateRec state{};
    const Status status = XkbGetState(display_, static_cast<unsigned>(info.deviceid), &state);
    // Floating pointers have no keyboard state; they are simply not followed.
    if (!trap.Failed() && status == Success) numLock_[info.deviceid] = (state.locked_mods & numLockMask_) != 0;
  }
  if (devices) XIFreeDeviceInfo(devices);
}

// Falls back to the core keyboard when the device's own state cannot be read, and returns false if
// that fails too.
bool X11KeyboardSource::QueryNumLock(int device) {
  XkbStateRec state{};
  Status status = BadImplementation;
  {
    ScopedXErrorTrap trap(display_);
    status = XkbGetState(display_, static_cast<unsigned>(device), &state);
    if (trap.Failed()) status = BadImplementation;
  }
  if (status != Success) status = XkbGetState(display_, XkbUseCoreKbd, &state);
  return status == Success && (state.locked_mods & numLockMask_) != 0;
}

// Reports the same kind of device as ReadEvents does on arrival: enabled slave keyboards, and
// floating slaves that have keys.
void X11KeyboardSource::AnnouncePresentDevices() {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display_, XIAllDevices, &count);
  std::vector<int> keyboards;
  for (int i = 0; i < count; ++i)
    if (devices[i].enabled && IsKeyboard(devices[i].deviceid, devices[i].use)) keyboards.push_back(devices[i].deviceid);
  if (devices) XIFreeDeviceInfo(devices);
  for (int id : keyboards) ReportArrived(static_cast<DeviceHandle>(id), PortOf(id));
}

bool X11KeyboardSource::IsKeyboard(int device, int use) {
  // Keys are taken from slave devices only (see ReadEvents); a floating slave counts when it has keys.
  if (use == XISlaveKeyboard) return true;
  // Masters and pointers are rejected. A floating slave is asked for its classes, and a query
  // error, such as the device being gone, counts as no keys.
  if (use != XIFloatingSlave) return false;
  int count = 0;
  bool keys = false;
  ScopedXErrorTrap trap(display_);
  if (XIDeviceInfo* info = XIQueryDevice(display_, device, &count)) {
    for (int c = 0; c < info->num_classes && !keys; ++c) keys = info->classes[c]->type == XIKeyClass;
    XIFreeDeviceInfo(info);
  }
  return !trap.Failed() && keys;
}

std::string X11KeyboardSource::PortOf(int device) {
  // With only_if_exists True the atom is not created; if no device has ever set the property,
  // there is no port.
  const Atom nodeProperty = XInternAtom(display_, "Device Node", True);
  if (nodeProperty == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string node;
  {
    // The device may be gone again already.
    ScopedXErrorTrap trap(display_);
    // Reads up to 1024 units without deleting the property; only an 8-bit STRING is accepted.
    const Status status = XIGetProperty(display_, device, nodeProperty, 0, 1024, False, XA_STRING, &type, &format,
                                        &items, &after, &data);
    if (!trap.Failed() && status == Success && type == XA_STRING && format == 8 && data)
      node.assign(reinterpret_cast<const char*>(data), items);
  }
  // With "/dev/input/event5" counted as 18 items including its NUL, strlen trims the node to 17
  // characters.
  node.resize(std::strlen(node.c_str()));  // some servers count a closing NUL
  if (data) XFree(data);
  // An empty node or a cleared lookup gives an empty port.
  return node.empty() || !portLookup_ ? std::string() : portLookup_(node);
}

}  // namespace jurex
