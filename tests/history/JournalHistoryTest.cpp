// The history and its vote journal: every change reaches the journal (a vote before its result
// shows), a run taken up from its journal goes on as if it had never stopped, and a journal that
// cannot be written is reported once without stopping the judging.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/ControlIds.h"
#include "history/JournalTexts.h"
#include "tests/history/HistoryFixture.h"
#include "tests/support/FaultyFolders.h"

namespace jurex::test {
namespace {

class HistoryJournal : public HistoryFixture {};

TEST_F(HistoryJournal, AVoteIsInTheJournalBeforeItsResultShows) {
  Begin(Options(3, true), "night.csv");
  journalStorage.log = &journal;
  journal.clear();
  Vote({"7", "8", "9"});
  const auto position = [&](const std::string& call) {
    return std::find(journal.begin(), journal.end(), call) - journal.begin();
  };
  ASSERT_LT(position("journal.Append"), static_cast<std::ptrdiff_t>(journal.size()));
  EXPECT_LT(position("journal.Append"), position("status.SetCaption(Picture 1 : Score 8.0)"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "journal.Append"), 1);
}

TEST_F(HistoryJournal, HoldsWhatTheRunHolds) {
  Begin(Options(3, true, true), "night.csv");
  Vote({"7", "8", "9"});
  Vote({"2", "5", "5"});
  history.OnRevokeLastVote();
  Vote({"10", "5", "5"});
  core.OnInOut();
  InOutVote("IOI");

  const JournalContents onDisk = JournalOnDisk();
  ASSERT_FALSE(onDisk.bad);
  EXPECT_FALSE(onDisk.tornTail);
  const JournalState& state = onDisk.state;
  EXPECT_EQ(state.settings, core.Settings());
  EXPECT_EQ(state.numericMode, 0u);
  EXPECT_EQ(state.pictureNumber, core.PictureNumber());
  std::vector<std::string> lines;
  std::vector<std::vector<std::string>> cells;
  for (const JournalRow& row : state.rows) {
    lines.push_back(row.line);
    cells.push_back(row.cells);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"1, 8.0, 7, 8, 9", "2, 6.7, 10, 5, 5", "S1, IN, I, O, I"}));
  EXPECT_EQ(lines, history.HistoryLines());
  // The list texts as shown: hidden scores are stars.
  EXPECT_EQ(cells[2], (std::vector<std::string>{"S1", "IN", "*", "*", "*"}));
  for (std::size_t i = 0; i < cells.size(); ++i)
    EXPECT_EQ(cells[i], std::vector<std::string>(list.rows[i].begin() + 1, list.rows[i].end()));
}

TEST_F(HistoryJournal, AFileChosenDuringTheRunIsRecorded) {
  Begin(Options(3, false));
  Vote({"7", "8", "9"});
  prompts.files = {Choice("late.csv")};
  history.OnSaveHistory();
  EXPECT_EQ(JournalOnDisk().state.settings.historyFilePath, PathOf("late.csv"));
  EXPECT_EQ(JournalOnDisk().state.settings.historyFileName, "late.csv");
}

TEST(HistoryJournalRestart, AnsweredYesStartsTheJournalAfreshWithTheNewFile) {
  for (int answer : {kIdYes, kIdNo}) {
    SCOPED_TRACE(answer);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, true), "night.csv");
    f.Vote({"7", "8", "9"});
    f.Vote({"10", "5", "5"});
    f.host.answers = {answer};
    f.prompts.files = {f.Choice("second.csv")};
    f.journalStorage.calls.clear();
    f.history.OnStartVoting();

    const JournalState state = f.JournalOnDisk().state;
    if (answer == kIdYes) {
      // Gone before the file dialog (nothing to restore while it is open), then started again.
      EXPECT_EQ(f.journalStorage.calls, (std::vector<std::string>{"Remove", "Replace"}));
      EXPECT_TRUE(state.rows.empty());
      EXPECT_EQ(state.settings.historyFileName, "second.csv");
      EXPECT_EQ(state.pictureNumber, 1);
    } else {
      EXPECT_TRUE(f.journalStorage.calls.empty());
      EXPECT_EQ(state.rows.size(), 2u);
      EXPECT_EQ(state.settings.historyFileName, "night.csv");
    }
  }
}

// A confirmed exit removes the journal only when every vote is in the saved history file; votes
// in none stay in the journal, which the next start offers as after a kill.
TEST(HistoryJournalExit, AConfirmedExitRemovesTheJournalOnlyWhenEveryVoteIsSaved) {
  struct Case {
    const char* name;
    bool autoSave;
    bool saveByHand;
    int answer;
    bool journalStays;
  };
  const Case cases[] = {
      {"autosave on, Yes", true, false, kIdYes, false},
      {"saved by hand, Yes", false, true, kIdYes, false},
      {"nothing saved, Yes", false, false, kIdYes, true},
      {"nothing saved, No", false, false, kIdNo, true},
      {"autosave on, No", true, false, kIdNo, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, c.autoSave), "show.csv");
    f.Vote({"7", "8", "9"});
    if (c.saveByHand) f.history.OnSaveHistory();
    f.host.answers = {c.answer};
    EXPECT_EQ(f.history.OnExit(), c.answer == kIdYes);
    EXPECT_EQ(f.journalStorage.exists, c.journalStays);
    if (c.journalStays) {
      EXPECT_EQ(f.JournalOnDisk().state.rows.size(), 1u);
    }
  }
}

#ifndef _WIN32
// The history folder turns read-only: four votes, the file holds three, the exit's autosave fails.
// Yes keeps the journal with all four.
TEST(HistoryJournalExit, AfterAFailedSaveTheJournalKeepsEveryVote) {
  ReadOnlyFolder shows;
  if (!shows.Available()) GTEST_SKIP() << "no read-only folder can be made here";
  HistoryRun f;
  f.folder = shows.Path();
  f.Begin(HistoryRun::Options(3, true), "show.csv");
  f.Votes(3);
  ASSERT_EQ(HistoryRun::LineCount(ReadFile(f.PathOf("show.csv"))), 3);
  f.Votes(1);
  ASSERT_TRUE(shows.SetReadOnly(true));
  f.host.answers = {kIdOk, kIdYes};
  EXPECT_TRUE(f.history.OnExit());
  EXPECT_EQ(f.Captions(), (std::vector<std::string>{"File Write Error", "Exit Vantor Judging System"}));
  EXPECT_EQ(f.host.messageBoxes[1].text,
            "\n  Are you sure you want to exit?  \n  1 vote is not in a saved history file.  \n\n");
  ASSERT_TRUE(f.journalStorage.exists);
  EXPECT_EQ(f.JournalOnDisk().state.rows.size(), 4u);
  EXPECT_EQ(HistoryRun::LineCount(ReadFile(f.PathOf("show.csv"))), 3);
}
#endif

TEST_F(HistoryJournal, AJournalThatCannotBeWrittenIsReportedOnceAndJudgingGoesOn) {
  journalStorage.failReplaces = true;
  journalStorage.failAppends = true;
  Begin(Options(3, true), "night.csv");
  Votes(4);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Vote Journal"}));
  EXPECT_EQ(host.messageBoxes[0].text, JournalWriteFailedText("/data/jurex"));
  EXPECT_EQ(host.messageBoxes[0].type, kMbOk | kMbIconWarning);
  EXPECT_EQ(history.HistoryCount(), 4);
  EXPECT_EQ(LineCount(ReadFile(PathOf("night.csv"))), 3);  // the autosave of the third vote
}

// --- a run taken up again ---

using Step = std::function<void(HistoryRun&)>;

Step VoteStep(std::vector<std::string> scores) {
  return [scores](HistoryRun& f) { f.Vote(scores); };
}
Step InOutStep(const std::string& decisions) {
  return [decisions](HistoryRun& f) { f.InOutVote(decisions); };
}
Step RevokeStep() {
  return [](HistoryRun& f) { f.history.OnRevokeLastVote(); };
}
Step SwitchStep(bool numeric) {
  return [numeric](HistoryRun& f) {
    if (numeric) {
      f.core.OnNumeric();
    } else {
      f.core.OnInOut();
    }
  };
}

// Three judges, autosave on: votes, revokes and mode switches in both directions, autosaves at
// the third and sixth row.
std::vector<Step> Script() {
  return {VoteStep({"7", "8", "9"}), VoteStep({"10", "5", "5"}), VoteStep({"2", "3", "4"}),
          RevokeStep(),              VoteStep({"4", "4", "4"}),  SwitchStep(false),
          InOutStep("IOI"),          InOutStep("OOI"),           RevokeStep(),
          SwitchStep(true),          VoteStep({"5", "6", "7"}),  VoteStep({"9", "9", "9"})};
}

std::optional<std::string> FileAfter(HistoryRun& f) { return ReadFile(f.core.Settings().historyFilePath); }

// A journal's run without the times of its records and the folder of its file.
JournalState Untimed(JournalState state) {
  for (JournalRow& row : state.rows) row.castAt = 0;
  state.settings.historyFilePath.clear();
  return state;
}

TEST(RestoredRun, GoesOnByteForByteAsTheRunWithoutTheStop) {
  const std::vector<Step> script = Script();

  // The run without a stop, with the history file after each step.
  HistoryRun whole;
  whole.Begin(HistoryRun::Options(3, true), "night.csv");
  std::vector<std::optional<std::string>> files;
  for (const Step& step : script) {
    step(whole);
    files.push_back(FileAfter(whole));
  }
  whole.history.OnSaveHistory();
  const std::optional<std::string> finalFile = FileAfter(whole);
  ASSERT_EQ(HistoryRun::LineCount(finalFile), 6);

  for (std::size_t stop = 1; stop < script.size(); ++stop) {
    SCOPED_TRACE("stopped after step " + std::to_string(stop));
    HistoryRun before;
    before.Begin(HistoryRun::Options(3, true), "night.csv");
    for (std::size_t i = 0; i < stop; ++i) script[i](before);
    const JournalContents saved = before.JournalOnDisk();
    ASSERT_FALSE(saved.bad);

    // The next start: the journal's options accepted, its rows restored, keypads, Start Voting.
    HistoryRun after;
    after.Prepare(saved.state.settings);
    after.Restore(saved.state);
    EXPECT_EQ(after.host.IsEnabled(IDC_SAVE_HISTORY), !saved.state.rows.empty());
    after.history.OnStartVoting();
    EXPECT_EQ(after.status.caption, before.status.caption);  // the next vote's prompt
    EXPECT_EQ(after.core.NumericMode(), before.core.NumericMode());
    EXPECT_EQ(after.host.IsEnabled(IDC_REVOKE_LAST_VOTE), before.host.IsEnabled(IDC_REVOKE_LAST_VOTE));
    EXPECT_EQ(after.host.controlTexts[IDC_START_VOTING], "Restart Voting");
    EXPECT_EQ(after.header.caption, " AutoSave History to: night.csv");
    EXPECT_EQ(after.list.rows, before.list.rows);

    for (std::size_t i = stop; i < script.size(); ++i) {
      script[i](after);
      EXPECT_EQ(FileAfter(after), files[i]) << "after step " << i + 1;
    }
    after.history.OnSaveHistory();
    EXPECT_EQ(FileAfter(after), finalFile);
    EXPECT_EQ(after.history.HistoryLines(), whole.history.HistoryLines());
    EXPECT_EQ(after.list.rows, whole.list.rows);
    // And its journal goes on: it holds the whole run.
    EXPECT_EQ(Untimed(after.JournalOnDisk().state), Untimed(whole.JournalOnDisk().state));
  }
}

TEST(RestoredRun, TheListShowsTheScoresAsTheOptionsNowInForceSay) {
  for (bool hideNow : {true, false}) {
    SCOPED_TRACE(hideNow);
    HistoryRun before;
    before.Begin(HistoryRun::Options(3, false, !hideNow));
    before.Vote({"7", "8", "9"});
    const JournalState saved = before.JournalOnDisk().state;

    HistoryRun after;
    after.Prepare(HistoryRun::Options(3, false, hideNow));
    after.Restore(saved);
    ASSERT_EQ(after.list.rows.size(), 1u);
    const std::vector<std::string> expected =
        hideNow ? std::vector<std::string>{"", "1", "8.0", "*", "*", "*"} : std::vector<std::string>{"", "1", "8.0", "7", "8", "9"};
    EXPECT_EQ(after.list.rows[0], expected);
    EXPECT_EQ(after.history.HistoryLines(), (std::vector<std::string>{"1, 8.0, 7, 8, 9"}));
    // The journal goes on with the options now in force.
    EXPECT_EQ(after.JournalOnDisk().state.settings.hideJudgesScores, hideNow ? 1u : 0u);
  }
}

}  // namespace
}  // namespace jurex::test
