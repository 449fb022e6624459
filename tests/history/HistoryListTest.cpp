// The history list: rows and lines from finished votes, and revoking the last vote.
#include <gtest/gtest.h>

#include "core/ControlIds.h"
#include "tests/history/HistoryFixture.h"

namespace jurex::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The fixture's tests reach host, core, list, history and header without the f. prefix that the
// free-standing tests need on a HistoryRun.
class HistoryList : public HistoryFixture {};

// Each judge count gets a fresh HistoryRun, and only Prepare is called with no vote cast, so the
// columns and colours come from the options alone.
TEST(HistoryListColumns, FollowTheOptions) {
  for (std::uint16_t judges : {1, 2, 3, 5}) {
    // Tags any failure with the judge count of the iteration that failed.
    SCOPED_TRACE(judges);
    HistoryRun f;
    f.Prepare(HistoryRun::Options(judges, false));
    EXPECT_EQ(f.list.columns, HistoryColumns(judges));
    EXPECT_EQ(f.list.background, 0xF0F0F0u);
    EXPECT_EQ(f.list.textBackground, 0xF0F0F0u);
  }
}

TEST_F(HistoryList, FinishedVotesBecomeRowsAndLines) {
  Begin(Options(3, false));
  // Saving is enabled only once the first vote has produced a row.
  EXPECT_FALSE(host.IsEnabled(IDC_SAVE_HISTORY));
  Vote({"7", "8", "7"});
  EXPECT_TRUE(host.IsEnabled(IDC_SAVE_HISTORY));
  Vote({"8", "8", "8"});
  core.OnInOut();
  InOutVote("IOI");

  EXPECT_EQ(list.rows, (Rows{{"", "1", "7.3", "7", "8", "7"}, {"", "2", "8.0", "8", "8", "8"},
                             {"", "S1", "IN", "I", "O", "I"}}));
  EXPECT_EQ(history.HistoryLines(), (std::vector<std::string>{"1, 7.3, 7, 8, 7", "2, 8.0, 8, 8, 8", "S1, IN, I, O, I"}));
  EXPECT_EQ(history.HistoryCount(), 3);
  // Each new row is scrolled into view in order, so the indexes match the row positions 0, 1, 2.
  EXPECT_EQ(list.ensuredVisible, (std::vector<int>{0, 1, 2}));
}

TEST_F(HistoryList, HiddenScoresShowStarsButTheLineKeepsThem) {
  Begin(Options(5, false, true));
  Vote({"7", "8", "6", "9", "5"});
  core.OnInOut();
  InOutVote("OOIOI");
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[0], (std::vector<std::string>{"", "1", "7.0", "*", "*", "*", "*", "*"}));
  EXPECT_EQ(list.rows[1], (std::vector<std::string>{"", "S1", "OUT", "*", "*", "*", "*", "*"}));
  EXPECT_EQ(history.HistoryLines(), (std::vector<std::string>{"1, 7.0, 7, 8, 6, 9, 5", "S1, OUT, O, O, I, O, I"}));
}

TEST_F(HistoryList, OneJudgeGivesThreeFields) {
  Begin(Options(1, false));
  Vote({"6"});
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.rows[0].size(), 4u);  // hidden column, Picture, Score, J1
  EXPECT_EQ(list.rows[0][3], "6");
  // The saved line reuses the row's score text, so only the single judge's field is checked
  // literally.
  EXPECT_EQ(history.HistoryLines()[0], "1, " + list.rows[0][2] + ", 6");
}

TEST_F(HistoryList, RevokeAnsweredNoChangesNothing) {
  Begin(Options(3, false));
  Vote({"7", "8", "7"});
  Vote({"8", "8", "8"});
  const Rows rows = list.rows;
  header.ClearCalls();
  // The queued No answers the confirmation box, so nothing but that box may change, not even the
  // header.
  host.answers = {kIdNo};
  history.OnRevokeLastVote();
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0].text, "\n  Are you sure you want to revoke the last vote?  \n\n");
  EXPECT_EQ(host.messageBoxes[0].caption, "Revoke Last Vote");
  EXPECT_EQ(host.messageBoxes[0].type, kMbIconQuestion | kMbYesNo);
  EXPECT_EQ(list.rows, rows);
  EXPECT_EQ(history.HistoryLines().size(), 2u);
  EXPECT_EQ(history.HistoryCount(), 2);
  // Two finished votes leave picture 3 as the current one.
  EXPECT_EQ(core.PictureNumber(), 3);
  EXPECT_TRUE(header.calls.empty());
}

TEST_F(HistoryList, RevokeTakesTheLastRowBackAndReopensItsVote) {
  Begin(Options(3, false));
  Vote({"7", "8", "7"});
  Vote({"8", "8", "8"});
  Vote({"9", "9", "9"});
  host.answers = {kIdYes};
  history.OnRevokeLastVote();
  EXPECT_EQ(list.rows, (Rows{{"", "1", "7.3", "7", "8", "7"}, {"", "2", "8.0", "8", "8", "8"}}));
  EXPECT_EQ(history.HistoryLines(), (std::vector<std::string>{"1, 7.3, 7, 8, 7", "2, 8.0, 8, 8, 8"}));
  EXPECT_EQ(history.HistoryCount(), 2);
  // Revoking picture 3's row keeps the picture number at 3 and reopens collection, which is why
  // the vote cast next records as 3.
  EXPECT_EQ(core.PictureNumber(), 3);
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_TRUE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
  EXPECT_TRUE(host.IsEnabled(IDC_SAVE_HISTORY));
  // The vote of picture 3 is open again and records under its number.
  Vote({"5", "5", "5"});
  EXPECT_EQ(history.HistoryLines().back(), "3, 5.0, 5, 5, 5");
}

TEST(HistoryListRevoke, RevokingTheOnlyRowEmptiesTheHistory) {
  struct Case {
    bool autoSave;
    ColorRef fill;
  };
  // Each autosave setting expects its own header fill once the history is empty again.
  for (const Case c : {Case{true, 0xE0FFE0}, Case{false, 0x5CFFFF}}) {
    SCOPED_TRACE(c.autoSave);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, c.autoSave), "show.csv");
    f.Vote({"7", "8", "7"});
    ASSERT_TRUE(f.host.IsEnabled(IDC_REVOKE_LAST_VOTE));
    const std::string caption = f.header.caption;
    f.header.ClearCalls();
    f.status.ClearCalls();
    f.host.answers = {kIdYes};
    f.history.OnRevokeLastVote();
    EXPECT_TRUE(f.list.rows.empty());
    EXPECT_TRUE(f.history.HistoryLines().empty());
    EXPECT_EQ(f.history.HistoryCount(), 0);
    EXPECT_FALSE(f.host.IsEnabled(IDC_SAVE_HISTORY));
    EXPECT_FALSE(f.host.IsEnabled(IDC_REVOKE_LAST_VOTE));
    // The fill reset is the only header call, and the caption stays as it was before the revoke.
    EXPECT_EQ(f.header.calls, (std::vector<std::string>{"SetFill(" + HexColour(c.fill) + ",0x0,0)"}));
    EXPECT_EQ(f.header.caption, caption);
    // Panels cleared and the vote of picture 1 open again, with its prompt.
    EXPECT_EQ(f.panel1.caption, "");
    EXPECT_EQ(f.panel1.fill, kPanelGrey);
    EXPECT_EQ(f.core.PictureNumber(), 1);
    EXPECT_EQ(f.core.Step(), VOTE_COLLECTING);
    EXPECT_FALSE(f.status.calls.empty());
    // Revoke does not write the file.
    EXPECT_FALSE(ReadFile(f.PathOf("show.csv")));
  }
}

}  // namespace
}  // namespace jurex::test
