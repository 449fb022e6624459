// The X11 source against a real X server: Xvfb with extra XTEST keyboards, typed on one by one.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/keymap/VirtualKeyNames.h"
#include "platform/x11/X11KeyboardSource.h"
#include "tests/support/QtTestApp.h"
#include "tests/platform/xvfb/XTestKeyboards.h"
#include "tests/platform/xvfb/XvfbServer.h"

namespace jurex {
namespace {

using testing::XTestKeyboards;
using testing::XvfbServer;

class X11KeyboardSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::QtTestApp();
    server_ = new XvfbServer();
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Error();
    keyboards_ = std::make_unique<XTestKeyboards>(server_->Display());
    ASSERT_TRUE(keyboards_->Connected());
    std::string message;
    source_ = X11KeyboardSource::Open(message, server_->Display().c_str());
    ASSERT_TRUE(source_) << message;
    source_->SetSink([this](const KeyboardEvent& e) { events_.push_back(e); });
    source_->SetDeviceSink([this](const KeyboardDeviceChange& c) { changes_.push_back(c); });
    source_->SetPortLookup([](const std::string& node) { return node == kNode ? kPort : std::string(); });
    ASSERT_TRUE(source_->Register(kRidevNoLegacy));
  }

  std::vector<KeyboardDeviceChange> TakeChanges() {
    Take(0);
    std::vector<KeyboardDeviceChange> taken;
    taken.swap(changes_);
    return taken;
  }

  static constexpr const char* kNode = "/dev/input/event7";
  static constexpr const char* kPort = "pci-0000:00:14.0-usb-0:3:1.0";

  // Reads until count events have come (or 5 s have passed), then a little longer to catch extras.
  std::vector<KeyboardEvent> Take(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (events_.size() < count && std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      source_->ReadEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      source_->ReadEvents();
    }
    std::vector<KeyboardEvent> taken;
    taken.swap(events_);
    return taken;
  }

  // A new master keyboard of its own; its XTEST slave's id. The source is given the chance to see the
  // new device before anything is typed on it, as a running program would.
  int AddKeyboard() {
    const int id = keyboards_->Add("keypad" + std::to_string(++keyboardCount_));
    EXPECT_GT(id, 0);
    Take(0);
    return id;
  }

  static inline XvfbServer* server_ = nullptr;
  static inline int keyboardCount_ = 0;
  std::unique_ptr<XTestKeyboards> keyboards_;
  std::unique_ptr<X11KeyboardSource> source_;
  std::vector<KeyboardEvent> events_;
  std::vector<KeyboardDeviceChange> changes_;
};

struct KeyCase {
  std::uint16_t code;
  std::uint16_t vkey;
  std::uint16_t flags;  // of the press; the release adds kRiKeyBreak
};

TEST_F(X11KeyboardSourceTest, EachKeyboardIsItsOwnDeviceAndKeysCarryTheirVirtualKeyAndFlags) {
  const int a = AddKeyboard();
  const int b = AddKeyboard();
  const int core = keyboards_->CoreKeyboard();
  ASSERT_GT(core, 0);
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_NUMLOCK));  // Xvfb starts with NumLock off
  ASSERT_EQ(Take(2).size(), 2u);

  const KeyCase cases[] = {
      {KEY_KP7, kVkNumpad0 + 7, 0},      {KEY_KPDOT, kVkDecimal, 0},     {KEY_KPMINUS, kVkSubtract, 0},
      {KEY_KPENTER, kVkReturn, kRiKeyE0}, {KEY_KPSLASH, kVkDivide, kRiKeyE0}, {KEY_ENTER, kVkReturn, 0},
      {KEY_SPACE, kVkSpace, 0},          {KEY_BACKSPACE, kVkBack, 0},     {KEY_INSERT, kVkInsert, kRiKeyE0},
      {KEY_DELETE, kVkDelete, kRiKeyE0}, {KEY_RIGHTCTRL, kVkControl, kRiKeyE0}, {KEY_LEFTCTRL, kVkControl, 0},
      {KEY_RIGHTALT, kVkMenu, kRiKeyE0}, {KEY_5, '5', 0},               {KEY_DOT, kVkOemPeriod, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.code);
    keyboards_->Tap(a, XTestKeyboards::Keycode(c.code));
    const std::vector<KeyboardEvent> expected{
        {kRimTypeKeyboard, static_cast<DeviceHandle>(a), c.flags, c.vkey},
        {kRimTypeKeyboard, static_cast<DeviceHandle>(a), static_cast<std::uint16_t>(c.flags | kRiKeyBreak), c.vkey}};
    EXPECT_EQ(Take(2), expected);
  }

  // The same key on three keyboards: three devices, each event once (not again through its master).
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_SPACE));
  keyboards_->Tap(b, XTestKeyboards::Keycode(KEY_SPACE));
  keyboards_->CoreKey(XTestKeyboards::Keycode(KEY_SPACE), true);
  keyboards_->CoreKey(XTestKeyboards::Keycode(KEY_SPACE), false);
  const std::vector<KeyboardEvent> got = Take(6);
  ASSERT_EQ(got.size(), 6u);
  const DeviceHandle devices[] = {static_cast<DeviceHandle>(a), static_cast<DeviceHandle>(b),
                                  static_cast<DeviceHandle>(core)};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(got[i].device, devices[i / 2]);
    EXPECT_EQ(got[i].vkey, kVkSpace);
    EXPECT_EQ(got[i].flags, i % 2 ? kRiKeyBreak : kRiKeyMake);
  }
  EXPECT_NE(devices[0], devices[1]);
  EXPECT_NE(devices[1], devices[2]);
  EXPECT_NE(devices[0], devices[2]);
}

TEST_F(X11KeyboardSourceTest, KeypadKeysFollowTheNumLockStateTheyWereTypedIn) {
  const int a = AddKeyboard();
  const int b = AddKeyboard();
  // Typed in one go and read afterwards: each key must still get the state of its own moment.
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_KP1));
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_NUMLOCK));
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_KP1));
  keyboards_->Tap(b, XTestKeyboards::Keycode(KEY_KP1));  // b's master still has NumLock off
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_NUMLOCK));
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_KP0));
  const auto A = static_cast<DeviceHandle>(a);
  const auto B = static_cast<DeviceHandle>(b);
  const std::vector<KeyboardEvent> expected{
      {kRimTypeKeyboard, A, kRiKeyMake, kVkEnd},      {kRimTypeKeyboard, A, kRiKeyBreak, kVkEnd},
      {kRimTypeKeyboard, A, kRiKeyMake, kVkNumLock},  {kRimTypeKeyboard, A, kRiKeyBreak, kVkNumLock},
      {kRimTypeKeyboard, A, kRiKeyMake, kVkNumpad0 + 1}, {kRimTypeKeyboard, A, kRiKeyBreak, kVkNumpad0 + 1},
      {kRimTypeKeyboard, B, kRiKeyMake, kVkEnd},      {kRimTypeKeyboard, B, kRiKeyBreak, kVkEnd},
      {kRimTypeKeyboard, A, kRiKeyMake, kVkNumLock},  {kRimTypeKeyboard, A, kRiKeyBreak, kVkNumLock},
      {kRimTypeKeyboard, A, kRiKeyMake, kVkInsert},   {kRimTypeKeyboard, A, kRiKeyBreak, kVkInsert},
  };
  EXPECT_EQ(Take(expected.size()), expected);
}

TEST_F(X11KeyboardSourceTest, RegistrationAnnouncesTheKeyboardsThere) {
  // The core XTEST keyboard at least; keyboards of earlier tests too, each once and without a port.
  const std::vector<KeyboardDeviceChange> present = changes_;
  const auto core = static_cast<DeviceHandle>(keyboards_->CoreKeyboard());
  EXPECT_EQ(std::count(present.begin(), present.end(), DeviceArrived(core)), 1) << present.size();
  for (const KeyboardDeviceChange& c : present) EXPECT_EQ(c.kind, DeviceChangeKind::kArrived);
}

TEST_F(X11KeyboardSourceTest, KeyboardsPluggedInAndOutAreReportedAndIdsAreHandedOutAgain) {
  TakeChanges();
  const int a = AddKeyboard();
  EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{DeviceArrived(static_cast<DeviceHandle>(a))});
  keyboards_->Remove(a);
  EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{DeviceRemoved(static_cast<DeviceHandle>(a))});
  // The next keyboard gets the freed id: a new arrival, whose keys come with that id.
  const int b = AddKeyboard();
  EXPECT_EQ(b, a);
  EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{DeviceArrived(static_cast<DeviceHandle>(b))});
  keyboards_->Tap(b, XTestKeyboards::Keycode(KEY_A));
  EXPECT_EQ(Take(2).at(0).device, static_cast<DeviceHandle>(b));
}

TEST_F(X11KeyboardSourceTest, TheDeviceNodePropertyGivesThePort) {
  // XTEST keyboards have no device node (so they arrive without a port); one is given here. The
  // server refuses to disable XTEST devices, so the port is asked for directly, as an arrival does.
  const int a = AddKeyboard();
  EXPECT_EQ(source_->PortOf(a), "");
  keyboards_->SetStringProperty(a, "Device Node", kNode);
  EXPECT_EQ(source_->PortOf(a), kPort);
  keyboards_->SetStringProperty(a, "Device Node", "/dev/input/event8");
  EXPECT_EQ(source_->PortOf(a), "");  // a node that udev does not know
  EXPECT_EQ(source_->PortOf(4711), "");  // no such device
}

TEST_F(X11KeyboardSourceTest, NumLockSwitchedWithoutAKeyIsFollowed) {
  const int a = AddKeyboard();
  const auto A = static_cast<DeviceHandle>(a);
  keyboards_->SetNumLock(a, true);
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_KP1));
  keyboards_->SetNumLock(a, false);
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_KP1));
  const std::vector<KeyboardEvent> expected{
      {kRimTypeKeyboard, A, kRiKeyMake, kVkNumpad0 + 1}, {kRimTypeKeyboard, A, kRiKeyBreak, kVkNumpad0 + 1},
      {kRimTypeKeyboard, A, kRiKeyMake, kVkEnd},         {kRimTypeKeyboard, A, kRiKeyBreak, kVkEnd}};
  EXPECT_EQ(Take(expected.size()), expected);
}

TEST_F(X11KeyboardSourceTest, NothingIsDeliveredBeforeRegistration) {
  std::string message;
  auto idle = X11KeyboardSource::Open(message, server_->Display().c_str());
  ASSERT_TRUE(idle) << message;
  EXPECT_FALSE(idle->IsXWayland());
  std::vector<KeyboardEvent> seen;
  idle->SetSink([&](const KeyboardEvent& e) { seen.push_back(e); });
  const int a = AddKeyboard();
  keyboards_->Tap(a, XTestKeyboards::Keycode(KEY_A));
  ASSERT_EQ(Take(2).size(), 2u);  // the registered source saw it
  idle->ReadEvents();
  EXPECT_TRUE(seen.empty());
}

// A Wayland session's variable beside a real X server (here Xvfb) does not make it XWayland.
TEST_F(X11KeyboardSourceTest, WaylandDisplaySetBesideARealXServerIsNotXWayland) {
  const char* old = std::getenv("WAYLAND_DISPLAY");
  const std::string saved = old ? old : "";
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  std::string message;
  auto source = X11KeyboardSource::Open(message, server_->Display().c_str());
  if (old) {
    setenv("WAYLAND_DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("WAYLAND_DISPLAY");
  }
  ASSERT_TRUE(source) << message;
  EXPECT_FALSE(source->IsXWayland());
}

TEST(X11XWaylandServer, ToldByItsExtensionOrItsInputDevices) {
  struct Case {
    const char* name;
    bool extension;
    std::vector<std::string> devices;
    bool xwayland;
  };
  const Case cases[] = {
      {"Xvfb", false, {"Virtual core pointer", "Virtual core keyboard", "Virtual core XTEST pointer",
                       "Virtual core XTEST keyboard"}, false},
      {"Xorg with keypads", false, {"Virtual core keyboard", "Logitech USB Keyboard", "  Numeric Keypad"}, false},
      {"Xwayland's devices", false, {"Virtual core pointer", "xwayland-pointer:13", "xwayland-relative-pointer:13",
                                     "xwayland-keyboard:13"}, true},
      {"Xwayland's extension", true, {"Virtual core keyboard"}, true},
      {"a keyboard named like it, not at the start", false, {"my xwayland-keyboard"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsXWaylandServer(c.extension, c.devices), c.xwayland) << c.name;
}

TEST(X11KeyboardSourceOpen, ReportsAMissingDisplay) {
  std::string message;
  EXPECT_FALSE(X11KeyboardSource::Open(message, ":4711"));
  EXPECT_NE(message.find(":4711"), std::string::npos) << message;
}

}  // namespace
}  // namespace jurex
