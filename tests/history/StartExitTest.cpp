// Start Voting (first start and restart) and Exit.
#include <gtest/gtest.h>

#include <functional>

#include "core/ControlIds.h"
#include "tests/history/HistoryFixture.h"

namespace jurex::test {
namespace {

// Exact text the restart question must show, compared byte for byte, including the spaces and
// blank lines around each sentence.
const char* const kRestartQuestion =
    "\n  Are you sure you want to restart the voting process?  \n"
    "  This will clear the history list, set the picture count to 1,  \n"
    "  and reset the filename that the history list is saved to.  \n\n"
    "  If AutoSave is set for the History List, you will be prompted \n"
    "  next to select a new filename. \n";

class StartExit : public HistoryFixture {};

// Runs the first start with 1, 2, 3 and 5 judges; the two mode buttons are expected enabled only
// when there are more than two judges.
TEST(FirstStart, OpensVotingWithoutAQuestion) {
  for (std::uint16_t judges : {1, 2, 3, 5}) {
    SCOPED_TRACE(judges);
    HistoryRun f;
    f.Prepare(HistoryRun::Options(judges, true), "show.csv");
    f.core.OnSetupKeypads();  // keypad setup begun again: starting to vote ends it
    // Clearing the journal leaves only the calls made by OnStartVoting, so head and tail below
    // line up with its start and end.
    f.journal.clear();
    f.history.OnStartVoting();

    // A first start asks no question and requests no file, unlike the restart cases below.
    EXPECT_TRUE(f.host.messageBoxes.empty());
    EXPECT_TRUE(f.prompts.fileRequests.empty());
    EXPECT_EQ(f.host.controlTexts[IDC_START_VOTING], "Restart Voting");
    EXPECT_FALSE(f.host.IsEnabled(IDC_SETUP_KEYPADS));
    EXPECT_TRUE(f.host.IsEnabled(IDC_RESET_VOTE));
    EXPECT_FALSE(f.host.IsEnabled(IDC_REVOKE_LAST_VOTE));
    EXPECT_EQ(f.host.IsEnabled(IDC_IN_OUT), judges > 2);
    EXPECT_EQ(f.host.IsEnabled(IDC_NUMERIC), judges > 2);
    EXPECT_FALSE(f.core.KeypadSetupActive());
    EXPECT_TRUE(f.core.VotingActive());
    EXPECT_EQ(f.core.PictureNumber(), 1);
    EXPECT_EQ(f.core.Step(), VOTE_COLLECTING);  // the first vote is open
    // The file from the startup options stays, and the header names it.
    EXPECT_EQ(f.core.Settings().historyFileName, "show.csv");
    EXPECT_EQ(f.header.caption, " AutoSave History to: show.csv");
    EXPECT_EQ(f.header.fill, 0xE0FFE0u);
    // Button, status line, buttons and header in order; then the prompt of picture 1; the mode
    // buttons last.
    const std::string mode = judges > 2 ? "1)" : "0)";
    // Leading journal calls in their exact order; control ids appear as numbers because the
    // journal records them that way.
    const std::vector<std::string> head = {
        "host.SetControlText(1001,Restart Voting)", "status.SetPointSize(11)", "status.SetBold(0)",
        "status.SetCaption()", "host.EnableControl(1000,0)", "host.EnableControl(1003,1)",
        "host.EnableControl(1015,0)", "header.SetPointSize(7)", "header.SetFaceName(Arial,0)", "header.SetBold(0)",
        "header.SetTextColour(0x0)", "header.SetFill(0xe0ffe0,0x0,0)", "header.SetCaption( AutoSave History to: show.csv)"};
    // The last two calls switch the mode buttons, passing 1 when judges > 2 and 0 otherwise, which
    // agrees with the IsEnabled checks above.
    const std::vector<std::string> tail = {"host.EnableControl(1007," + mode, "host.EnableControl(1006," + mode};
    const auto& j = f.journal;
    // ASSERT, so the slices below cannot run past a short journal; strictly greater also needs at
    // least one call between head and tail.
    ASSERT_GT(j.size(), head.size() + tail.size());
    EXPECT_EQ(std::vector<std::string>(j.begin(), j.begin() + static_cast<std::ptrdiff_t>(head.size())), head);
    EXPECT_EQ(std::vector<std::string>(j.end() - 2, j.end()), tail);
    EXPECT_NE(f.status.caption, "");
  }
}

// Prepare alone, with autosave off, sends the header through one fixed chain of setters that ends
// in the "Not Saved" caption.
TEST_F(StartExit, HeaderResetIsOneChain) {
  Prepare(Options(3, false));
  EXPECT_EQ(header.calls, (std::vector<std::string>{"SetPointSize(7)", "SetFaceName(Arial,0)", "SetBold(0)",
                                                    "SetTextColour(0x0)", "SetFill(0x5cffff,0x0,0)",
                                                    "SetCaption( History: Not Saved)"}));
}

// Answering No must leave the history lines, list rows, picture number and file path untouched,
// with autosave on and off.
TEST(Restart, AnsweredNoKeepsEverything) {
  for (bool autoSave : {true, false}) {
    SCOPED_TRACE(autoSave);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, autoSave), "show.csv");
    f.Vote({"7", "8", "7"});
    f.Vote({"8", "8", "8"});
    const std::vector<std::string> lines = f.history.HistoryLines();
    std::optional<std::string> fileAtQuestion;
    // Runs while the question is open and captures the file at that moment, which shows whether
    // the save came before the question.
    f.host.whileMessageBoxOpen = [&](const MessageBoxCall&) { fileAtQuestion = ReadFile(f.PathOf("show.csv")); };
    f.host.answers = {kIdNo};
    f.history.OnStartVoting();

    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    EXPECT_EQ(f.host.messageBoxes[0].text, kRestartQuestion);
    EXPECT_EQ(f.host.messageBoxes[0].caption, "Restart Voting");
    EXPECT_EQ(f.host.messageBoxes[0].type, kMbIconQuestion | kMbYesNo);
    // With autosave the history was written before the question.
    if (autoSave) {
      // One CRLF-terminated line per vote: picture number, score, then the three votes; 7, 8, 7
      // gives the score 7.3.
      EXPECT_EQ(fileAtQuestion, "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\n");
    } else {
      EXPECT_FALSE(fileAtQuestion);
    }
    EXPECT_EQ(f.history.HistoryLines(), lines);
    EXPECT_EQ(f.list.rows.size(), 2u);
    // Two votes were taken, so the picture number has moved on to 3.
    EXPECT_EQ(f.core.PictureNumber(), 3);
    EXPECT_EQ(f.core.Settings().historyFilePath, f.PathOf("show.csv"));
    EXPECT_TRUE(f.prompts.fileRequests.empty());
  }
}

TEST_F(StartExit, RestartWithAutosaveOffClearsAndForgetsTheFile) {
  Begin(Options(3, false), "show.csv");
  Vote({"7", "8", "7"});
  host.answers = {kIdYes};
  history.OnStartVoting();
  // With autosave off, a confirmed restart clears the list, forgets the path and name, and puts
  // the header back to "Not Saved".
  EXPECT_TRUE(list.rows.empty());
  EXPECT_TRUE(history.HistoryLines().empty());
  EXPECT_EQ(history.HistoryCount(), 0);
  EXPECT_FALSE(host.IsEnabled(IDC_SAVE_HISTORY));
  EXPECT_FALSE(host.IsEnabled(IDC_REVOKE_LAST_VOTE));
  EXPECT_EQ(header.caption, " History: Not Saved");
  EXPECT_EQ(header.fill, 0x5CFFFFu);
  EXPECT_EQ(core.Settings().historyFilePath, "");
  EXPECT_EQ(core.Settings().historyFileName, "");
  EXPECT_EQ(core.PictureNumber(), 1);
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  EXPECT_TRUE(prompts.fileRequests.empty());
  // Without autosave nothing was ever written, so show.csv does not exist.
  EXPECT_FALSE(ReadFile(PathOf("show.csv")));
  // The next save by hand asks for a file.
  Vote({"5", "5", "5"});
  // The restart cleared the path, so this save has to ask for a file; numbering has restarted at
  // 1.
  history.OnSaveHistory();
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
  EXPECT_EQ(history.HistoryLines(), (std::vector<std::string>{"1, 5.0, 5, 5, 5"}));
}

TEST_F(StartExit, RestartWithAutosaveOnSavesTheOldFileAndAsksForANewOne) {
  Begin(Options(3, true), "old.csv");
  Vote({"7", "8", "7"});
  Vote({"8", "8", "8"});
  host.answers = {kIdYes};
  prompts.files = {Choice("new.csv")};
  history.OnStartVoting();
  // The old file gets both votes before the history is cleared.
  EXPECT_EQ(ReadFile(PathOf("old.csv")), "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\n");
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
  // Keyboard registration goes from kRidevNoLegacy to 0 and back around the single file request.
  EXPECT_EQ(keyboard.RegisterCalls(), (std::vector<std::uint32_t>{kRidevNoLegacy, 0, kRidevNoLegacy}));
  EXPECT_EQ(core.Settings().historyFileName, "new.csv");
  EXPECT_EQ(core.Settings().autoSaveHistoryList, 1u);
  EXPECT_EQ(header.caption, " AutoSave History to: new.csv");
  EXPECT_EQ(header.fill, 0xE0FFE0u);
  EXPECT_TRUE(history.HistoryLines().empty());
  // Only the restart question is shown; picking a new file raises no further message box.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Restart Voting"}));
  // The new run's third vote writes the new file only.
  Votes(3);
  // The new file has three lines and the old one keeps two, so autosave now writes only to
  // new.csv.
  EXPECT_EQ(LineCount(ReadFile(PathOf("new.csv"))), 3);
  EXPECT_EQ(LineCount(ReadFile(PathOf("old.csv"))), 2);
}

// No file is queued in prompts.files; the test expects this to behave like a cancelled dialog.
TEST_F(StartExit, RestartWithAutosaveOnAndTheDialogCancelledTurnsAutosaveOff) {
  Begin(Options(3, true), "old.csv");
  Vote({"7", "8", "7"});
  host.answers = {kIdYes};
  history.OnStartVoting();
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
  ASSERT_EQ(Captions(), (std::vector<std::string>{"Restart Voting", "Set History List Filename"}));
  EXPECT_EQ(host.messageBoxes[1].text, "\n  No history filename was selected. Autosave will be shut off.");
  EXPECT_EQ(host.messageBoxes[1].type, kMbIconInformation);
  EXPECT_EQ(core.Settings().autoSaveHistoryList, 0u);
  // The flags end at kRidevNoLegacy, as they were before the dialog.
  EXPECT_EQ(keyboard.RegisteredFlags(), kRidevNoLegacy);
  EXPECT_EQ(header.caption, " History: Not Saved");
  EXPECT_EQ(header.fill, 0x5CFFFFu);
  EXPECT_EQ(core.PictureNumber(), 1);
  // No more autosave; the next save by hand asks again.
  Votes(3);
  // With autosave off, three more votes make no file request, so the count stays at one.
  EXPECT_EQ(prompts.fileRequests.size(), 1u);
  prompts.files = {Choice("later.csv")};
  history.OnSaveHistory();
  EXPECT_EQ(prompts.fileRequests.size(), 2u);
  EXPECT_EQ(LineCount(ReadFile(PathOf("later.csv"))), 3);
  EXPECT_EQ(header.caption, " History saved to: later.csv");
}

TEST_F(StartExit, RestartWithAnUnwritableFileStillAsksAndClears) {
  BeginWhereNothingCanBeWritten();
  Vote({"7", "8", "7"});
  // OK answers the write error from the save the restart makes before its question; Yes then
  // confirms the restart.
  host.answers = {kIdOk, kIdYes};
  prompts.files = {Choice("new.csv")};
  history.OnStartVoting();
  // The write error comes first, and the restart still asks, clears and takes the new file.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"File Write Error", "Restart Voting"}));
  EXPECT_TRUE(history.HistoryLines().empty());
  EXPECT_EQ(core.Settings().historyFileName, "new.csv");
}

TEST(Exit, AutosaveWritesBeforeTheQuestion) {
  struct Case {
    bool autoSave;
    int answer;
    bool ends;
  };
  // OnExit returns true only when the answer is Yes, whatever the autosave setting.
  const Case cases[] = {{true, kIdNo, false}, {true, kIdYes, true}, {false, kIdNo, false}, {false, kIdYes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.autoSave) + " " + std::to_string(c.answer));
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, c.autoSave), "show.csv");
    f.Vote({"7", "8", "7"});
    std::optional<std::string> fileAtQuestion;
    f.host.whileMessageBoxOpen = [&](const MessageBoxCall&) { fileAtQuestion = ReadFile(f.PathOf("show.csv")); };
    f.host.answers = {c.answer};
    EXPECT_EQ(f.history.OnExit(), c.ends);
    ASSERT_EQ(f.host.messageBoxes.size(), 1u);
    // Without autosave the vote is in no saved file: the question says so.
    EXPECT_EQ(f.host.messageBoxes[0].text,
              c.autoSave ? "\n  Are you sure you want to exit?  \n\n"
                         : "\n  Are you sure you want to exit?  \n  1 vote is not in a saved history file.  \n\n");
    EXPECT_EQ(f.host.messageBoxes[0].caption, "Exit Vantor Judging System");
    EXPECT_EQ(f.host.messageBoxes[0].type, kMbIconQuestion | kMbYesNo);
    if (c.autoSave) {
      EXPECT_EQ(fileAtQuestion, "1, 7.3, 7, 8, 7\r\n");
    } else {
      EXPECT_FALSE(fileAtQuestion);
    }
  }
}

// An empty history with autosave on still rewrites show.csv at exit, so it ends up empty and its
// previous content goes to show.csv.backup.
TEST_F(StartExit, ExitRightAfterARestartWritesAnEmptyFileAndBacksUpThePrevious) {
  WriteFile(PathOf("show.csv"), "1, 5.0, 5, 5, 5\r\n");
  Begin(Options(3, true), "show.csv");
  host.answers = {kIdYes};
  EXPECT_TRUE(history.OnExit());
  EXPECT_EQ(ReadFile(PathOf("show.csv")), "");
  EXPECT_EQ(ReadFile(PathOf("show.csv.backup")), "1, 5.0, 5, 5, 5\r\n");
}

// The exit question counts the votes that are in no saved history file, on a line of its own.
TEST(Exit, TheQuestionSaysHowManyVotesAreNotInASavedHistoryFile) {
  using Steps = std::function<void(HistoryRun&)>;
  struct Case {
    const char* name;
    bool autoSave;
    Steps steps;
    std::size_t unsaved;
  };
  // Each case runs some steps before the exit and gives the number of votes expected to be in no
  // saved file.
  const Case cases[] = {
      {"autosave on: all saved at the exit", true, [](HistoryRun& f) { f.Votes(4); }, 0},
      {"autosave off, nothing saved", false, [](HistoryRun& f) { f.Votes(3); }, 3},
      {"saved by hand, then one more vote", false,
       [](HistoryRun& f) {
         f.Votes(2);
         f.history.OnSaveHistory();
         f.Votes(1);
       },
       1},
      {"saved by hand, then the last vote revoked", false,
       [](HistoryRun& f) {
         f.Votes(2);
         f.history.OnSaveHistory();
         // Yes confirms the revoke; revoking a vote that was in the saved file leaves nothing
         // unsaved.
         f.host.answers = {kIdYes};
         f.history.OnRevokeLastVote();
       },
       0},
      {"saved, revoked, voted again", false,
       [](HistoryRun& f) {
         f.Votes(2);
         f.history.OnSaveHistory();
         f.host.answers = {kIdYes};
         f.history.OnRevokeLastVote();
         // One vote after the revoke is the only vote missing from the file.
         f.Votes(1);
       },
       1},
      {"no votes at all", false, [](HistoryRun&) {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryRun f;
    f.Begin(HistoryRun::Options(3, c.autoSave), "show.csv");
    c.steps(f);
    // Drops the message boxes raised by the steps, so back() below is the exit question.
    f.host.messageBoxes.clear();
    f.host.answers = {kIdNo};
    // The answer is No, so OnExit returns false; with autosave on it saves first, and the count is
    // read after that save.
    EXPECT_FALSE(f.history.OnExit());  // with autosave on, after its save
    EXPECT_EQ(f.history.UnsavedVotes(), c.unsaved);
    ASSERT_FALSE(f.host.messageBoxes.empty());
    // Singular for exactly one vote and plural otherwise; with zero the line is left out and only
    // the blank line follows the question.
    const std::string line = c.unsaved == 1 ? "  1 vote is not in a saved history file.  \n"
                                            : "  " + std::to_string(c.unsaved) + " votes are not in a saved history file.  \n";
    EXPECT_EQ(f.host.messageBoxes.back().text,
              "\n  Are you sure you want to exit?  \n" + (c.unsaved == 0 ? std::string() : line) + "\n");
  }
}

// A save that fails (the folder is not writable) leaves the votes unsaved, and another history
// file chosen afterwards holds none of them until it is written.
TEST_F(StartExit, AFailedSaveOrAnotherFileLeavesTheVotesUnsaved) {
  BeginWhereNothingCanBeWritten();
  Votes(4);  // the autosave of the third vote failed
  // The failed writes count no vote as saved.
  EXPECT_EQ(history.UnsavedVotes(), 4u);
  host.answers = {kIdOk, kIdNo};  // "File Write Error" of the exit's autosave, then No
  EXPECT_FALSE(history.OnExit());
  EXPECT_EQ(host.messageBoxes.back().text,
            "\n  Are you sure you want to exit?  \n  4 votes are not in a saved history file.  \n\n");

  // Saved to another place: that is the history file now, and it holds every vote.
  prompts.files = {Choice("rescue.csv")};
  // After rescue.csv is written, the count drops to zero, so the newly chosen file is now the one
  // unsaved votes are measured against.
  history.OnSaveHistoryClicked();
  EXPECT_EQ(LineCount(ReadFile(PathOf("rescue.csv"))), 4);
  EXPECT_EQ(history.UnsavedVotes(), 0u);
}

// ConfirmExit only asks: even with autosave on and a Yes, show.csv is never written, unlike
// OnExit.
TEST_F(StartExit, TheExitQuestionAloneDoesNotSave) {
  Begin(Options(3, true), "show.csv");
  Vote({"7", "8", "7"});
  host.answers = {kIdNo};
  EXPECT_FALSE(history.ConfirmExit());
  host.answers = {kIdYes};
  EXPECT_TRUE(history.ConfirmExit());
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Exit Vantor Judging System", "Exit Vantor Judging System"}));
  EXPECT_EQ(host.messageBoxes[0].text,
            "\n  Are you sure you want to exit?  \n  1 vote is not in a saved history file.  \n\n");
  EXPECT_FALSE(ReadFile(PathOf("show.csv")));
}

}  // namespace
}  // namespace jurex::test
