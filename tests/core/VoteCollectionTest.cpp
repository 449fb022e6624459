/*
 * Drives the judging core through the fixture's fake host and recording labels, and checks how a
 * vote is collected. Keys typed for each judge fill that judge's entry and the voted mask. When
 * every judge in use has voted, the core decides the result, paints the judges' panels and the
 * display, records the vote with the run and advances the picture number. The shared journal lists
 * calls from all labels, the host and the run in the order they happen, so several tests clear it
 * and then compare prefixes or positions to prove the order of effects. Table-driven cases build a
 * fresh CoreRun for each row so no state carries over between rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/ControlIds.h"
#include "tests/core/CoreFixture.h"

namespace jurex::test {
namespace {

using VoteCollection = CoreFixture;

// A fixture of its own for each case of a table.
class CoreRun : public CoreFixture {
 public:
  using CoreFixture::core;
  using CoreFixture::host;
  using CoreFixture::journal;
  using CoreFixture::Keys;
  using CoreFixture::panel1;
  using CoreFixture::run;
  using CoreFixture::StartVoting;
  using CoreFixture::Type;
  // The body is empty because CoreRun is only constructed by hand inside table loops to give each
  // row a fresh core; the using-declarations lift the fixture's protected members so the loop
  // bodies can reach them.
  void TestBody() override {}
};

TEST_F(VoteCollection, OpeningAVoteShowsThePromptAndEmptiesTheEntries) {
  StartVoting(Settings(3));
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
  // Only the last two caption calls are compared: opening a vote must set the prompt and then
  // reset the text colour, in that order.
  EXPECT_EQ(std::vector<std::string>(status.calls.end() - 2, status.calls.end()),
            (std::vector<std::string>{"SetCaption(Picture 1 : Waiting for vote (1-10))", "SetTextColour(0x0)"}));
  EXPECT_EQ(host.controlTexts[IDC_RESET_VOTE], "R e s e t   T h i s   V o t e   (s p a c e   b a r)");
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_TRUE(host.IsEnabled(IDC_IN_OUT));
  EXPECT_TRUE(host.IsEnabled(IDC_NUMERIC));

  // The entries of the last vote stay until the next vote opens.
  Type(1, "7");
  Type(2, "8");
  Type(3, "8");
  EXPECT_EQ(core.JudgeEntries()[0], "7");
  // The mask holds one bit per judge, with judge 1 in bit 0, so three cast judges give 1 | 2 | 4 =
  // 7.
  EXPECT_EQ(core.VotedMask(), 7);
  // The picture number already moved to 2 when the third entry completed the vote, so OpenVote
  // only empties entries and mask and shows the new prompt.
  core.OpenVote();
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{}));
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(status.caption, "Picture 2 : Waiting for vote (1-10)");
}

TEST_F(VoteCollection, PromptFormsByModeAndOptions) {
  // The arguments are judges, high range, decimals and zero option; range 100 with decimals shows
  // both bounds with one decimal place.
  StartVoting(Settings(3, 1, 1));
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1.0-100.0)");
  // Switching to IN/OUT restarts the numbering at 1 under the special-vote name.
  core.OnInOut();
  EXPECT_EQ(status.caption, "Special Vote 1 : Waiting for IN(Ins)/OUT(Del)");
}

TEST_F(VoteCollection, FewerThanThreeJudgesNeverEnableTheModeButtons) {
  StartVoting(Settings(2));
  // With fewer than three judges the mode buttons are never passed to the host at all, so their
  // ids are absent from the enabled map rather than stored as false.
  EXPECT_FALSE(host.enabled.count(IDC_IN_OUT));
  EXPECT_FALSE(host.enabled.count(IDC_NUMERIC));
}

TEST_F(VoteCollection, NumericVoteCompletesShowsRecordsAndAdvances) {
  StartVoting(Settings(3));
  Type(1, "7");
  Type(2, "8");
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_TRUE(run.shownVotes.empty());
  // Cleared just before the last key so the checks below see only the effects of completing the
  // vote.
  journal.clear();
  Type(3, "8");

  EXPECT_EQ(core.Step(), VOTE_DONE);
  EXPECT_EQ(core.PictureNumber(), 2);
  // Unused judges' slots come back as "0", because the result's judge texts cover all five slots.
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{"7", "8", "8", "0", "0"}));
  EXPECT_EQ(panel1.caption, "7");
  EXPECT_EQ(panel2.caption, "8");
  EXPECT_EQ(panel1.fill, kPanelGreen);
  EXPECT_EQ(panel1.font.lfHeight, -10);  // one character: level 1
  // The average 23 / 3 = 7.67 is shown with one decimal place as 7.7.
  EXPECT_EQ(display.caption, "7.7");
  EXPECT_EQ(display.font.lfHeight, -102);  // three characters: level 3
  EXPECT_EQ(display.fill, kPanelGreen);
  EXPECT_EQ(display.textColour, kWhite);
  EXPECT_EQ(display.highlightColour, kBlack);
  EXPECT_EQ(status.caption, "Picture 1 : Score 7.7");
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_EQ(run.shownVotes[0].picture, 1);
  EXPECT_EQ(run.shownVotes[0].result, "7.7");
  EXPECT_EQ(run.shownVotes[0].judges, core.JudgeEntries());
  EXPECT_FALSE(run.shownVotes[0].special);
  EXPECT_TRUE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
  EXPECT_FALSE(host.IsEnabled(IDC_IN_OUT));
  EXPECT_FALSE(host.IsEnabled(IDC_NUMERIC));

  // Order: judges' scores, the display reset to neutral, then the result, status and history row.
  const std::vector<std::string> expectedDisplay = {
      "display.SetFill(0x606060,0x0,0)", "display.SetBold(0)", "display.SetPointSize(11)", "display.FlashText(0)",
      "display.SetTextColour(0x0)", "display.SetHighlight(0,0)", "display.SetCaption()",
      "display.SetCaption(7.7)", "display.SetFontExtent(-102,0)", "display.SetFill(0x5cff5c,0x0,0)",
      "display.SetTextColour(0xffffff)", "display.SetHighlight(1,0)", "display.SetHighlightColour(0x0)"};
  // Filtering by prefix isolates the display's calls: the clear chain first, ending in an empty
  // caption, then the result caption and its look.
  std::vector<std::string> displayCalls;
  for (const std::string& call : journal)
    if (call.rfind("display.", 0) == 0) displayCalls.push_back(call);
  EXPECT_EQ(displayCalls, expectedDisplay);
  std::vector<std::string> statusCalls;
  for (const std::string& call : journal)
    if (call.rfind("status.", 0) == 0) statusCalls.push_back(call);
  EXPECT_EQ(statusCalls, (std::vector<std::string>{"status.FlashText(0)", "status.SetCaption(Picture 1 : Score 7.7)"}));
  // Gives the index of an exact call; a call that never happened gives the journal's size, which
  // places it after everything else.
  const auto position = [&](const std::string& call) {
    return std::find(journal.begin(), journal.end(), call) - journal.begin();
  };
  EXPECT_LT(position("judge1.SetCaption(7)"), position("display.SetCaption()"));
  EXPECT_LT(position("display.SetHighlightColour(0x0)"), position("status.SetCaption(Picture 1 : Score 7.7)"));
  // VoteShown's text continues with the judges' entries, so it is matched by prefix rather than
  // exactly.
  const auto shown = std::find_if(journal.begin(), journal.end(), [](const std::string& call) {
                       return call.rfind("run.VoteShown(picture=1 special=0 result=7.7 ", 0) == 0;
                     }) - journal.begin();
  EXPECT_LT(position("status.SetCaption(Picture 1 : Score 7.7)"), shown);
  // The history row is recorded before the host enables control 1015.
  EXPECT_LT(shown, position("host.EnableControl(1015,1)"));
}

TEST_F(VoteCollection, JudgeScorePanelChain) {
  // One judge, range 100 and decimals; the last six calls on panel 1 are the score chain, which
  // ends with the highlight colour.
  StartVoting(Settings(1, 1, 1));
  Type(1, "99.5");
  EXPECT_EQ(panel1.calls.back(), "SetHighlightColour(0x8c8c8c)");
  const std::vector<std::string> tail(panel1.calls.end() - 6, panel1.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"SetCaption(99.5)", "SetFontExtent(-13,0)", "SetBold(0)",
                                            "SetTextColour(0x0)", "SetHighlight(1,0)", "SetHighlightColour(0x8c8c8c)"}));
}

TEST_F(VoteCollection, LaterCompletionsLeaveTheRevokeButtonAlone) {
  StartVoting(Settings(1));
  Type(1, "5");
  EXPECT_TRUE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
  // The flag is erased by hand after the first completion; since the second completion does not
  // enable it again, the id stays absent.
  host.enabled.erase(IDC_REVOKE_LAST_VOTE);
  core.OnResetVote();
  Type(1, "6");
  // A reset after a completed vote opens picture 2 without advancing again, and the second vote
  // then moves the number to 3.
  EXPECT_EQ(core.PictureNumber(), 3);
  EXPECT_FALSE(host.enabled.count(IDC_REVOKE_LAST_VOTE));
}

TEST_F(VoteCollection, HiddenScoresShowStarsButRecordTheRealScores) {
  JudgingSettings settings = Settings(3, 0, 1);
  settings.hideJudgesScores = 1;
  StartVoting(settings);
  Type(1, "7.5");
  Type(2, "8.0");
  Type(3, "9.5");
  // Each hidden panel shows a single star, so the one-character font level applies, while the
  // record and the average (25 / 3 = 8.33, shown as 8.3) use the real entries.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Panel(k).caption, "*") << k;
  EXPECT_EQ(panel1.font.lfHeight, -10);
  EXPECT_EQ(run.shownVotes.at(0).judges[0], "7.5");
  EXPECT_EQ(display.caption, "8.3");
}

TEST_F(VoteCollection, OneZeroIsReplacedAndMarked) {
  // With the zero option on, judge 1's zero is replaced by the others' average (8 + 9) / 2 plus
  // 0.0005. The panel shows the zero and the replacement, the record keeps "9", and the total
  // (8.5005 + 8 + 9) / 3 is shown as 8.5.
  StartVoting(Settings(3, 0, 0, 1));
  Type(1, "0");
  Type(2, "8");
  Type(3, "9");
  EXPECT_EQ(panel1.caption, "0:9");
  EXPECT_EQ(panel1.font.lfHeight, -12);  // three characters
  EXPECT_EQ(run.shownVotes.at(0).judges[0], "9");
  EXPECT_EQ(display.caption, "8.5");
}

TEST_F(VoteCollection, HiddenScoresWinOverTheZeroMark) {
  JudgingSettings settings = Settings(3, 0, 0, 1);
  settings.hideJudgesScores = 1;
  StartVoting(settings);
  Type(1, "0");
  Type(2, "8");
  Type(3, "9");
  EXPECT_EQ(panel1.caption, "*");
}

TEST_F(VoteCollection, TwoZerosVoidTheVoteAndReopenTheSamePicture) {
  // Five judges with the zero option: two zeros void the vote, so nothing is shown or decided, a
  // warning box opens, and afterwards picture 1 is reopened with every panel and the display
  // cleared.
  StartVoting(Settings(5, 0, 0, 1));
  Type(1, "0");
  Type(2, "8");
  Type(3, "0");
  Type(4, "7");
  Type(5, "9");

  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].caption, "Zero-Vote Error?");
  EXPECT_EQ(host.messageBoxes[0].type, 0x30u);
  EXPECT_EQ(host.messageBoxes[0].text.rfind("\n  2 judges have voted a zero.", 0), 0u);
  EXPECT_TRUE(run.shownVotes.empty());
  EXPECT_TRUE(run.decidedVotes.empty());
  EXPECT_EQ(core.PictureNumber(), 1);
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(status.caption, "Picture 1 : Waiting for vote (1-10)");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Panel(k).caption, "") << k;
  EXPECT_EQ(display.caption, "");

  // The same picture can be voted again.
  Type(1, "0");
  for (int k = 2; k <= 5; ++k) Type(k, "6");
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_EQ(run.shownVotes[0].picture, 1);
}

TEST_F(VoteCollection, KeysWhileTheZeroMessageIsOpenAreIgnored) {
  StartVoting(Settings(3, 0, 0, 1));
  // The hook runs while the box is open. The step is still VOTE_DONE then, so judge 1's key must
  // not replace the zero entry; only after the box closes does the reopen empty the entries.
  host.whileMessageBoxOpen = [&](const MessageBoxCall&) {
    EXPECT_EQ(core.Step(), VOTE_DONE);
    Type(1, "5");
    EXPECT_EQ(core.JudgeEntries()[0], "0");
  };
  Type(1, "0");
  Type(2, "0");
  Type(3, "9");
  EXPECT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(core.JudgeEntries()[0], "");
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
}

TEST_F(VoteCollection, KeysFromOtherDevicesAndCastJudgesChangeNothing) {
  StartVoting(Settings(3));
  journal.clear();
  // Neither the main keyboard nor a handle bound to no judge may touch the journal or the mask.
  core.OnKeypadKey(kMainKeyboard, 7);
  core.OnKeypadKey(0x999, 7);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.VotedMask(), 0);

  Type(1, "7");
  journal.clear();
  Keys(1, {KC_BACK, 9});  // judge 1 has cast: his keys no longer reach his entry
  EXPECT_EQ(core.JudgeEntries()[0], "7");
  EXPECT_EQ(panel1.caption, "CAST");
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](const std::string& c) { return c.rfind("judge1.", 0) == 0; }),
            0);
}

TEST_F(VoteCollection, NullDeviceKeysReachNoUnusedJudge) {
  // With three judges, slots 4 and 5 hold the null handle: a key without a device belongs to nobody.
  StartVoting(Settings(3));
  // Set by hand so that any change would show: a null-device key reaching slot 4 would overwrite
  // it.
  panel4.SetCaption("N/A");
  journal.clear();
  // Dispatched directly because Type only reaches bound judges.
  core.Dispatch({UWM_KEYPAD_KEY, kNoDevice, 7});
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.VotedMask(), 0);
  EXPECT_EQ(panel4.caption, "N/A");
  Type(1, "7");
  Type(2, "8");
  Type(3, "8");
  EXPECT_EQ(core.Step(), VOTE_DONE);
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_EQ(run.shownVotes[0].result, "7.7");
}

TEST_F(VoteCollection, RefusedKeyEndsTheMessageWithoutButtonChanges) {
  StartVoting(Settings(3));
  // The enabled map is emptied first so any button change by the refusal would show; without the
  // zero option, key 0 is refused and only gives the panel a timed fill.
  host.enabled.clear();
  Keys(1, {0});
  EXPECT_EQ(panel1.calls.back(), "SetFillFor(0x5c5cff,50,0x606060)");
  EXPECT_TRUE(host.enabled.empty());
}

// A refused key's flash ends on the label's timer while later keys are handled. Whatever a later key
// or command shows on that panel must stay: each of them changes the fill, which ends the flash, so
// no flash is left to paint over it.
TEST_F(VoteCollection, NoFlashOutlivesALaterLookOfItsPanel) {
  // after acts on the fresh fixture while the flash is running; fill is the panel's expected fill
  // once it has acted.
  struct Case {
    const char* name;
    std::function<void(CoreRun&)> after;
    ColorRef fill;
  };
  const Case cases[] = {
      {"a valid digit", [](CoreRun& f) { f.Keys(1, {5}); }, kPanelGreen},
      {"the vote completes", [](CoreRun& f) { f.Keys(1, {KC_ENTER}); f.Type(2, "8.5"); f.Type(3, "9.5"); }, kPanelGreen},
      {"backspace empties the entry", [](CoreRun& f) { f.Keys(1, {KC_BACK, KC_BACK}); }, kPanelGrey},
      {"the operator's space bar", [](CoreRun& f) { f.core.OnKeypadSpace(kMainKeyboard); }, kPanelGrey},
      {"a mode switch", [](CoreRun& f) { f.core.OnInOut(); }, kPanelGrey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each row, so one row's flash cannot leak into the next.
    CoreRun f;
    f.StartVoting(Settings(3, 0, 1));
    f.Type(1, "1");
    f.Keys(1, {KC_DEL, KC_DEL});  // the second point is refused: a red flash, green after it
    ASSERT_EQ(f.panel1.fill, kPanelRed);
    c.after(f);
    // A pending after-fill would repaint the panel when the label's timer ends, covering whatever
    // the later action showed.
    EXPECT_FALSE(f.panel1.timedFillAfter) << "the flash would still end in its own fill";
    EXPECT_EQ(f.panel1.fill, c.fill);
  }
  // A second refusal while the first flash runs starts it again, ending in the fill of its own
  // moment.
  CoreRun f;
  f.StartVoting(Settings(3));
  // Cleared so the comparison sees only the two flashes; each carries the fill in force at its own
  // moment, which is grey here because no entry exists.
  f.panel1.ClearCalls();
  f.Keys(1, {0});
  f.Keys(1, {0});
  EXPECT_EQ(f.panel1.calls, (std::vector<std::string>{"SetFillFor(0x5c5cff,50,0x606060)", "SetFillFor(0x5c5cff,50,0x606060)"}));
  f.panel1.EndTimedFill();
  EXPECT_EQ(f.panel1.fill, kPanelGrey);
}

TEST_F(VoteCollection, KeysAfterCompletionOnlyDisableTheModeButtons) {
  StartVoting(Settings(3));
  Type(1, "7");
  Type(2, "7");
  Type(3, "7");
  host.enabled.clear();
  journal.clear();
  // After completion a key changes nothing except disabling both mode buttons, which the journal
  // prints as ids 1007 and 1006.
  Type(1, "5");
  EXPECT_EQ(core.Step(), VOTE_DONE);
  EXPECT_EQ(journal, (std::vector<std::string>{"host.EnableControl(1007,0)", "host.EnableControl(1006,0)"}));
}

TEST_F(VoteCollection, KeysBeforeVotingStartsDoNothing) {
  // Settings applied, fonts filled and keypads set up, but voting not started: keys from keypads 1
  // and 2 must do nothing.
  core.ApplySettings(Settings(3));
  FillFontTables();
  core.OnSetupKeypads();
  core.OnKeypadSetup(kKeypad1);
  journal.clear();
  core.OnKeypadKey(kKeypad1, 7);
  core.OnKeypadKey(kKeypad2, KC_ENTER);
  BindKeypads(3);
  // Cleared after binding, since binding itself writes to the labels.
  journal.clear();
  core.OnKeypadKey(kKeypad1, 7);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{}));
}

TEST_F(VoteCollection, SpecialVoteByMajority) {
  StartVoting(Settings(3));
  core.OnInOut();
  Keys(1, {KC_INS});
  Keys(2, {KC_DEL});
  journal.clear();
  Keys(3, {KC_INS});

  EXPECT_EQ(core.Step(), VOTE_DONE);
  // In/out stores 1 for IN and 0 for OUT per judge; two INs of three decide IN, and unused slots
  // keep 0 and empty entries.
  EXPECT_EQ(core.InOut(), (std::array<std::uint16_t, 5>{1, 0, 1, 0, 0}));
  EXPECT_EQ(core.JudgeEntries(), (std::array<std::string, 5>{"IN", "OUT", "IN", "", ""}));
  EXPECT_EQ(panel2.caption, "OUT");
  EXPECT_EQ(panel2.fill, kPanelRed);
  EXPECT_EQ(panel1.fill, kPanelGreen);
  // "OUT" has three characters, giving the same panel font level as "0:9".
  EXPECT_EQ(panel2.font.lfHeight, -12);
  EXPECT_EQ(display.caption, "IN");
  EXPECT_EQ(display.fill, kPanelGreen);
  EXPECT_EQ(display.font.lfHeight, -102);
  EXPECT_EQ(status.caption, "Special Vote 1 : Score IN");
  ASSERT_EQ(run.shownVotes.size(), 1u);
  EXPECT_TRUE(run.shownVotes[0].special);
  EXPECT_EQ(run.shownVotes[0].result, "IN");
  EXPECT_EQ(run.shownVotes[0].judges, core.JudgeEntries());
  EXPECT_EQ(core.PictureNumber(), 2);
  EXPECT_TRUE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
}

TEST_F(VoteCollection, AVoteIsDecidedAsRecordedBeforeAnythingOfItShows) {
  struct Case {
    const char* name;
    bool special;
    const char* firstShown;  // the first label call of the result
  };
  // firstShown is the first call of the result on judge 1's panel.
  const Case cases[] = {{"numeric", false, "judge1.SetCaption(7)"}, {"special", true, "judge1.SetCaption(IN)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoreRun f;
    f.StartVoting(Settings(3));
    if (c.special) f.core.OnInOut();
    // In IN/OUT mode KC_INS and KC_DEL cast IN and OUT; in numeric mode plain digits are typed.
    f.Keys(1, {static_cast<KeypadCode>(c.special ? KC_INS : 7)});
    f.Keys(2, {static_cast<KeypadCode>(c.special ? KC_DEL : 8)});
    f.journal.clear();
    f.Keys(3, {static_cast<KeypadCode>(c.special ? KC_INS : 8)});

    ASSERT_EQ(f.run.decidedVotes.size(), 1u);
    ASSERT_EQ(f.run.shownVotes.size(), 1u);
    const DecidedVote& decided = f.run.decidedVotes[0];
    const DecidedVote& recorded = f.run.shownVotes[0];
    EXPECT_EQ(decided.picture, recorded.picture);
    EXPECT_EQ(decided.result, recorded.result);
    EXPECT_EQ(decided.judges, recorded.judges);
    EXPECT_EQ(decided.special, c.special);
    // Gives the index of the first call starting with the prefix; if none does, it gives the
    // journal's size.
    const auto position = [&](const std::string& prefix) {
      return std::find_if(f.journal.begin(), f.journal.end(),
                          [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }) -
             f.journal.begin();
    };
    // The decision must be recorded before any visible change: the first panel caption, any
    // display call and any status call.
    EXPECT_LT(position("run.VoteDecided("), position(c.firstShown));
    EXPECT_LT(position("run.VoteDecided("), position("display."));
    EXPECT_LT(position("run.VoteDecided("), position("status."));
  }
}

// Hidden scores do not apply in IN/OUT mode, so the panels show IN and OUT; two INs against three
// OUTs of five give OUT.
TEST_F(VoteCollection, SpecialVoteOutAndHiddenScoresDoNotApply) {
  JudgingSettings settings = Settings(5);
  settings.hideJudgesScores = 1;
  StartVoting(settings);
  core.OnInOut();
  Keys(1, {KC_INS});
  Keys(2, {KC_INS});
  Keys(3, {KC_DEL});
  Keys(4, {KC_DEL});
  Keys(5, {KC_DEL});
  EXPECT_EQ(display.caption, "OUT");
  EXPECT_EQ(display.fill, kPanelRed);
  EXPECT_EQ(panel1.caption, "IN");
  EXPECT_EQ(panel5.caption, "OUT");
}

TEST_F(VoteCollection, DispatchRoutesPrivateMessages) {
  StartVoting(Settings(1));
  EXPECT_EQ(core.Dispatch({UWM_KEYPAD_KEY, kKeypad1, 0x10007}), 1);  // only the low 16 bits are the code
  EXPECT_EQ(core.JudgeEntries()[0], "7");
  // After the one-judge vote completed, the main keyboard's space bar, routed through Dispatch,
  // opens picture 2.
  EXPECT_EQ(core.Dispatch({UWM_KEYPAD_SPACE, kMainKeyboard, 0}), 1);
  EXPECT_EQ(status.caption, "Picture 2 : Waiting for vote (1-10)");
  // Messages the core does not route return 0.
  EXPECT_EQ(core.Dispatch({UWM_POSTINIT, 0, 0}), 0);
  EXPECT_EQ(core.Dispatch({0x0111, 0, 0}), 0);
}

TEST(ApplySettings, MaskRangeAndZeroOption) {
  struct Case {
    std::uint16_t judges;
    std::uint32_t rangeHigh;
    std::uint16_t mask;
    double high;
    std::uint32_t zero;
  } cases[] = {{1, 0, 1, 10.0, 0}, {2, 1, 3, 100.0, 1}, {3, 0, 7, 10.0, 1}, {5, 1, 31, 100.0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    FakeConsoleHost host;
    RecordingLabel labels[7];
    // Built outside the fixture: only a host and seven labels are needed to apply settings.
    JudgingCore core(host, {&labels[0], &labels[1], &labels[2], &labels[3], &labels[4]}, labels[5], labels[6]);
    core.ApplySettings(Settings(c.judges, c.rangeHigh, 0, 1));
    EXPECT_EQ(core.JudgeMask(), c.mask);
    EXPECT_DOUBLE_EQ(core.RangeLow(), 1.0);
    EXPECT_DOUBLE_EQ(core.RangeHigh(), c.high);
    EXPECT_EQ(core.Settings().zeroVoteOption, c.zero);
  }
}

}  // namespace
}  // namespace jurex::test
