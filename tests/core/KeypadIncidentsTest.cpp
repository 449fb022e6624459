// Keypads unplugged and plugged in again, and keypads with NumLock off, on a judging core without a
// window. Keys are fed as the window feeds them: the binding key is taken first, the rest decoded.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/KeypadDecoder.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

constexpr DeviceHandle kStranger = 0x300;   // a keyboard that arrives while a keypad is missing
constexpr DeviceHandle kReplugged = 0x301;  // a keypad back at a new id

std::string Port(int slot) { return "pci-0000:00:14.0-usb-0:" + std::to_string(slot) + ":1.0"; }

class KeypadIncidents : public CoreFixture {
 protected:
  // Every keypad and the operator's keyboard present, each at a port of its own.
  void Announce(int judges) {
    for (int k = 0; k < judges; ++k) core.OnKeyboardDeviceChange(DeviceArrived(kKeypads[k], Port(k + 1)));
    core.OnKeyboardDeviceChange(DeviceArrived(kMainKeyboard, Port(9)));
  }
  void Arrive(DeviceHandle device, const std::string& port = {}) {
    core.OnKeyboardDeviceChange(DeviceArrived(device, port));
  }
  void Remove(DeviceHandle device) { core.OnKeyboardDeviceChange(DeviceRemoved(device)); }

  // One raw event, as the window handles it.
  void Feed(DeviceHandle device, std::uint16_t flags, std::uint16_t vkey) {
    for (const PostedMessage& m : core.MessagesOf({kRimTypeKeyboard, device, flags, vkey})) core.Dispatch(m);
  }
  // An ordinary key pressed and released.
  void Tap(DeviceHandle device, std::uint16_t vkey) {
    Feed(device, kRiKeyMake, vkey);
    Feed(device, kRiKeyBreak, vkey);
  }
  // Keypad digits with NumLock on.
  void Digits(DeviceHandle device, const std::string& digits) {
    for (char c : digits) Tap(device, static_cast<std::uint16_t>(kVkNumpad0 + (c - '0')));
  }

  // The panels that flashed red for a refused key so far, in order ("judge2", ...).
  std::vector<std::string> Flashes() const {
    std::vector<std::string> panels;
    for (const std::string& call : journal)
      if (call.find(".SetFillFor(0x5c5cff,50,") != std::string::npos) panels.push_back(call.substr(0, call.find('.')));
    return panels;
  }

  std::string Prompt(int picture) { return "Picture " + std::to_string(picture) + " : Waiting for vote (1-10)"; }
};

TEST_F(KeypadIncidents, AnUnpluggedKeypadLosesItsBindingAndNothingElse) {
  struct Case {
    const char* what;
    std::function<void()> before;  // played on keypad 2 and the others before the unplug
    std::string statusAfter;       // once keypad 2 is back
  } cases[] = {
      {"entry begun", [&] { Digits(kKeypad1, "6"); Digits(kKeypad2, "1"); }, Prompt(1)},
      {"judge already cast", [&] { Digits(kKeypad2, "8"); }, Prompt(1)},
      {"vote complete", [&] { Digits(kKeypad1, "7"); Digits(kKeypad2, "8"); Digits(kKeypad3, "9"); },
       "Picture 1 : Score 8.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartVoting(Settings(3));
    Announce(3);
    c.before();
    const auto entries = core.JudgeEntries();
    const auto voted = core.VotedMask();
    const auto step = core.Step();
    const auto rows = run.shownVotes.size();

    Remove(kKeypad2);
    EXPECT_EQ(core.JudgeDevices()[1], kNoDevice);
    EXPECT_EQ(status.caption, "Judge 2 keypad unplugged - plug it in again");
    EXPECT_EQ(core.JudgeEntries(), entries);
    EXPECT_EQ(core.VotedMask(), voted);
    EXPECT_EQ(core.Step(), step);
    EXPECT_EQ(run.shownVotes.size(), rows);
    // A key without a device (injected input) does not count for the judge whose slot is empty.
    core.OnKeypadKey(kNoDevice, 5);
    EXPECT_EQ(core.JudgeEntries(), entries);

    Arrive(kReplugged, Port(2));
    EXPECT_EQ(core.JudgeDevices()[1], kReplugged);
    EXPECT_EQ(status.caption, c.statusAfter);
  }
}

TEST_F(KeypadIncidents, BackAtItsPortTheKeypadCountsAtOnce) {
  StartVoting(Settings(3));
  Announce(3);
  Digits(kKeypad1, "6");
  Remove(kKeypad2);
  Arrive(kStranger, Port(7));  // another keyboard, at another port
  EXPECT_EQ(status.caption, "Judge 2: press a key on your keypad");
  Arrive(kReplugged, Port(2));
  EXPECT_EQ(status.caption, Prompt(1));
  // The stranger was never bound, and binds nothing now: its keys count for nobody.
  Tap(kStranger, kVkNumpad0 + 5);
  EXPECT_EQ(core.JudgeEntries()[1], "");
  EXPECT_EQ(core.JudgeDevices()[1], kReplugged);
  Digits(kReplugged, "8");
  Digits(kKeypad3, "9");
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_EQ(run.shownVotes[0].judges, (std::array<std::string, 5>{"6", "8", "9", "0", "0"}));
}

TEST_F(KeypadIncidents, ElsewhereTheFirstKeyBindsAndIsNotTyped) {
  struct FirstKey {
    const char* what;
    std::uint16_t vkey;
    std::uint16_t flags;  // of the press
  } keys[] = {
      {"a digit, typed at its release", kVkNumpad0 + 5, 0},
      {"the keypad's Enter, typed at its press and its repeats", kVkReturn, kRiKeyE0},
      {"NumLock, which types nothing", 0x90, 0},
  };
  for (const FirstKey& key : keys) {
    SCOPED_TRACE(key.what);
    StartVoting(Settings(3, 1));  // 1 to 100: a single digit leaves the entry open
    Announce(3);
    Digits(kKeypad2, "4");
    Remove(kKeypad2);
    EXPECT_EQ(status.caption, "Judge 2 keypad unplugged - plug it in again");
    Arrive(kReplugged);
    EXPECT_EQ(status.caption, "Judge 2: press a key on your keypad");

    panel2.ClearCalls();
    Feed(kReplugged, key.flags, key.vkey);
    EXPECT_EQ(core.JudgeDevices()[1], kReplugged);
    EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-100)");
    Feed(kReplugged, key.flags, key.vkey);  // held: an automatic repeat
    Feed(kReplugged, static_cast<std::uint16_t>(key.flags | kRiKeyBreak), key.vkey);
    EXPECT_EQ(core.JudgeEntries()[1], "4");
    EXPECT_EQ(core.VotedMask(), 0);
    EXPECT_TRUE(panel2.calls.empty());

    Digits(kReplugged, "2");
    EXPECT_EQ(core.JudgeEntries()[1], "42");
  }
}

TEST_F(KeypadIncidents, IdsHandedOutAgainNeverCarryTheOldBindings) {
  // Keypads 1 and 3 drop out and come back in the other order, each at the id the other had.
  StartVoting(Settings(3));
  Announce(3);
  Remove(kKeypad1);
  Remove(kKeypad3);
  const DeviceHandle keypad3Now = kKeypad1;
  const DeviceHandle keypad1Now = kKeypad3;
  Arrive(keypad3Now);
  Arrive(keypad1Now);
  EXPECT_EQ(status.caption, "Judge 1: press a key on your keypad");
  Tap(keypad1Now, kVkNumpad0 + 2);
  EXPECT_EQ(status.caption, "Judge 3: press a key on your keypad");
  Tap(keypad3Now, kVkNumpad0 + 9);
  EXPECT_EQ(status.caption, Prompt(1));
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{}));

  Digits(keypad1Now, "2");
  Digits(kKeypad2, "5");
  Digits(keypad3Now, "9");
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_EQ(run.shownVotes[0].judges, (std::array<std::string, 5>{"2", "5", "9", "0", "0"}));
}

TEST_F(KeypadIncidents, SeveralMissingAreNamedLowestJudgeFirstThenTheOperator) {
  StartVoting(Settings(5));
  Announce(5);
  Remove(kMainKeyboard);
  EXPECT_EQ(status.caption, "Operator keyboard unplugged - plug it in again");
  Remove(kKeypad4);
  Remove(kKeypad2);
  EXPECT_EQ(status.caption, "Judge 2 keypad unplugged - plug it in again");

  const struct {
    DeviceHandle device;
    int port;
    const char* statusAfter;
  } returns[] = {
      {0x402, 2, "Judge 4 keypad unplugged - plug it in again"},
      {0x409, 9, "Judge 4 keypad unplugged - plug it in again"},
      {0x404, 4, "Picture 1 : Waiting for vote (1-10)"},
  };
  for (const auto& r : returns) {
    Arrive(r.device, Port(r.port));
    EXPECT_EQ(status.caption, r.statusAfter) << r.port;
  }
  EXPECT_EQ(core.JudgeDevices()[1], 0x402u);
  EXPECT_EQ(core.JudgeDevices()[3], 0x404u);
  EXPECT_EQ(core.MainKeyboardDevice(), 0x409u);
}

TEST_F(KeypadIncidents, TheOperatorKeyboardIsBoundAgainByItsFirstKey) {
  StartVoting(Settings(2));
  Announce(2);
  Digits(kKeypad1, "7");
  Remove(kMainKeyboard);
  EXPECT_EQ(status.caption, "Operator keyboard unplugged - plug it in again");
  // Neither a keypad's space nor a space without a device resets the vote meanwhile.
  Tap(kKeypad1, kVkSpace);
  core.OnKeypadSpace(kNoDevice);
  EXPECT_EQ(core.JudgeEntries()[0], "7");

  Arrive(kStranger);
  EXPECT_EQ(status.caption, "Operator keyboard: press a key on your keyboard");
  Tap(kStranger, kVkSpace);  // binds, and resets nothing
  EXPECT_EQ(core.MainKeyboardDevice(), kStranger);
  EXPECT_EQ(core.JudgeEntries()[0], "7");
  EXPECT_EQ(status.caption, Prompt(1));
  Tap(kStranger, kVkSpace);
  EXPECT_EQ(core.JudgeEntries()[0], "");
  EXPECT_EQ(host.activations, 1);
}

TEST_F(KeypadIncidents, TheBlackoutKeyIsTheOperatorsOnlyWithACompetitionAndNeverTheBindingKey) {
  StartVoting(Settings(2));
  Announce(2);
  const auto released = [this](DeviceHandle device) {
    const DecodedMessages m = core.MessagesOf({kRimTypeKeyboard, device, kRiKeyBreak, kVkB});
    return std::vector<PostedMessage>(m.begin(), m.end());
  };
  EXPECT_TRUE(released(kMainKeyboard).empty()) << "no competition: B means nothing";
  core.SetBlackoutKey(true);
  EXPECT_EQ(released(kMainKeyboard), (std::vector<PostedMessage>{{UWM_KEYPAD_BLACKOUT, kMainKeyboard, 0}}));
  EXPECT_TRUE(core.IsOperatorKeyboard(kMainKeyboard));
  EXPECT_FALSE(core.IsOperatorKeyboard(kKeypad1));
  EXPECT_FALSE(core.IsOperatorKeyboard(kNoDevice));

  // The operator's keyboard unplugged and another bound by its first key, B: that key only binds.
  Remove(kMainKeyboard);
  EXPECT_FALSE(core.IsOperatorKeyboard(kMainKeyboard));
  Arrive(kStranger);
  EXPECT_TRUE(core.MessagesOf({kRimTypeKeyboard, kStranger, kRiKeyMake, kVkB}).empty());
  EXPECT_TRUE(released(kStranger).empty());
  EXPECT_TRUE(core.IsOperatorKeyboard(kStranger));
  EXPECT_EQ(released(kStranger), (std::vector<PostedMessage>{{UWM_KEYPAD_BLACKOUT, kStranger, 0}}));
}

TEST_F(KeypadIncidents, TheReviewKeysAreDecodedOnlyWhenACompetitionAsksForThem) {
  StartVoting(Settings(2));
  const auto released = [this](std::uint16_t vkey) {
    const DecodedMessages m = core.MessagesOf({kRimTypeKeyboard, kMainKeyboard, kRiKeyBreak, vkey});
    return std::vector<PostedMessage>(m.begin(), m.end());
  };
  EXPECT_TRUE(released(kVkR).empty()) << "no competition: R means nothing";
  core.SetReviewKeys(true);
  EXPECT_TRUE(core.ReviewKeysDecoded());
  EXPECT_EQ(released(kVkR), (std::vector<PostedMessage>{{UWM_KEYPAD_REVIEW, kMainKeyboard, kVkR}}));
  core.SetReviewKeys(false);
  EXPECT_TRUE(released(kVkR).empty());
}

TEST_F(KeypadIncidents, ANewcomerThatLeavesAgainNoLongerAsksForAKey) {
  StartVoting(Settings(3));
  Announce(3);
  Remove(kKeypad3);
  Arrive(kStranger);
  EXPECT_EQ(status.caption, "Judge 3: press a key on your keypad");
  Remove(kStranger);
  EXPECT_EQ(status.caption, "Judge 3 keypad unplugged - plug it in again");
}

TEST_F(KeypadIncidents, WhileEveryKeypadIsPluggedInKeyboardsComeAndGoUnnoticed) {
  StartVoting(Settings(3));
  Announce(3);
  journal.clear();
  Arrive(kStranger, Port(7));
  Tap(kStranger, kVkNumpad0 + 5);
  Remove(kStranger);
  Remove(0x777);  // never seen
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.JudgeDevices()[2], kKeypad3);
}

TEST_F(KeypadIncidents, AnEveningOfReplugsLeavesNothingBehind) {
  // Each cycle: keypad 2 unplugged, a stranger arrives, keypad 2 comes back at a new id (at its
  // port where the platform tells ports, else bound by its first key), the stranger goes; then a
  // keyboard comes and goes while every keypad is plugged in. What the core keeps of keyboards
  // stays that of the four present, however many ids the system has handed out.
  for (const bool ports : {true, false}) {
    SCOPED_TRACE(ports ? "ports told" : "no ports");
    const auto port = [&](int slot) { return ports ? Port(slot) : std::string(); };
    // Keypad setup forgets what the last round left missing; the ports are all gone by then.
    StartVoting(Settings(3));
    for (int k = 0; k < 3; ++k) Arrive(kKeypads[k], port(k + 1));
    Arrive(kMainKeyboard, port(9));
    DeviceHandle keypad2 = kKeypad2;
    DeviceHandle next = 0x1000;
    for (int cycle = 0; cycle < 500; ++cycle) {
      Remove(keypad2);
      const DeviceHandle stranger = next++;
      Arrive(stranger, port(7));
      keypad2 = next++;
      Arrive(keypad2, port(2));
      if (!ports) Tap(keypad2, kVkNumpad0 + 5);
      Remove(stranger);
      const DeviceHandle passing = next++;
      Arrive(passing, port(8));
      Remove(passing);
      ASSERT_EQ(core.JudgeDevices()[1], keypad2) << "cycle " << cycle;
      ASSERT_EQ(core.Incidents().ports.size(), 4u) << "cycle " << cycle;
      ASSERT_TRUE(core.Incidents().newcomers.empty()) << "cycle " << cycle;
      ASSERT_EQ(core.Incidents().FirstMissing(), -1) << "cycle " << cycle;
    }
    EXPECT_EQ(status.caption, Prompt(1));
    Digits(kKeypad1, "7");
    Digits(keypad2, "8");
    Digits(kKeypad3, "9");
    EXPECT_EQ(status.caption, "Picture 1 : Score 8.0");
    for (DeviceHandle device : {kKeypad1, keypad2, kKeypad3, kMainKeyboard}) Remove(device);
    EXPECT_TRUE(core.Incidents().ports.empty());
  }
}

TEST_F(KeypadIncidents, SetupGoesBackToTheJudgeWhoseKeypadWasUnplugged) {
  core.ApplySettings(Settings(3));
  core.OnSetupKeypads();
  const auto release = [&](DeviceHandle device) { core.Dispatch({UWM_KEYPAD_SETUP, device, 0}); };
  release(kKeypad1);
  release(kKeypad2);
  ASSERT_EQ(core.KeypadSetupStep(), SetupStepForJudge(3));
  status.ClearCalls();

  Remove(kStranger);  // not assigned: nothing happens
  EXPECT_EQ(core.KeypadSetupStep(), SetupStepForJudge(3));
  Remove(kKeypad2);
  EXPECT_EQ(core.KeypadSetupStep(), SetupStepForJudge(2));
  EXPECT_EQ(core.JudgeDevices(), (std::array<DeviceHandle, 5>{kKeypad1}));
  EXPECT_EQ(panel1.caption, "Keypad Assigned");
  EXPECT_EQ(panel2.caption, "Press Judge 2 Keypad");
  EXPECT_TRUE(panel2.flashing);
  EXPECT_EQ(panel3.caption, "");
  EXPECT_FALSE(panel3.flashing);
  EXPECT_TRUE(status.calls.empty());

  release(kReplugged);
  release(kKeypad3);
  ASSERT_EQ(core.KeypadSetupStep(), SetupStep::kMainKeyboard);
  Remove(kKeypad1);  // while the main keyboard is asked for
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kJudge1);
  EXPECT_EQ(display.caption, "");
  EXPECT_FALSE(display.flashing);
  EXPECT_EQ(panel1.caption, "Press Judge 1 Keypad");
  for (DeviceHandle device : {kKeypad2, kReplugged, kKeypad3, kMainKeyboard}) release(device);
  EXPECT_EQ(core.KeypadSetupStep(), SetupStep::kComplete);
  EXPECT_EQ(core.JudgeDevices(), (std::array<DeviceHandle, 5>{kKeypad2, kReplugged, kKeypad3}));
}

TEST_F(KeypadIncidents, AfterSetupAnUnpluggedKeypadIsMissedTooAndSetupAgainForgetsIt) {
  core.ApplySettings(Settings(1));
  core.OnSetupKeypads();
  core.Dispatch({UWM_KEYPAD_SETUP, kKeypad1, 0});
  core.Dispatch({UWM_KEYPAD_SETUP, kMainKeyboard, 0});
  Remove(kKeypad1);
  EXPECT_EQ(status.caption, "Judge 1 keypad unplugged - plug it in again");
  Arrive(kReplugged);
  Tap(kReplugged, kVkNumpad0 + 1);
  EXPECT_EQ(status.caption, "Setup Is Complete - Click 'Start Voting'");

  Remove(kReplugged);
  core.OnSetupKeypads();
  EXPECT_EQ(status.caption, "");
  EXPECT_FALSE(core.Incidents().StatusMessage());
}

TEST_F(KeypadIncidents, NumLockOffWarnsAndEnterWaitsForADigit) {
  StartVoting(Settings(3, 1));  // 1 to 100, whole numbers
  Digits(kKeypad2, "8");
  Tap(kKeypad2, kVkUp);  // keypad 8 with NumLock off
  EXPECT_EQ(status.caption, "Judge 2: NumLock is off - press NumLock");
  EXPECT_EQ(Flashes(), std::vector<std::string>{"judge2"});
  EXPECT_EQ(panel2.timedFillAfter, kPanelGreen);
  EXPECT_EQ(core.JudgeEntries()[1], "8");

  // Enter would cast 8 although a key was lost: refused with the flash.
  Feed(kKeypad2, kRiKeyE0, kVkReturn);
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(Flashes(), (std::vector<std::string>{"judge2", "judge2"}));
  // Backspace works, but does not show that NumLock is on again.
  Tap(kKeypad2, kVkSubtract);
  EXPECT_EQ(core.JudgeEntries()[1], "");
  EXPECT_EQ(status.caption, "Judge 2: NumLock is off - press NumLock");
  // Another judge's keys go on as before.
  Digits(kKeypad1, "77");
  EXPECT_EQ(core.VotedMask(), 1);

  Digits(kKeypad2, "8");
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-100)");
  Digits(kKeypad2, "2");
  Digits(kKeypad3, "50");
  EXPECT_EQ(status.caption, "Picture 1 : Score 69.7");
}

TEST_F(KeypadIncidents, NumLockWarningsStandBehindAMissingKeypadAndEndWithTheVote) {
  StartVoting(Settings(3));
  Announce(3);
  Tap(kKeypad3, kVkHome);
  Tap(kKeypad1, kVkClear);
  EXPECT_EQ(status.caption, "Judge 1: NumLock is off - press NumLock");
  Remove(kKeypad2);
  EXPECT_EQ(status.caption, "Judge 2 keypad unplugged - plug it in again");
  Arrive(kReplugged, Port(2));
  EXPECT_EQ(status.caption, "Judge 1: NumLock is off - press NumLock");
  Digits(kKeypad1, "5");
  EXPECT_EQ(status.caption, "Judge 3: NumLock is off - press NumLock");
  // The operator opens the vote again: the entry that lost a key is gone, and so is the warning.
  Tap(kMainKeyboard, kVkSpace);
  EXPECT_EQ(status.caption, Prompt(1));
}

TEST_F(KeypadIncidents, InOutModeTakesTheNumLockOffInsAndDelAsVotesAndWarnsOfNothing) {
  StartVoting(Settings(3));
  core.OnInOut();
  Tap(kKeypad1, kVkInsert);
  Tap(kKeypad2, kVkDelete);
  Tap(kKeypad3, kVkHome);  // refused, as any other key
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{"1", "0", ""}));
  EXPECT_EQ(status.caption, "Special Vote 1 : Waiting for IN(Ins)/OUT(Del)");
  EXPECT_EQ(Flashes(), std::vector<std::string>{"judge3"});
}

}  // namespace
}  // namespace jurex::test
