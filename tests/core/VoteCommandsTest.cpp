/*
 * Checks the core's operator commands against the fixture: ClearPanels clearing only chosen panels
 * in use, resetting an open vote, the space bar opening the next picture, and switching between
 * numeric and IN/OUT modes. Each clear is proved by comparing a label's recorded calls with
 * kClearChain.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ControlIds.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

using VoteCommands = CoreFixture;

// The seven calls a cleared label receives, in order; the display receives the same chain before a
// result is drawn on it.
const std::vector<std::string> kClearChain = {"SetFill(0x606060,0x0,0)", "SetBold(0)",
                                              "SetPointSize(11)",        "FlashText(0)",
                                              "SetTextColour(0x0)",      "SetHighlight(0,0)",
                                              "SetCaption()"};

TEST_F(VoteCommands, ClearPanelsTouchesOnlySelectedPanelsInUse) {
  struct Case {
    std::uint16_t judges;
    std::uint16_t mask;
    bool display;
    std::vector<int> cleared;
  } cases[] = {
      {2, 31, true, {1, 2}},       {3, 31, false, {1, 2, 3}}, {5, 31, true, {1, 2, 3, 4, 5}},
      {5, 0, true, {}},            {5, 8 | 16, false, {4, 5}}, {1, 2, false, {}},
      {1, 1, false, {1}},  // judge 1's panel follows its bit alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.judges) + " judges, mask " + std::to_string(c.mask));
    core.ApplySettings(Settings(c.judges));
    // Calls from ApplySettings and earlier rows are dropped so each row sees only its own clear.
    for (int k = 1; k <= 5; ++k) Panel(k).ClearCalls();
    display.ClearCalls();
    core.ClearPanels(c.mask, c.display);
    for (int k = 1; k <= 5; ++k) {
      const bool expected = std::find(c.cleared.begin(), c.cleared.end(), k) != c.cleared.end();
      EXPECT_EQ(Panel(k).calls, expected ? kClearChain : std::vector<std::string>{}) << "judge " << k;
    }
    EXPECT_EQ(display.calls, c.display ? kClearChain : std::vector<std::string>{});
  }
}

TEST_F(VoteCommands, ResetDuringCollectionReopensTheSamePicture) {
  StartVoting(Settings(3));
  Type(1, "7");
  Type(2, "1");
  // A reset during collection keeps picture 1, drops both entries and returns panel 1 to grey.
  core.OnResetVote();
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_EQ(core.PictureNumber(), 1);
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(core.JudgeEntries()[0], "");
  EXPECT_EQ(panel1.caption, "");
  EXPECT_EQ(panel1.fill, kPanelGrey);
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
}

TEST_F(VoteCommands, MainKeyboardSpaceAfterAVoteOpensTheNextPicture) {
  StartVoting(Settings(2));
  Type(1, "7");
  Type(2, "9");
  journal.clear();
  // The return value is 1 here, and also for a judge's keypad, where the key does nothing.
  EXPECT_EQ(core.OnKeypadSpace(kMainKeyboard), 1);

  EXPECT_EQ(status.caption, "Picture 2 : Waiting for vote (1-10)");
  EXPECT_EQ(display.caption, "");
  EXPECT_EQ(panel1.caption, "");
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  // The button is shown pressed for 80 ms, on the host's timer, before the panels are cleared.
  const std::vector<std::string> start(journal.begin(), journal.begin() + 3);
  EXPECT_EQ(start, (std::vector<std::string>{"host.ActivateResetButton()", "host.ShowResetButtonPressed(80)",
                                             "judge1.SetFill(0x606060,0x0,0)"}));
}

TEST_F(VoteCommands, SpaceFromAJudgeKeypadDoesNothing) {
  StartVoting(Settings(3));
  Type(1, "7");
  journal.clear();
  EXPECT_EQ(core.OnKeypadSpace(kKeypad2), 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.JudgeEntries()[0], "7");
}

TEST_F(VoteCommands, SpaceFromTheMainKeyboardInInOutModeAfterItsRefusedKey) {
  // In IN/OUT mode the main keyboard's space bar also posts key code 0; it belongs to no judge.
  StartVoting(Settings(3));
  core.OnInOut();
  Keys(1, {KC_INS});
  // Cleared after judge 1's IN so only the space bar's press is counted; key code 0 from the main
  // keyboard neither presses the button nor casts a vote.
  host.resetButtonPresses.clear();
  core.Dispatch({UWM_KEYPAD_KEY, kMainKeyboard, 0});
  core.Dispatch({UWM_KEYPAD_SPACE, kMainKeyboard, 0});
  EXPECT_EQ(host.resetButtonPresses, std::vector<int>{80});
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(status.caption, "Special Vote 1 : Waiting for IN(Ins)/OUT(Del)");
}

TEST_F(VoteCommands, ModeSwitchRestartsNumberingAndDisablesRevoke) {
  StartVoting(Settings(3));
  // Each completion advances the picture and a later reset does not, so two voted pictures leave
  // picture 3 open.
  for (int picture = 0; picture < 2; ++picture) {
    Type(1, "5");
    Type(2, "5");
    Type(3, "5");
    core.OnResetVote();
  }
  EXPECT_EQ(core.PictureNumber(), 3);
  Type(1, "5");

  core.OnInOut();
  EXPECT_FALSE(core.NumericMode());
  EXPECT_EQ(core.PictureNumber(), 1);
  EXPECT_FALSE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
  EXPECT_EQ(core.JudgeEntries()[0], "");
  EXPECT_EQ(panel1.caption, "");
  EXPECT_EQ(status.caption, "Special Vote 1 : Waiting for IN(Ins)/OUT(Del)");
  // The two completed numeric votes stay recorded across the switch.
  EXPECT_EQ(run.shownVotes.size(), 2u);

  // The mode already in force still restarts the numbering and discards the open vote.
  Keys(1, {KC_INS});
  core.OnInOut();
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(core.PictureNumber(), 1);

  core.OnNumeric();
  EXPECT_TRUE(core.NumericMode());
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
}

TEST_F(VoteCommands, CodesAreReadInTheModeInForce) {
  StartVoting(Settings(3, 1));
  Keys(1, {KC_INS});  // numeric mode: the digit 0, refused without the zero option
  EXPECT_EQ(core.JudgeEntries()[0], "");
  // In numeric mode KC_INS reads as the digit 0, so after 1 it forms 10, which fits the range of
  // 100.
  Keys(1, {1, KC_INS});
  EXPECT_EQ(core.JudgeEntries()[0], "10");
  core.OnInOut();
  Keys(2, {7});  // IN/OUT mode: a digit is refused
  EXPECT_EQ(panel2.calls.back(), "SetFillFor(0x5c5cff,50,0x606060)");
  EXPECT_EQ(core.JudgeEntries()[1], "");
}

}  // namespace
}  // namespace jurex::test
