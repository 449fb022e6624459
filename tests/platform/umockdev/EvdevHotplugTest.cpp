// The real evdev source against keypads emulated with umockdev (run under umockdev-wrapper): keys
// read from several keypads, and keypads unplugged and plugged in again, at the same port or at
// another, with the judging core binding them again; which devices udev's classification makes
// keyboards; keys and NumLock after the kernel dropped events.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "core/JudgingCore.h"
#include "platform/evdev/EvdevKeyboardSource.h"
#include "platform/keymap/VirtualKeyNames.h"
#include "tests/platform/umockdev/EmulatedKeypads.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingRunListener.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/RecordingLabel.h"

namespace jurex {
namespace {

using testing::EmulatedDevice;
using testing::EmulatedKeypads;

const std::string kPort1 = "pci-0000:00:14.0-usb-0:1:1.0";
const std::string kPort2 = "pci-0000:00:14.0-usb-0:2:1.0";
const std::string kPort3 = "pci-0000:00:14.0-usb-0:3:1.0";
const std::string kOtherPort = "pci-0000:00:14.0-usb-0:4.2:1.0";

class EvdevHotplugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::jurex::testing::QtTestApp();
    ASSERT_TRUE(keypads_.Ready()) << keypads_.Error();
  }

  // Opens the source on the keypads present and registers it; the changes it reports are kept.
  void Open() {
    std::string message;
    source_ = EvdevKeyboardSource::Open(message);
    ASSERT_TRUE(source_) << message;
    source_->SetSink([this](const KeyboardEvent& e) { events_.push_back(e); });
    source_->SetDeviceSink([this](const KeyboardDeviceChange& c) { changes_.push_back(c); });
    ASSERT_TRUE(source_->Register(kRidevNoLegacy));
  }

  // Runs the event loop until the condition holds (or 5 s have passed).
  bool Until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  std::vector<KeyboardEvent> TakeEvents(std::size_t count) {
    EXPECT_TRUE(Until([&] { return events_.size() >= count; })) << events_.size() << " of " << count;
    std::vector<KeyboardEvent> taken;
    taken.swap(events_);
    return taken;
  }
  std::vector<KeyboardDeviceChange> TakeChanges(std::size_t count) {
    EXPECT_TRUE(Until([&] { return changes_.size() >= count; })) << changes_.size() << " of " << count;
    std::vector<KeyboardDeviceChange> taken;
    taken.swap(changes_);
    return taken;
  }

  EmulatedKeypads keypads_;
  std::unique_ptr<EvdevKeyboardSource> source_;
  std::vector<KeyboardEvent> events_;
  std::vector<KeyboardDeviceChange> changes_;
};

TEST_F(EvdevHotplugTest, ReadsEachKeypadAsItsOwnDeviceAtItsPort) {
  ASSERT_TRUE(keypads_.Add(10, kPort1));
  ASSERT_TRUE(keypads_.Add(11, kPort2, false));  // NumLock off
  Open();
  const auto present = TakeChanges(2);
  ASSERT_EQ(present.size(), 2u);
  EXPECT_EQ(present[0].port, kPort1);
  EXPECT_EQ(present[1].port, kPort2);
  EXPECT_EQ(present[0].kind, DeviceChangeKind::kArrived);
  const DeviceHandle first = present[0].device;
  const DeviceHandle second = present[1].device;
  EXPECT_NE(first, second);

  // Taken key by key: two nodes are read in whatever order their notifiers fire.
  const struct {
    int node;
    std::uint16_t code;
    DeviceHandle device;
    std::uint16_t vkey;
    std::uint16_t flags;
  } keys[] = {
      {10, KEY_KP7, first, kVkNumpad7, 0},
      {11, KEY_KP7, second, kVkHome, 0},
      {10, KEY_KPENTER, first, kVkReturn, kRiKeyE0},
  };
  for (const auto& k : keys) {
    keypads_.Tap(k.node, k.code);
    const std::vector<KeyboardEvent> expected{
        {kRimTypeKeyboard, k.device, k.flags, k.vkey},
        {kRimTypeKeyboard, k.device, static_cast<std::uint16_t>(k.flags | kRiKeyBreak), k.vkey}};
    EXPECT_EQ(TakeEvents(2), expected) << k.node << " " << k.code;
  }
}

// The window system's key event for a key is matched to the keypad that typed it, read at once
// when the source has not read it yet: the display server and the source get the key together.
TEST_F(EvdevHotplugTest, TellsWhichKeypadTypedAnOrdinaryKeyEvent) {
  ASSERT_TRUE(keypads_.Add(10, kPort1));
  ASSERT_TRUE(keypads_.Add(11, kPort2));
  Open();
  const auto present = TakeChanges(2);
  ASSERT_EQ(present.size(), 2u);
  const DeviceHandle first = present[0].device;
  const DeviceHandle second = present[1].device;
  const std::uint32_t enter = KEY_KPENTER + 8u;  // the display server's code of the key

  keypads_.Key(11, KEY_KPENTER, 1);  // not read yet: no event loop ran
  auto raw = source_->RawEventOf(OrdinaryKeyEvent{enter, true, false, 0});
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->device, second);
  keypads_.Key(11, KEY_KPENTER, 0);
  raw = source_->RawEventOf(OrdinaryKeyEvent{enter, false, false, 0});
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->device, second);

  keypads_.Tap(10, KEY_KPENTER);
  raw = source_->RawEventOf(OrdinaryKeyEvent{enter, true, false, 0});
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->device, first);
  // A key no keypad typed (another keyboard of the machine, unread here) is nobody's.
  EXPECT_FALSE(source_->RawEventOf(OrdinaryKeyEvent{KEY_A + 8u, true, false, 0}));
}

TEST_F(EvdevHotplugTest, AKeypadUnpluggedAndPluggedInIsReportedWithANewHandle) {
  ASSERT_TRUE(keypads_.Add(10, kPort1));
  Open();
  const DeviceHandle before = TakeChanges(1).at(0).device;
  keypads_.Remove(10);
  EXPECT_EQ(TakeChanges(1), std::vector<KeyboardDeviceChange>{DeviceRemoved(before)});
  EXPECT_EQ(source_->DeviceCount(), 0u);

  ASSERT_TRUE(keypads_.Add(12, kPort1));
  const auto back = TakeChanges(1);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].kind, DeviceChangeKind::kArrived);
  EXPECT_EQ(back[0].port, kPort1);
  EXPECT_NE(back[0].device, before);
  keypads_.Tap(12, KEY_KP1);
  EXPECT_EQ(TakeEvents(2).at(0).device, back[0].device);
}

TEST_F(EvdevHotplugTest, UdevTellsWhichDevicesAreKeyboardsTheirKeysWhereItHasNotClassifiedThem) {
  const auto device = [](std::vector<std::uint16_t> keys, std::vector<std::string> properties,
                          bool unclassified = false) {
    EmulatedDevice d;
    d.keys = std::move(keys);
    d.properties = std::move(properties);
    d.unclassified = unclassified;
    return d;
  };
  const std::vector<std::uint16_t> keypadKeys = EmulatedDevice::Keypad().keys;
  const std::vector<std::uint16_t> powerButton = {KEY_POWER};
  const struct {
    const char* what;
    EmulatedDevice device;
    bool read;
  } cases[] = {
      {"a keypad with only its own keys", device(keypadKeys, {"ID_INPUT=1", "ID_INPUT_KEY=1"}), true},
      {"a power button", device(powerButton, {"ID_INPUT=1", "ID_INPUT_KEY=1"}), false},
      {"keys that udev calls a keyboard", device(powerButton, {"ID_INPUT=1", "ID_INPUT_KEY=1", "ID_INPUT_KEYBOARD=1"}),
       true},
      {"keys that udev calls no keys", device(keypadKeys, {"ID_INPUT=1", "ID_INPUT_MOUSE=1"}), false},
      {"a keypad that udev has not classified", device(keypadKeys, {}, true), true},
      {"a power button that udev has not classified", device(powerButton, {}, true), false},
  };
  int node = 20;
  std::vector<std::string> readPorts;
  for (const auto& c : cases) {
    const std::string port = "pci-0000:00:14.0-usb-0:" + std::to_string(node) + ":1.0";
    ASSERT_TRUE(keypads_.Add(node++, port, c.device)) << c.what << ": " << keypads_.Error();
    if (c.read) readPorts.push_back(c.device.unclassified ? "" : port);
  }
  Open();
  std::vector<std::string> arrivedPorts;
  for (const KeyboardDeviceChange& c : TakeChanges(readPorts.size())) {
    EXPECT_EQ(c.kind, DeviceChangeKind::kArrived);
    arrivedPorts.push_back(c.port);
  }
  // Unclassified devices have no udev properties, so no ID_PATH either: they arrive without a port.
  EXPECT_EQ(arrivedPorts, readPorts);
  EXPECT_EQ(source_->DeviceCount(), readPorts.size());
}

TEST_F(EvdevHotplugTest, AKeypadIsReportedOnceWhateverUdevRepeats) {
  ASSERT_TRUE(keypads_.Add(10, kPort1));
  EmulatedDevice powerButton;
  powerButton.keys = {KEY_POWER};
  powerButton.properties = {"ID_INPUT=1", "ID_INPUT_KEY=1"};
  ASSERT_TRUE(keypads_.Add(11, kPort2, powerButton));
  Open();
  const DeviceHandle keypad = TakeChanges(1).at(0).device;
  keypads_.Uevent(10, "add");
  keypads_.Uevent(10, "change");
  keypads_.Uevent(11, "remove");  // never read
  // udev's events come in order: by the time a keypad plugged in later is reported, those are done.
  ASSERT_TRUE(keypads_.Add(12, kPort3));
  const auto changes = TakeChanges(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].kind, DeviceChangeKind::kArrived);
  EXPECT_EQ(changes[0].port, kPort3);
  keypads_.Tap(10, KEY_KP1);
  EXPECT_EQ(TakeEvents(2).at(0).device, keypad);
}

TEST_F(EvdevHotplugTest, AfterDroppedEventsHeldKeysAndNumLockAreInStepAgain) {
  // While events were lost, 1 was released and NumLock switched off.
  EmulatedDevice keypad = EmulatedDevice::Keypad(true);
  keypad.heldAfterDrop = {};
  keypad.numLockAfterDrop = false;
  ASSERT_TRUE(keypads_.Add(10, kPort1, keypad));
  Open();
  const DeviceHandle device = TakeChanges(1).at(0).device;
  keypads_.Key(10, KEY_KP1, 1);
  EXPECT_EQ(TakeEvents(1), (std::vector<KeyboardEvent>{{kRimTypeKeyboard, device, kRiKeyMake, kVkNumpad1}}));

  keypads_.DropEvents(10);
  EXPECT_EQ(TakeEvents(1), (std::vector<KeyboardEvent>{{kRimTypeKeyboard, device, kRiKeyBreak, kVkNumpad1}}));
  keypads_.Tap(10, KEY_KP1);
  EXPECT_EQ(TakeEvents(2), (std::vector<KeyboardEvent>{{kRimTypeKeyboard, device, kRiKeyMake, kVkEnd},
                                                       {kRimTypeKeyboard, device, kRiKeyBreak, kVkEnd}}));
  EXPECT_TRUE(changes_.empty());  // still there
  EXPECT_EQ(source_->DeviceCount(), 1u);
}

// Three judges' keypads and the operator's keyboard feeding a judging core, as the window does.
class EvdevJudgingTest : public EvdevHotplugTest {
 protected:
  void SetUp() override {
    EvdevHotplugTest::SetUp();
    core_.Events().Join(run_);
    ASSERT_TRUE(keypads_.Add(10, kPort1));
    ASSERT_TRUE(keypads_.Add(11, kPort2));
    ASSERT_TRUE(keypads_.Add(12, kPort3));
    ASSERT_TRUE(keypads_.Add(13, kOtherPort));  // the operator's keyboard
    Open();
    source_->SetSink([this](const KeyboardEvent& e) {
      for (const PostedMessage& m : core_.MessagesOf(e)) core_.Dispatch(m);
    });
    source_->SetDeviceSink([this](const KeyboardDeviceChange& c) {
      core_.OnKeyboardDeviceChange(c);
      changes_.push_back(c);
    });
    // The devices present were reported before the core listened.
    for (const KeyboardDeviceChange& c : TakeChanges(4)) core_.OnKeyboardDeviceChange(c);

    JudgingSettings settings;
    settings.numJudges = 3;
    core_.ApplySettings(settings);
    core_.OnSetupKeypads();
    for (int node : {10, 11, 12, 13}) keypads_.Tap(node, KEY_KP5);
    ASSERT_TRUE(Until([&] { return core_.KeypadSetupStep() == SetupStep::kComplete; }))
        << "keypad setup did not complete";
    // Start Voting, as the history does it.
    core_.StartRun();
    core_.OpenVote();
  }

  ::testing::AssertionResult Shows(const std::string& text) {
    if (Until([&] { return status_.caption == text; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited for \"" << text << "\"; the status line shows \""
                                         << status_.caption << "\"";
  }

  test::FakeConsoleHost host_;
  test::RecordingLabel panels_[5];
  test::RecordingLabel display_;
  test::RecordingLabel status_;
  JudgingCore core_{host_, {&panels_[0], &panels_[1], &panels_[2], &panels_[3], &panels_[4]}, display_, status_};
  test::RecordingRunListener run_;
};

TEST_F(EvdevJudgingTest, BackAtTheSamePortAKeypadIsBoundAgainAtOnce) {
  keypads_.Tap(10, KEY_KP6);
  keypads_.Remove(11);
  ASSERT_TRUE(Shows("Judge 2 keypad unplugged - plug it in again"));
  ASSERT_TRUE(keypads_.Add(14, kPort2));
  ASSERT_TRUE(Shows("Picture 1 : Waiting for vote (1-10)"));
  keypads_.Tap(14, KEY_KP8);
  keypads_.Tap(12, KEY_KP9);
  ASSERT_TRUE(Shows("Picture 1 : Score 7.7"));
  ASSERT_EQ(run_.shownVotes.size(), 1u);
  EXPECT_EQ(run_.shownVotes[0].judges, (std::array<std::string, 5>{"6", "8", "9", "0", "0"}));
}

TEST_F(EvdevJudgingTest, AtAnotherPortTheFirstKeyBindsItAndIsNotTyped) {
  keypads_.Tap(10, KEY_KP6);
  keypads_.Remove(11);
  ASSERT_TRUE(Shows("Judge 2 keypad unplugged - plug it in again"));
  ASSERT_TRUE(keypads_.Add(15, "pci-0000:00:14.0-usb-0:5:1.0"));
  ASSERT_TRUE(Shows("Judge 2: press a key on your keypad"));
  keypads_.Tap(15, KEY_KP3);
  ASSERT_TRUE(Shows("Picture 1 : Waiting for vote (1-10)"));
  keypads_.Tap(15, KEY_KP8);
  keypads_.Tap(12, KEY_KP9);
  ASSERT_TRUE(Shows("Picture 1 : Score 7.7"));
  EXPECT_EQ(run_.shownVotes.at(0).judges, (std::array<std::string, 5>{"6", "8", "9", "0", "0"}));
}

}  // namespace
}  // namespace jurex
