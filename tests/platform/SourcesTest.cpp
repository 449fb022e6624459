// On-screen keypads, the legacy key filter and the choice of source (offscreen Qt).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <set>
#include <vector>

#include "platform/KeyboardSources.h"
#include "platform/LegacyKeyFilter.h"
#include "platform/keymap/VirtualKeyNames.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "platform/onscreen/OnScreenKeys.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/support/ScriptedPrompts.h"

namespace jurex {
namespace {

// Makes the application before the fixture's widgets.
class WithQtApp : public ::testing::Test {
 protected:
  // As a base class, its constructor runs before any member of a derived fixture is built. Widgets
  // such as the on-screen source's window therefore always find a QApplication.
  WithQtApp() { testing::QtTestApp(); }
};

// Fixture for the on-screen source: both sinks collect into vectors, and every test starts after a
// no-legacy registration.
class OnScreenKeypadsTest : public WithQtApp {
 protected:
  void SetUp() override {
    source_.SetSink([this](const KeyboardEvent& e) { events_.push_back(e); });
    source_.SetDeviceSink([this](const KeyboardDeviceChange& c) { changes_.push_back(c); });
    // Registering here shows the window and fills changes_ with the arrival of every pad, which
    // later tests check or discard.
    ASSERT_TRUE(source_.Register(kRidevNoLegacy));
  }
  // Swapping empties changes_, so each call returns only the changes made since the previous one.
  std::vector<KeyboardDeviceChange> TakeChanges() {
    std::vector<KeyboardDeviceChange> taken;
    taken.swap(changes_);
    return taken;
  }
  // Returns just the events this one click produced. A missing button fails the expectation and
  // gives an empty list, so the caller's comparison fails too.
  std::vector<KeyboardEvent> Click(int keypad, const char* key) {
    QAbstractButton* button = source_.Button(keypad, key);
    EXPECT_NE(button, nullptr) << keypad << " " << key;
    if (!button) return {};
    QTest::mouseClick(button, Qt::LeftButton);
    std::vector<KeyboardEvent> taken;
    taken.swap(events_);
    return taken;
  }
  // A real key gives a press, then a release with the break flag added, both from the same device
  // with the same vkey. Enter on a keypad gives flags E0, then E0|Break.
  static std::vector<KeyboardEvent> PressRelease(DeviceHandle device, std::uint16_t vkey, std::uint16_t flags = 0) {
    return {{kRimTypeKeyboard, device, flags, vkey},
            {kRimTypeKeyboard, device, static_cast<std::uint16_t>(flags | kRiKeyBreak), vkey}};
  }

  OnScreenKeyboardSource source_;
  std::vector<KeyboardEvent> events_;
  std::vector<KeyboardDeviceChange> changes_;
};

TEST_F(OnScreenKeypadsTest, ShowsItsWindowWhenRegistered) { EXPECT_TRUE(source_.Window()->isVisible()); }

TEST_F(OnScreenKeypadsTest, ButtonsSendTheKeysOfARealKeypad) {
  const DeviceHandle pad = source_.KeypadDevice(2);
  struct Case {
    const char* key;
    std::uint16_t vkey;
    std::uint16_t flags;
  } cases[] = {{"7", kVkNumpad7, 0},       {"0", kVkNumpad0, 0},        {"decimal", kVkDecimal, 0},
               {"enter", kVkReturn, kRiKeyE0}, {"divide", kVkDivide, kRiKeyE0}, {"subtract", kVkSubtract, 0},
               {"back", kVkBack, 0}};
  // Enter and divide carry E0 because on a physical keypad they are extended keys. The digits,
  // decimal, subtract and back do not.
  for (const Case& c : cases) EXPECT_EQ(Click(2, c.key), PressRelease(pad, c.vkey, c.flags)) << c.key;

  // Index 0 is the operator keyboard, whose device is asked for separately from the keypads.
  const DeviceHandle op = source_.OperatorDevice();
  EXPECT_EQ(Click(0, "space"), PressRelease(op, kVkSpace));
  EXPECT_EQ(Click(0, "enter"), PressRelease(op, kVkReturn));
  // An ordinary digit key sends the character code '5' as its vkey, not a numpad code.
  EXPECT_EQ(Click(0, "5"), PressRelease(op, '5'));
  // Insert and Delete on the operator keyboard are the extended keys, so they carry E0.
  EXPECT_EQ(Click(0, "insert"), PressRelease(op, kVkInsert, kRiKeyE0));
  EXPECT_EQ(Click(0, "delete"), PressRelease(op, kVkDelete, kRiKeyE0));
}

TEST_F(OnScreenKeypadsTest, EachKeypadAndTheOperatorKeyboardIsItsOwnDevice) {
  std::set<DeviceHandle> devices;
  // The loop is inclusive because index 0 is the operator keyboard. Six distinct handles show that
  // no two pads share a device.
  for (int keypad = 0; keypad <= OnScreenKeyboardSource::kMaxKeypads; ++keypad) {
    const auto events = Click(keypad, "1");
    ASSERT_EQ(events.size(), 2u);
    // kNoDevice never appears on a posted event.
    EXPECT_NE(events[0].device, kNoDevice);
    devices.insert(events[0].device);
  }
  EXPECT_EQ(devices.size(), 6u);
}

TEST_F(OnScreenKeypadsTest, NumLockOffTurnsOneKeypadsDigitsIntoNavigationKeys) {
  const auto numLock = Click(1, kNumLockKeyName);
  // NumLock itself is posted as a key from that keypad, as on real hardware.
  EXPECT_EQ(numLock, PressRelease(source_.KeypadDevice(1), kVkNumLock));
  EXPECT_FALSE(source_.NumLock(1));
  // With NumLock off, the keypad sends its navigation keys: 1 gives End, 0 gives Insert and
  // decimal gives Delete. Enter is unaffected.
  EXPECT_EQ(Click(1, "1"), PressRelease(source_.KeypadDevice(1), kVkEnd));
  EXPECT_EQ(Click(1, "0"), PressRelease(source_.KeypadDevice(1), kVkInsert));
  EXPECT_EQ(Click(1, "decimal"), PressRelease(source_.KeypadDevice(1), kVkDelete));
  EXPECT_EQ(Click(1, "enter"), PressRelease(source_.KeypadDevice(1), kVkReturn, kRiKeyE0));
  EXPECT_EQ(Click(3, "1"), PressRelease(source_.KeypadDevice(3), kVkNumpad1));  // others unchanged
  // A second NumLock click turns it back on, and the digit codes return.
  Click(1, kNumLockKeyName);
  EXPECT_EQ(Click(1, "1"), PressRelease(source_.KeypadDevice(1), kVkNumpad1));
}

// With three judges, keypads 1 to 3 remain and 4 has no button. The operator keyboard at index 0
// is kept whatever the count.
TEST_F(OnScreenKeypadsTest, ShowsOneKeypadPerJudgeInUse) {
  source_.ShowKeypadsForJudges(3);
  EXPECT_EQ(source_.KeypadCount(), 3);
  EXPECT_NE(source_.Button(3, "1"), nullptr);
  EXPECT_EQ(source_.Button(4, "1"), nullptr);
  EXPECT_NE(source_.Button(0, "space"), nullptr);
  EXPECT_EQ(Click(3, "9"), PressRelease(source_.KeypadDevice(3), kVkNumpad9));
  // Growing back to five rebuilds keypad 5's buttons.
  source_.ShowKeypadsForJudges(5);
  EXPECT_NE(source_.Button(5, "1"), nullptr);
}

TEST_F(OnScreenKeypadsTest, FiveKeypadsAndTheOperatorFitAcrossA1280PixelScreen) {
  source_.ShowKeypadsForJudges(5);
  // adjustSize shrinks the window to its widgets' preferred size, so the check measures the
  // layout, not a size set elsewhere.
  source_.Window()->adjustSize();
  EXPECT_LE(source_.Window()->width(), 1280);
  EXPECT_LE(source_.Window()->height(), 1024 - 640);  // room below a centred console on 1280 x 1024
}

TEST_F(OnScreenKeypadsTest, KeypadsSitAtTheBottomAndTheConsoleMovesUpOutOfTheirWay) {
  source_.ShowKeypadsForJudges(1);
  QWidget console;
  console.resize(300, 200);
  // At y 380 the console would overlap pads placed at the screen's bottom unless it is moved.
  console.move(10, 380);
  console.show();
  const QRect available = console.screen()->availableGeometry();
  // The pads go flush with the bottom of the available area, and the console is raised above their
  // top while its left edge stays.
  source_.PlaceBesideConsole(console);
  const QRect pads = source_.Window()->frameGeometry();
  EXPECT_EQ(pads.bottom(), available.bottom());
  EXPECT_LT(console.frameGeometry().bottom(), pads.top());
  EXPECT_EQ(console.frameGeometry().left(), 10);

  // Another source has no window: the console stays where it is.
  ScriptedKeyboardSource other;
  QWidget alone;
  alone.resize(300, 200);
  alone.move(10, 380);
  alone.show();
  // The scripted source has no window, so placement leaves the widget where it is.
  other.PlaceBesideConsole(alone);
  EXPECT_EQ(alone.frameGeometry().topLeft(), QPoint(10, 380));
}

// Arrivals come in index order, the operator keyboard first, each with its device and its port.
TEST_F(OnScreenKeypadsTest, RegistrationAnnouncesEveryPadAtItsPort) {
  std::vector<KeyboardDeviceChange> expected;
  for (int keypad = 0; keypad <= OnScreenKeyboardSource::kMaxKeypads; ++keypad)
    expected.push_back(DeviceArrived(source_.KeypadDevice(keypad), OnScreenKeyboardSource::KeypadPort(keypad)));
  EXPECT_EQ(TakeChanges(), expected);
  // Registering again (around the file dialog) announces nothing more.
  ASSERT_TRUE(source_.Register(0));
  // The second Register, with flags 0, posts no further arrivals.
  EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(OnScreenKeypadsTest, AnUnpluggedPadIsGoneAndComesBackWithANewHandleAtItsPort) {
  // Discards the arrivals from SetUp so only the plug changes are compared.
  TakeChanges();
  // Keypad 2, then the operator keyboard, which has no "7" key, so space is clicked there.
  for (int keypad : {2, 0}) {
    SCOPED_TRACE(keypad);
    const DeviceHandle before = source_.KeypadDevice(keypad);
    const char* key = keypad == 0 ? "space" : "7";
    QAbstractButton* plug = source_.Button(keypad, "plug");
    ASSERT_NE(plug, nullptr);
    EXPECT_EQ(plug->text(), "Unplug");

    QTest::mouseClick(plug, Qt::LeftButton);
    // Unplugging posts one removal, carrying the handle the pad had before.
    EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{DeviceRemoved(before)});
    EXPECT_EQ(plug->text(), "Plug in");
    EXPECT_FALSE(source_.Button(keypad, key)->isEnabled());
    // A disabled button posts nothing when clicked.
    EXPECT_TRUE(Click(keypad, key).empty());
    // Unplugging one pad leaves the others enabled.
    EXPECT_TRUE(source_.Button(1, "7")->isEnabled());  // the others stay plugged in

    QTest::mouseClick(plug, Qt::LeftButton);
    const DeviceHandle after = source_.KeypadDevice(keypad);
    // Plugging in again gives a new handle but the same port.
    EXPECT_NE(after, before);
    EXPECT_EQ(TakeChanges(),
              std::vector<KeyboardDeviceChange>{DeviceArrived(after, OnScreenKeyboardSource::KeypadPort(keypad))});
    EXPECT_EQ(plug->text(), "Unplug");
    const auto events = Click(keypad, key);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].device, after);
  }
}

TEST_F(OnScreenKeypadsTest, PadsTakenAwayOrAddedLeaveAndArrive) {
  TakeChanges();
  // Unplugging 5 posts its removal, and the next TakeChanges discards it.
  source_.SetPlugged(5, false);
  TakeChanges();
  // Shrinking to three judges takes away pads 4 and 5. Pad 5 was already unplugged, so only pad
  // 4's removal is posted.
  source_.ShowKeypadsForJudges(3);
  // Keypad 5 was unplugged already; keypad 4 leaves now.
  EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{DeviceRemoved(source_.KeypadDevice(4))});
  // Growing back announces pad 4 only. Pad 5 keeps its unplugged state, so no arrival is posted
  // for it.
  source_.ShowKeypadsForJudges(5);
  EXPECT_EQ(TakeChanges(), std::vector<KeyboardDeviceChange>{
                               DeviceArrived(source_.KeypadDevice(4), OnScreenKeyboardSource::KeypadPort(4))});
  // The rebuilt pad 5 still shows that it is unplugged.
  EXPECT_EQ(source_.Button(5, "plug")->text(), "Plug in");
  EXPECT_FALSE(source_.Button(5, "1")->isEnabled());
}

// Every button in the window, plug buttons included, must have Qt::NoFocus, so clicking one never
// moves the keyboard focus.
TEST_F(OnScreenKeypadsTest, ButtonsNeverTakeTheKeyboardFocus) {
  for (QAbstractButton* button : source_.Window()->findChildren<QAbstractButton*>())
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
}

// A dialog with a default button, a text field and a shortcut, as the console's windows have.
class LegacyKeyFilterTest : public WithQtApp {
 protected:
  // The default button makes Return click "Reset". The dialog must be active before keys are sent
  // to the line edit. The filter is installed last, on the whole application.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&dialog_);
    edit_ = new QLineEdit(&dialog_);
    button_ = new QPushButton("Reset", &dialog_);
    button_->setDefault(true);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    shortcut_ = new QShortcut(QKeySequence("Ctrl+S"), &dialog_);
    dialog_.show();
    dialog_.activateWindow();
    // Offscreen activation is not immediate. Without this wait, the key clicks could reach a
    // window that is not yet active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    edit_->setFocus();
    // Installed on qApp, the filter sees the key events for every object before they are
    // delivered.
    qApp->installEventFilter(&filter_);
  }
  // Removing the filter keeps it from acting in later tests, after this fixture's source is
  // destroyed.
  void TearDown() override { qApp->removeEventFilter(&filter_); }

  // Types into the dialog; tells how many clicks, characters and shortcuts got through.
  struct Seen {
    int clicks, characters, shortcuts;
  };
  // Typing "7 " gives two characters, Return clicks the default button, and Ctrl+S fires the
  // shortcut. All passing gives 1, 2, 1; all blocked gives 0, 0, 0.
  Seen Type() {
    QSignalSpy clicks(button_, &QPushButton::clicked);
    QSignalSpy shortcuts(shortcut_, &QShortcut::activated);
    // Clearing first makes the character count cover only this call's typing.
    edit_->clear();
    QTest::keyClicks(edit_, "7 ");
    QTest::keyClick(edit_, Qt::Key_Return);
    QTest::keyClick(edit_, Qt::Key_S, Qt::ControlModifier);
    return {static_cast<int>(clicks.count()), static_cast<int>(edit_->text().size()),
            static_cast<int>(shortcuts.count())};
  }

  ScriptedKeyboardSource source_;
  // Members are built in declaration order, so the filter gets a source that already exists.
  LegacyKeyFilter filter_{source_};
  QDialog dialog_;
  // The dialog owns these widgets through Qt parenting, so the raw pointers are never deleted
  // here.
  QLineEdit* edit_ = nullptr;
  QPushButton* button_ = nullptr;
  QShortcut* shortcut_ = nullptr;
};

TEST_F(LegacyKeyFilterTest, RegisteredWithNoLegacyNoKeyReachesTheWindows) {
  ASSERT_TRUE(source_.Register(kRidevNoLegacy));
  const Seen seen = Type();
  EXPECT_EQ(seen.clicks, 0);
  EXPECT_EQ(seen.characters, 0);
  EXPECT_EQ(seen.shortcuts, 0);
}

// Flags 0 after no-legacy lets the ordinary key events through again.
TEST_F(LegacyKeyFilterTest, RegisteredWithFlagsZeroKeysPass) {
  ASSERT_TRUE(source_.Register(kRidevNoLegacy));
  ASSERT_TRUE(source_.Register(0));  // as while the history file dialog is open
  const Seen seen = Type();
  EXPECT_EQ(seen.clicks, 1);
  EXPECT_EQ(seen.characters, 2);
  EXPECT_EQ(seen.shortcuts, 1);
}

// With no registration yet, the filter lets keys pass.
TEST_F(LegacyKeyFilterTest, BeforeAnyRegistrationKeysPass) {
  const Seen seen = Type();
  EXPECT_EQ(seen.clicks, 1);
  EXPECT_EQ(seen.characters, 2);
}

// SetRegisterResult(false) makes the next Register fail. The earlier no-legacy flags then stay in
// force, and typing is still blocked.
TEST_F(LegacyKeyFilterTest, AFailedRegistrationKeepsTheFlagsInForce) {
  ASSERT_TRUE(source_.Register(kRidevNoLegacy));
  source_.SetRegisterResult(false);
  EXPECT_FALSE(source_.Register(0));
  EXPECT_EQ(Type().characters, 0);
}

// A source that tells the keyboard of an ordinary key by its native code, as the real ones match it.
class AttributingSource : public ScriptedKeyboardSource {
 public:
  // Native scan codes the source attributes to the operator keyboard and to a judge's keypad. Any
  // other code cannot be placed.
  static constexpr std::uint32_t kOperatorCode = 36;
  static constexpr std::uint32_t kJudgeCode = 104;
  static constexpr DeviceHandle kOperator = 0x200;
  static constexpr DeviceHandle kJudge = 0x101;
  // Both known codes give a Return event (vkey 0x0D) from their device. The gate tells them apart
  // by device alone.
  std::optional<KeyboardEvent> RawEventOf(const OrdinaryKeyEvent& key) override {
    // Counts the calls, so the test can check that each key event is matched only once.
    ++asked;
    if (key.nativeCode == kOperatorCode) return KeyboardEvent{kRimTypeKeyboard, kOperator, 0, 0x0D};
    if (key.nativeCode == kJudgeCode) return KeyboardEvent{kRimTypeKeyboard, kJudge, 0, 0x0D};
    return std::nullopt;
  }
  int asked = 0;
};

class GatedLegacyKeyFilterTest : public WithQtApp {
 protected:
  void SetUp() override {
    button_ = new QPushButton("Help", &dialog_);
    dialog_.show();
    button_->setFocus();
    // The gate records underBox and admits only the operator's device. The vkey is ignored.
    filter_.SetGate([this](DeviceHandle device, std::uint16_t, bool underBox) {
      lastUnderBox_ = underBox;
      return device == AttributingSource::kOperator;
    });
    qApp->installEventFilter(&filter_);
  }
  void TearDown() override { qApp->removeEventFilter(&filter_); }

  // Return pressed and released on the focused button, as the window system hands it over.
  int ClicksOfReturn(std::uint32_t nativeCode) {
    QSignalSpy clicks(button_, &QPushButton::clicked);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      // The native code is the event's native scan code, which RawEventOf matches. The text "\r"
      // is Return's character.
      QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, nativeCode, 0, 0, "\r");
      // sendEvent delivers at once and passes through the application's filters, where the gate
      // acts.
      QApplication::sendEvent(button_, &key);
    }
    // Handles anything posted during the key events before the clicks are counted.
    QCoreApplication::processEvents();
    return static_cast<int>(clicks.count());
  }

  AttributingSource source_;
  LegacyKeyFilter filter_{source_};
  QDialog dialog_;
  QPushButton* button_ = nullptr;
  bool lastUnderBox_ = false;
};

TEST_F(GatedLegacyKeyFilterTest, TheGateDecidesByTheKeyboardThatTypedTheKey) {
  ASSERT_TRUE(source_.Register(kRidevNoLegacy));
  EXPECT_EQ(ClicksOfReturn(AttributingSource::kOperatorCode), 1);
  // Under no-legacy registration, the gate is told underBox is false.
  EXPECT_FALSE(lastUnderBox_);
  EXPECT_EQ(ClicksOfReturn(AttributingSource::kJudgeCode), 0);
  EXPECT_EQ(ClicksOfReturn(7), 0) << "a key the source cannot place";
  // Each key event is matched once, though Qt hands it to the button and its parents.
  source_.asked = 0;
  ClicksOfReturn(AttributingSource::kOperatorCode);
  // The press and the release are matched once each, giving 2 calls, although Qt may deliver each
  // event to the button and then its parents.
  EXPECT_EQ(source_.asked, 2);
}

// With flags 0 the gate is told underBox is true. It still refuses the judge's Return while the
// operator's passes.
TEST_F(GatedLegacyKeyFilterTest, WithFlagsZeroTheGateStillKeepsAJudgesKeypadOut) {
  ASSERT_TRUE(source_.Register(0));
  EXPECT_EQ(ClicksOfReturn(AttributingSource::kJudgeCode), 0);
  EXPECT_TRUE(lastUnderBox_);
  EXPECT_EQ(ClicksOfReturn(AttributingSource::kOperatorCode), 1);
}

// The choice of source, with sources that can or cannot serve.
class NamedSource : public ScriptedKeyboardSource {
 public:
  explicit NamedSource(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }

 private:
  std::string name_;
};

// A fake environment: each factory records its name in tried, then serves or fails according to
// these fields.
struct World {
  enum class X11 { None, Ok, XWayland } x11 = X11::None;
  bool evdev = false;
  bool evdevUnreadable = false;  // evdev serves, but some keyboards are refused
  std::vector<std::string> tried;

  KeyboardSourceFactories Factories() {
    KeyboardSourceFactories f;
    // The x11 factory reports XWayland through its flag. It returns no source when there is no
    // display.
    f.x11 = [this](std::string& message, bool& xwayland) -> std::unique_ptr<PlatformKeyboardSource> {
      tried.push_back("x11");
      xwayland = x11 == X11::XWayland;
      message = x11 == X11::None ? "X11: no X display (DISPLAY is not set)." : "X11: raw keys on :0.";
      return x11 == X11::None ? nullptr : std::make_unique<NamedSource>("X11");
    };
    // unreadable is set only when evdev serves and some keyboards are refused. The refused device
    // is named in the message.
    f.evdev = [this](std::string& message, bool& unreadable) -> std::unique_ptr<PlatformKeyboardSource> {
      tried.push_back("evdev");
      message = evdev ? "evdev: reading 2 keyboard device(s)." : "permission denied: the 'input' group.";
      if (evdev && evdevUnreadable) message += " Some keyboards cannot be read: permission denied for event7.";
      unreadable = evdev && evdevUnreadable;
      return evdev ? std::make_unique<NamedSource>("evdev") : nullptr;
    };
    // The on-screen factory always serves.
    f.onScreen = [this] {
      tried.push_back("onscreen");
      return std::make_unique<NamedSource>("on-screen");
    };
    return f;
  }
};

struct ChoiceCase {
  const char* what;
  std::string option;
  World::X11 x11;
  bool evdev;
  const char* chosen;  // nullptr: none
  std::vector<std::string> tried;
  std::vector<std::string> said;  // parts of the message
  bool warning;                   // the operator is told in a message box
};

TEST(ChooseKeyboardSource, TakesTheFirstSourceThatTellsKeyboardsApart) {
  using X = World::X11;
  // With no option, x11, evdev and on-screen are tried in turn. A plain X11 serves at once, but an
  // XWayland X11 is passed over, and any fall-back sets the warning. A named option tries only its
  // own factory and still serves on XWayland, with a warning; if it cannot serve, there is no
  // source and no warning. An unknown name tries nothing.
  const ChoiceCase cases[] = {
      {"X11 first", "", X::Ok, true, "X11", {"x11"}, {"X11: raw keys"}, false},
      {"evdev without X", "", X::None, true, "evdev", {"x11", "evdev"}, {"evdev: reading", "DISPLAY is not set"}, true},
      {"on-screen as the last resort", "", X::None, false, "on-screen", {"x11", "evdev", "onscreen"},
       {"on-screen keypads", "DISPLAY is not set", "'input' group"}, true},
      {"XWayland: evdev instead", "", X::XWayland, true, "evdev", {"x11", "evdev"}, {"evdev: reading", "XWayland"}, true},
      {"XWayland without evdev", "", X::XWayland, false, "on-screen", {"x11", "evdev", "onscreen"},
       {"XWayland", "every keyboard looks like one device", "--input=evdev", "'input' group"}, true},
      {"x11 asked", "x11", X::Ok, true, "X11", {"x11"}, {"X11: raw keys"}, false},
      {"x11 asked on XWayland serves, with a warning", "x11", X::XWayland, true, "X11", {"x11"},
       {"Warning", "every keyboard looks like one device", "--input=evdev"}, true},
      {"x11 asked, none there", "x11", X::None, true, nullptr, {"x11"}, {"'x11' is not available", "DISPLAY"}, false},
      {"evdev asked", "evdev", X::Ok, true, "evdev", {"evdev"}, {"evdev: reading"}, false},
      {"evdev asked, not readable", "evdev", X::Ok, false, nullptr, {"evdev"}, {"'evdev' is not available",
                                                                                  "'input' group"}, false},
      {"onscreen asked", "onscreen", X::Ok, true, "on-screen", {"onscreen"}, {"on-screen keypads"}, false},
      {"unknown option", "wayland", X::Ok, true, nullptr, {}, {"Unknown keyboard input 'wayland'", "x11, evdev or onscreen"},
       false},
  };
  for (const ChoiceCase& c : cases) {
    // A fresh World per case starts tried empty.
    World world;
    world.x11 = c.x11;
    world.evdev = c.evdev;
    KeyboardSourceNotice notice;
    auto source = ChooseKeyboardSource(c.option, notice, world.Factories());
    if (c.chosen) {
      ASSERT_TRUE(source) << c.what;
      EXPECT_EQ(source->Name(), c.chosen) << c.what;
    } else {
      EXPECT_FALSE(source) << c.what;
    }
    EXPECT_EQ(world.tried, c.tried) << c.what;
    // The message is checked by fragments, so it can join several factories' messages and hints.
    for (const std::string& part : c.said)
      EXPECT_NE(notice.message.find(part), std::string::npos) << c.what << ": " << notice.message;
    EXPECT_EQ(notice.warning, c.warning) << c.what;
  }
}

TEST(ChooseKeyboardSource, EvdevWithKeyboardsItCannotReadServesWithAWarning) {
  // The partial failure warns both when evdev is picked by default and when it is asked for.
  for (const std::string option : {"", "evdev"}) {
    World world;
    world.evdev = true;
    world.evdevUnreadable = true;
    KeyboardSourceNotice notice;
    auto source = ChooseKeyboardSource(option, notice, world.Factories());
    ASSERT_TRUE(source) << option;
    EXPECT_EQ(source->Name(), "evdev") << option;
    EXPECT_TRUE(notice.warning) << option;
    EXPECT_NE(notice.message.find("permission denied for event7"), std::string::npos) << notice.message;
  }
}

TEST(ReportKeyboardSource, FallBacksAndFailuresReachTheWindowAFirstChoiceDoesNot) {
  testing::QtTestApp();
  struct Case {
    const char* what;
    bool warning;
    bool served;
    bool box;
    unsigned type;
    const char* logged;  // the level of the log's line
  } const cases[] = {
      {"first choice", false, true, false, 0, "info"},
      {"fall-back", true, true, true, kMbOk | kMbIconWarning, "warning"},
      {"cannot serve", false, false, true, kMbOk | kMbIconError, "critical"},
  };
  const std::string message = "Keyboard input: on-screen keypads. No keyboard can be read on its own here.";
  for (const Case& c : cases) {
    testing::LogCapture log;
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    // The two flags pick the outcome: a first choice logs at info with no box, a fall-back logs a
    // warning with a warning box, and no source logs a critical line with an error box.
    ReportKeyboardSource({message, c.warning}, c.served);
    ASSERT_FALSE(log.Entries().empty()) << c.what;
    EXPECT_EQ(log.Entries()[0], std::string(c.logged) + " jurex.input: " + message) << c.what;
    ASSERT_EQ(prompts.messages.size(), c.box ? 1u : 0u) << c.what;
    if (!c.box) continue;
    // The box text carries the same newline and two-space padding as other boxes, which the log
    // line leaves out.
    EXPECT_EQ(prompts.messages[0].text, "\n  " + message + "  \n\n") << c.what;
    EXPECT_EQ(prompts.messages[0].caption, "Keyboard Input") << c.what;
    EXPECT_EQ(prompts.messages[0].type, c.type) << c.what;
  }
}

TEST(CreateKeyboardSource, OnScreenAlwaysServes) {
  testing::QtTestApp();
  KeyboardSourceNotice notice;
  // CreateKeyboardSource builds the real factories. Asked for "onscreen", it serves with only Qt
  // present.
  auto source = CreateKeyboardSource("onscreen", notice);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->Name(), "on-screen");
  // Registering the on-screen source succeeds even with no-legacy flags.
  EXPECT_TRUE(source->Register(kRidevNoLegacy));
}

}  // namespace
}  // namespace jurex
