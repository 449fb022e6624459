// The run events: what a listener hears of a scripted run, in order, and how listeners join and
// leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RunEventText.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

class RunEventsTest : public CoreFixture {};

// Drives one scripted evening and compares the described lines recorded by the fixture's listener,
// run. The script covers keypad binding, numeric votes, a voided vote, a revoke, a keypad swap, an
// IN/OUT vote and a cleared run.
TEST_F(RunEventsTest, AListenerHearsEveryEventOfARunInOrder) {
  JudgingSettings settings = Settings(3);
  // zeroVoteOption 1 lets a judge cast 0, which picture 2 needs to collect two zeros and be
  // voided.
  settings.zeroVoteOption = 1;
  core.ApplySettings(settings);
  FillFontTables();
  // The keypad arrives under the path usb-2; its replacement, device 0x402 on the same path, is
  // later taken back as judge 2.
  core.OnKeyboardDeviceChange(DeviceArrived(kKeypad2, "usb-2"));

  BindKeypads(3);
  core.StartRun();
  core.OpenVote();
  Type(1, "7");
  core.OnKeypadKey(kKeypad2, KC_ENTER);  // nothing typed yet: refused
  Type(2, "1");
  // Backspace empties judge 2's entry again, which is told as a typed change with marks=0 before
  // the 8 casts.
  core.OnKeypadKey(kKeypad2, KC_BACK);
  Type(2, "8");
  // KC_NUMLOCK_OFF is told as a numlock-off change for judge 3 and casts nothing.
  core.OnKeypadKey(kKeypad3, KC_NUMLOCK_OFF);
  Type(3, "9");
  core.OnResetVote();                     // picture 2 opens
  Type(1, "0");
  Type(2, "0");
  Type(3, "5");                           // two zeros (each cast at once): voided, the same picture again
  core.RevokeLastVote();                  // back to picture 1
  // Unplugging judge 2's keypad is told as KeypadGone, and a new device id on the same usb-2 path
  // as KeypadBack.
  core.OnKeyboardDeviceChange(DeviceRemoved(kKeypad2));
  core.OnKeyboardDeviceChange(DeviceArrived(0x402, "usb-2"));
  // Switches to IN/OUT mode, reopening picture 1 as a special vote where one key casts: KC_INS is
  // IN and KC_DEL is OUT.
  core.OnInOut();
  Keys(1, {KC_INS});
  core.OnKeypadKey(0x402, KC_DEL);  // judge 2's keypad, back at a new id
  Keys(3, {KC_DEL});
  // Clearing and starting again begins at picture 1 with resumed=0; EndRun then adds RunEnded.
  core.ClearRun();
  core.StartRun();
  core.EndRun();

  const std::vector<std::string> expected = {
      "SetupStepChanged(step=1)",
      "SetupStepChanged(step=2)",
      "SetupStepChanged(step=3)",
      "SetupStepChanged(step=7)",
      "SetupStepChanged(step=8)",
      "VotingStarted(picture=1 resumed=0)",
      "VoteOpened(picture=1 special=0)",
      "JudgeEntryChanged(judge=1 cast marks=0)",
      "JudgeEntryChanged(judge=2 refused marks=0)",
      "JudgeEntryChanged(judge=2 typed marks=1)",
      "JudgeEntryChanged(judge=2 typed marks=0)",
      "JudgeEntryChanged(judge=2 cast marks=0)",
      "JudgeEntryChanged(judge=3 numlock-off marks=0)",
      "JudgeEntryChanged(judge=3 cast marks=0)",
      "VoteDecided(picture=1 special=0 result=8.0 judges=7,8,9,0,0)",
      "VoteShown(picture=1 special=0 result=8.0 judges=7,8,9,0,0)",
      "VoteOpened(picture=2 special=0)",
      "JudgeEntryChanged(judge=1 cast marks=0)",
      "JudgeEntryChanged(judge=2 cast marks=0)",
      "JudgeEntryChanged(judge=3 cast marks=0)",
      "VoteVoided(picture=2 zeros=2)",
      "VoteOpened(picture=2 special=0)",
      "VoteRevoked(picture=1)",
      "VoteOpened(picture=1 special=0)",
      "KeypadGone(judge=2)",
      "KeypadBack(judge=2)",
      "ModeSwitched(numeric=0 picture=1)",
      "VoteOpened(picture=1 special=1)",
      "JudgeEntryChanged(judge=1 cast marks=0)",
      "JudgeEntryChanged(judge=2 cast marks=0)",
      "JudgeEntryChanged(judge=3 cast marks=0)",
      "VoteDecided(picture=1 special=1 result=OUT judges=IN,OUT,OUT)",
      "VoteShown(picture=1 special=1 result=OUT judges=IN,OUT,OUT)",
      "RunCleared()",
      "VotingStarted(picture=1 resumed=0)",
      "RunEnded()",
  };
  EXPECT_EQ(run.Lines(), expected);
  // The decided vote carries the values and the total as well as the texts.
  const std::vector<VoteDecided> decided = run.Of<VoteDecided>();
  // ASSERT, so the indexing below never reads past the vector.
  ASSERT_EQ(decided.size(), 2u);
  EXPECT_EQ(decided[0].vote.values, (std::array<double, 5>{7, 8, 9, 0, 0}));
  EXPECT_DOUBLE_EQ(decided[0].vote.total, 8.0);
  // The IN/OUT vote stores IN as 1 and OUT as 0; with two OUTs out of three, its total is 0.
  EXPECT_EQ(decided[1].vote.values, (std::array<double, 5>{1, 0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(decided[1].vote.total, 0.0);
}

// A watcher reads the display and picture number as each event arrives. At VoteDecided the display
// is still empty; at VoteShown it reads 7.0, the mean of 6 and 8. Both events come while the
// picture is still 1, and only then does it move to 2.
TEST_F(RunEventsTest, TheVoteIsDecidedBeforeItShowsAndShownBeforeThePictureMovesOn) {
  StartVoting(Settings(2));
  std::vector<std::string> seen;
  struct Watcher : IRunListener {
    JudgingCore* core;
    RecordingLabel* display;
    std::vector<std::string>* seen;
    void OnRunEvent(const RunEvent& event) override {
      if (std::holds_alternative<VoteDecided>(event) || std::holds_alternative<VoteShown>(event))
        seen->push_back(DescribeRunEvent(event).substr(0, 9) + " display=" + display->caption +
                        " picture=" + std::to_string(core->PictureNumber()));
    }
  } watcher;
  watcher.core = &core;
  watcher.display = &display;
  watcher.seen = &seen;
  // Joined after StartVoting, so the watcher hears only the events of the two typed votes.
  core.Events().Join(watcher);
  Type(1, "6");
  Type(2, "8");
  EXPECT_EQ(seen, (std::vector<std::string>{"VoteDecid display= picture=1", "VoteShown display=7.0 picture=1"}));
  EXPECT_EQ(core.PictureNumber(), 2);
}

// Joining twice keeps a single entry. An event told from inside a listener reaches all current
// listeners before the outer event goes on. The outer event then follows the changed list: b, gone
// by then, never hears it, and c, joined during it, hears only the nested and later events.
TEST_F(RunEventsTest, ListenersJoinAndLeaveWhileAnEventIsTold) {
  RunEvents events;
  std::vector<std::string> heard;
  struct Named : IRunListener {
    std::string name;
    std::vector<std::string>* heard;
    std::function<void()> onHear;
    void OnRunEvent(const RunEvent& event) override {
      heard->push_back(name + ":" + DescribeRunEvent(event));
      // std::exchange clears onHear before calling it, so a's hook runs once and the nested Tell
      // does not start it again.
      if (onHear) std::exchange(onHear, nullptr)();
    }
  };
  Named a, b, c;
  a.name = "a";
  b.name = "b";
  c.name = "c";
  a.heard = b.heard = c.heard = &heard;
  events.Join(a);
  events.Join(b);
  events.Join(a);  // once only
  // a, hearing the first event, lets b go and c join, and causes an event of its own: that one
  // reaches the listeners of the moment first.
  a.onHear = [&] {
    events.Leave(b);
    events.Join(c);
    events.Tell(RunEnded{});
  };
  events.Tell(RunCleared{});
  events.Tell(VoteRevoked{4});
  EXPECT_EQ(heard, (std::vector<std::string>{"a:RunCleared()", "a:RunEnded()", "c:RunEnded()",
                                             "a:VoteRevoked(picture=4)", "c:VoteRevoked(picture=4)"}));
}

}  // namespace
}  // namespace jurex::test
