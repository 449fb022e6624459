// The X11 source against a real X server: Xvfb with extra XTEST keyboards, typed on one by one.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QCoreApplication>

#include <chrono>
#include <memory>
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
    ASSERT_TRUE(source_->Register(kRidevNoLegacy));
  }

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

TEST(X11KeyboardSourceOpen, ReportsAMissingDisplay) {
  std::string message;
  EXPECT_FALSE(X11KeyboardSource::Open(message, ":4711"));
  EXPECT_NE(message.find(":4711"), std::string::npos) << message;
}

}  // namespace
}  // namespace jurex
