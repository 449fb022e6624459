// The vote journal of the real console under Xvfb: a judging run is killed with SIGKILL at several
// points, the console is started again, the run is restored and finished, and its history files
// must be byte for byte those of the same run without the kill. Three judges, autosave on, the file
// chosen in the startup options.
#include <QDir>
#include <QFile>

#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

#include <linux/input-event-codes.h>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "history/JournalFormat.h"
#include "history/JournalTexts.h"
#include "history/LeftoverSaves.h"
#include "res/DialogTemplate.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/e2e/ConsoleTest.h"

namespace jurex {
namespace {

using namespace testing;

constexpr char kRestartCaption[] = "Restart Voting";
constexpr char kRestartQuestion[] =
    "\n  Are you sure you want to restart the voting process?  \n"
    "  This will clear the history list, set the picture count to 1,  \n"
    "  and reset the filename that the history list is saved to.  \n\n"
    "  If AutoSave is set for the History List, you will be prompted \n"
    "  next to select a new filename. \n";
// Any date and time: only the shape of the question matters for finding its buttons.
constexpr char kSomeTime[] = "2026-12-14 at 21:05";
constexpr char kAlreadyRunningCaption[] = "Console Already Running";
constexpr char kAlreadyRunningText[] =
    "\n  A judging console is already running for this user.  \n"
    "  Only one can run at a time: go on in its window.  \n\n";
constexpr int kExitAlreadyRunning = 3;

// The run without a kill writes these: the first file at the restart, the second at the exit.
const std::string kFirstFile = "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n3, 4.0, 4, 4, 4\r\nS1, IN, I, O, I\r\n";
const std::string kSecondFile = "S1, OUT, O, O, I\r\n1, 6.0, 5, 6, 7\r\n";

class JournalRunTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    if (HasFatalFailure()) return;
    for (int k = 0; k < 3; ++k) judge_[k] = keyboards_->Add("judge" + std::to_string(k + 1));
    operator_ = keyboards_->Add("operator");
    for (int device : {judge_[0], judge_[1], judge_[2], operator_}) ASSERT_GT(device, 0);
    WriteSettings(3, true);
  }

  QString PathOf(const char* name) const { return folder_.filePath(name); }
  std::optional<std::string> FileContent(const char* name) const {
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
  }
  QString JournalPath() const { return QDir(DataFolder()).filePath("votes.journal"); }

  // The first start: the history file night.csv chosen with "..." in the startup options.
  void StartWithTheFileChosen() {
    ASSERT_NO_FATAL_FAILURE(StartConsole());
    const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
    ASSERT_TRUE(options) << Console().Transcript();
    ClickControl(*options, IDD_STARTUP_OPTIONS, IDC_OPT_BROWSE);
    ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog("night"));
    ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  }

  // A start after the kill: the restore question answered Yes, the preset options accepted.
  void StartAgainAndRestore(std::size_t votes) {
    ASSERT_NO_FATAL_FAILURE(StartConsole());
    if (desktop_->WaitFor(kRestoreCaption, 20s)) Screenshot("restore-question");
    ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kRestoreCaption, RestoreQuestionText(votes, kSomeTime),
                                                  MessageBoxKind::kQuestion, MessageBoxButtonRole::kYes));
    const auto options = desktop_->WaitFor(kOptionsTitle, kWait);
    ASSERT_TRUE(options) << Console().Transcript();
    Screenshot("restore-options");
    ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  }

  // The main window up: keypads bound by typing, then Start Voting, which opens `prompt`.
  void BindKeypadsAndStart(bool firstStart, const std::string& prompt) {
    const auto main = desktop_->WaitFor(kMainTitle, kWait);
    ASSERT_TRUE(main) << Console().Transcript();
    main_ = *main;
    ASSERT_TRUE(Shows("status: Plug keypads in - click 'Setup Keypads'"));
    ASSERT_NO_FATAL_FAILURE(
        FocusBindAndStartVoting(main_, {judge_[0], judge_[1], judge_[2]}, operator_, firstStart, prompt));
    voteOpen_ = true;
  }

  // Opens the next vote with the operator's space bar, unless one is open.
  void OpenVote(const std::string& prompt) {
    if (voteOpen_) return;
    Type(operator_, {Key(KEY_SPACE)});
    ASSERT_TRUE(Shows("status: " + prompt));
    voteOpen_ = true;
  }

  // One vote: the keys of each judge, then the result on the status line.
  void CastVote(const std::string& prompt, std::initializer_list<std::initializer_list<unsigned>> keys,
                const std::string& result) {
    ASSERT_NO_FATAL_FAILURE(OpenVote(prompt));
    int k = 0;
    for (const auto& judgeKeys : keys) Type(judge_[k++], judgeKeys);
    ASSERT_TRUE(Shows("status: " + result));
    voteOpen_ = false;
  }

  void SwitchMode(int control, const std::string& prompt) {
    ClickControl(main_, IDD_JUREX_DIALOG, control);
    ASSERT_TRUE(Shows("status: " + prompt));
    voteOpen_ = true;
  }

  // The steps of the run, in order; RunSteps(from, to) does steps [from, to).
  void RunSteps(std::size_t from, std::size_t to) {
    const unsigned in = Key(KEY_INSERT), out = Key(KEY_DELETE);
    const std::function<void()> steps[] = {
        [&] { CastVote("Picture 1 : Waiting for vote (1-10)", {{KeypadDigit(7)}, {KeypadDigit(8)}, {KeypadDigit(9)}},
                       "Picture 1 : Score 8.0"); },
        [&] { CastVote("Picture 2 : Waiting for vote (1-10)",
                       {{KeypadDigit(1), KeypadDigit(0)}, {KeypadDigit(5)}, {KeypadDigit(5)}}, "Picture 2 : Score 6.7"); },
        [&] { CastVote("Picture 3 : Waiting for vote (1-10)", {{KeypadDigit(2)}, {KeypadDigit(3)}, {KeypadDigit(4)}},
                       "Picture 3 : Score 3.0"); },
        [&] {
          ClickControl(main_, IDD_JUREX_DIALOG, IDC_REVOKE_LAST_VOTE);
          ASSERT_NO_FATAL_FAILURE(AnswerYes(kRevokeCaption, kRevokeQuestion));
          ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
          voteOpen_ = true;
        },
        [&] { CastVote("Picture 3 : Waiting for vote (1-10)", {{KeypadDigit(4)}, {KeypadDigit(4)}, {KeypadDigit(4)}},
                       "Picture 3 : Score 4.0"); },
        [&] {
          // The mode can be switched while a vote is open.
          ASSERT_NO_FATAL_FAILURE(OpenVote("Picture 4 : Waiting for vote (1-10)"));
          SwitchMode(IDC_IN_OUT, "Special Vote 1 : Waiting for IN(Ins)/OUT(Del)");
        },
        [&] { CastVote("Special Vote 1 : Waiting for IN(Ins)/OUT(Del)", {{in}, {out}, {in}}, "Special Vote 1 : Score IN"); },
        [&] {
          // Restart: the first file is written, the second chosen.
          ClickControl(main_, IDD_JUREX_DIALOG, IDC_START_VOTING);
          ASSERT_NO_FATAL_FAILURE(AnswerYes(kRestartCaption, kRestartQuestion));
          ASSERT_NO_FATAL_FAILURE(TypeIntoFileDialog("second"));
          ASSERT_TRUE(Shows("status: Special Vote 1 : Waiting for IN(Ins)/OUT(Del)"));
          voteOpen_ = true;
        },
        [&] { CastVote("Special Vote 1 : Waiting for IN(Ins)/OUT(Del)", {{out}, {out}, {in}}, "Special Vote 1 : Score OUT"); },
        [&] {
          ASSERT_NO_FATAL_FAILURE(OpenVote("Special Vote 2 : Waiting for IN(Ins)/OUT(Del)"));
          SwitchMode(IDC_NUMERIC, "Picture 1 : Waiting for vote (1-10)");
        },
        [&] { CastVote("Picture 1 : Waiting for vote (1-10)", {{KeypadDigit(5)}, {KeypadDigit(6)}, {KeypadDigit(7)}},
                       "Picture 1 : Score 6.0"); },
        [&] {
          ClickControl(main_, IDD_JUREX_DIALOG, IDC_EXIT);
          ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
          int exitCode = -1;
          ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
          EXPECT_EQ(exitCode, 0);
        },
    };
    for (std::size_t i = from; i < to; ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      ASSERT_NO_FATAL_FAILURE(steps[i]());
    }
  }
  static constexpr std::size_t kSteps = 12;

  // The first start, and the run up to step `stop`.
  void StartAndRunUpTo(std::size_t stop) {
    ASSERT_NO_FATAL_FAILURE(StartWithTheFileChosen());
    ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
    ASSERT_NO_FATAL_FAILURE(RunSteps(0, stop));
  }

  // After a kill: the console started again with `votes` votes to restore, Start Voting opening
  // `prompt`, the run finished from step `from`; then its files are those of the run without a kill.
  void RestoreAndFinish(std::size_t from, std::size_t votes, const std::string& prompt) {
    ASSERT_NO_FATAL_FAILURE(StartAgainAndRestore(votes));
    ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(false, prompt));
    ASSERT_NO_FATAL_FAILURE(RunSteps(from, kSteps));
    ExpectTheFilesOfTheRunWithoutAKill();
  }

  void Kill() {
    Console().Kill();
    voteOpen_ = false;
    ASSERT_TRUE(QFile::exists(JournalPath())) << "no journal in " << DataFolder().toStdString();
  }

  // The files of the finished run, and no journal left after its exit.
  void ExpectTheFilesOfTheRunWithoutAKill() {
    EXPECT_EQ(FileContent("night.csv"), kFirstFile);
    EXPECT_EQ(FileContent("second.csv"), kSecondFile);
    EXPECT_FALSE(QFile::exists(JournalPath()));
  }

  // Polls for the file to hold this content (an autosave runs just after the result shows).
  ::testing::AssertionResult Holds(const char* name, const std::string& expected) {
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    std::optional<std::string> content;
    while (std::chrono::steady_clock::now() < deadline) {
      content = FileContent(name);
      if (content == expected) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(50ms);
    }
    return ::testing::AssertionFailure() << name << " holds \"" << content.value_or("<no file>") << "\"";
  }

  static unsigned Mode(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 0777) : 0u;
  }

  int judge_[3] = {};
  int operator_ = 0;
  X11Desktop::Window main_;
  bool voteOpen_ = false;
};

TEST_F(JournalRunTest, WithoutAKill) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(kSteps));
  ExpectTheFilesOfTheRunWithoutAKill();
}

TEST_F(JournalRunTest, KilledMidVote) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(2));
  // Two judges of picture 3 have cast when the console dies: that vote was never complete.
  ASSERT_NO_FATAL_FAILURE(OpenVote("Picture 3 : Waiting for vote (1-10)"));
  Type(judge_[0], {KeypadDigit(2)});
  Type(judge_[1], {KeypadDigit(3)});
  std::this_thread::sleep_for(500ms);
  ASSERT_NO_FATAL_FAILURE(Kill());
  RestoreAndFinish(2, 2, "Picture 3 : Waiting for vote (1-10)");
}

TEST_F(JournalRunTest, KilledRightAfterAVoteCompletes) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(7));  // the special vote's result has just shown
  ASSERT_NO_FATAL_FAILURE(Kill());
  RestoreAndFinish(7, 4, "Special Vote 2 : Waiting for IN(Ins)/OUT(Del)");
}

TEST_F(JournalRunTest, KilledAfterARevoke) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(4));
  ASSERT_NO_FATAL_FAILURE(Kill());
  RestoreAndFinish(4, 2, "Picture 3 : Waiting for vote (1-10)");
}

TEST_F(JournalRunTest, KilledAfterARestart) {
  // The restart and the first vote after it: the journal holds that vote and the second file.
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(9));
  ASSERT_NO_FATAL_FAILURE(Kill());
  RestoreAndFinish(9, 1, "Special Vote 2 : Waiting for IN(Ins)/OUT(Del)");
}

TEST_F(JournalRunTest, RestoreAnsweredNoSavesTheVotesToARecoveredFile) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(2));
  ASSERT_NO_FATAL_FAILURE(Kill());

  ASSERT_NO_FATAL_FAILURE(StartConsole());
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kRestoreCaption, RestoreQuestionText(2, kSomeTime),
                                                MessageBoxKind::kQuestion, MessageBoxButtonRole::kNo));
  // The box names the file; its name carries the date and time.
  const std::string somePath = folder_.filePath("night-recovered-2026-12-14-2105.csv").toStdString();
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kRecoveredCaption, RecoveredFileText(2, somePath),
                                                MessageBoxKind::kInformation, MessageBoxButtonRole::kOk));
  const QStringList recovered = QDir(folder_.path()).entryList({"night-recovered-*.csv"}, QDir::Files);
  ASSERT_EQ(recovered.size(), 1) << Console().Transcript();
  EXPECT_EQ(FileContent(recovered[0].toStdString().c_str()), "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n");
  // The journal is gone and the run starts as any other.
  EXPECT_FALSE(QFile::exists(JournalPath()));
  EXPECT_TRUE(desktop_->WaitFor(kOptionsTitle, kWait)) << Console().Transcript();
}

TEST_F(JournalRunTest, TwoVotesKilledRestoredAndTheThirdAutosavesAllThree) {
  ASSERT_NO_FATAL_FAILURE(StartAndRunUpTo(2));  // votes 1 (7, 8, 9) and 2 (10, 5, 5)
  ASSERT_NO_FATAL_FAILURE(Kill());
  EXPECT_FALSE(FileContent("night.csv"));  // nothing was saved yet

  ASSERT_NO_FATAL_FAILURE(StartAgainAndRestore(2));
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(false, "Picture 3 : Waiting for vote (1-10)"));
  ASSERT_NO_FATAL_FAILURE(RunSteps(2, 3));  // vote 3 (2, 3, 4)
  EXPECT_TRUE(Holds("night.csv", "1, 8.0, 7, 8, 9\r\n2, 6.7, 10, 5, 5\r\n3, 3.0, 2, 3, 4\r\n"));
  Screenshot("restored-run-vote3");
}

// A second console started by the same user while one runs: it says so, brings the running one to
// the front and ends with its own status, before it reads or writes anything; the running
// console's journal and votes are as they were, and it judges on. The first console runs with
// WAYLAND_DISPLAY set, as in a Wayland session that also offers this X server: the server itself
// says it is no XWayland, so the X11 keyboard source serves without a warning box.
TEST_F(JournalRunTest, ASecondConsoleOfTheSameUserSaysSoAndEnds) {
  WriteSettings(3, false);  // no history file to choose
  QProcessEnvironment environment = ConsoleEnvironment();
  environment.insert("WAYLAND_DISPLAY", "wayland-jurex-test");
  ASSERT_NO_FATAL_FAILURE(StartConsole(environment));
  const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << Console().Transcript();
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
  ASSERT_NO_FATAL_FAILURE(RunSteps(0, 1));
  const std::string transcript = Console().Transcript();
  EXPECT_NE(transcript.find("jurex: Keyboard input: X11: XInput 2"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("XWayland"), std::string::npos) << transcript;

  const std::optional<std::string> journal = FileContent("data/VantorProducts/jurex/votes.journal");
  ASSERT_TRUE(journal);
  const QString lock = QDir(DataFolder()).filePath("console.lock");
  EXPECT_EQ(Mode(lock), 0600u);
  EXPECT_EQ(Mode(JournalPath()), 0600u);
  // Another window over the running console's.
  const unsigned long cover = desktop_->Cover(main_.rect.adjusted(-10, -10, 10, 10));
  ASSERT_FALSE(desktop_->IsAbove(main_.id, cover));

  ConsoleProcess second;
  ASSERT_TRUE(second.Start(JUREX_EXECUTABLE, {"--input=x11"}, ConsoleEnvironment(), folder_.path()));
  const auto box = desktop_->WaitFor(kAlreadyRunningCaption, 20s);
  ASSERT_TRUE(box) << second.Transcript();
  Screenshot("second-console");
  const ControlSpot ok =
      MessageBoxButton(kAlreadyRunningText, kAlreadyRunningCaption, MessageBoxKind::kInformation, MessageBoxButtonRole::kOk);
  desktop_->Click(box->rect.topLeft() + QPoint(box->rect.width(), box->rect.height()) + ok.centre);
  int exitCode = -1;
  ASSERT_TRUE(second.WaitForExit(kWait, exitCode)) << "the second console is still running";
  EXPECT_EQ(exitCode, kExitAlreadyRunning);
  EXPECT_NE(second.Transcript().find("a judging console is already running"), std::string::npos)
      << second.Transcript();
  EXPECT_FALSE(desktop_->Find(kOptionsTitle));

  // The running console came to the front; its journal is as it was, and it judges on.
  bool raised = false;
  for (int i = 0; i < 100 && !(raised = desktop_->IsAbove(main_.id, cover)); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(raised) << "the running console was not brought to the front";
  Screenshot("first-console-in-front");
  desktop_->Uncover(cover);
  EXPECT_EQ(FileContent("data/VantorProducts/jurex/votes.journal"), journal);
  EXPECT_TRUE(Console().Running());
  ASSERT_NO_FATAL_FAILURE(RunSteps(1, 2));
  const JournalContents read = ReadJournal(FileContent("data/VantorProducts/jurex/votes.journal").value_or(""));
  ASSERT_EQ(read.state.rows.size(), 2u);
  EXPECT_EQ(read.state.rows[0].line, "1, 8.0, 7, 8, 9");
  EXPECT_EQ(read.state.rows[1].line, "2, 6.7, 10, 5, 5");
}

// A journal of seven votes whose fourth record's size field has one bit flipped, in a data folder
// named in Greek, its history file in a folder named in Japanese, where a save cut short also left
// its temporary file. The restore question says the journal was damaged after vote 3; the damaged
// file is kept; once the options have the history file, the leftover beside it is mentioned; the
// run goes on at picture 4, and its autosave writes votes 1 to 6 into the Japanese folder.
TEST_F(JournalRunTest, ADamagedJournalRestoresTheVotesBeforeTheDamageInFoldersOfAnyScript) {
  const QString data = folder_.filePath("Ψηφοφορία/data");
  const QString jurexData = data + "/VantorProducts/jurex";
  const QString shows = folder_.filePath("審査");
  ASSERT_TRUE(QDir().mkpath(jurexData));
  ASSERT_TRUE(QDir().mkpath(shows));
  JudgingSettings settings;
  settings.numJudges = 3;
  settings.autoSaveHistoryList = 1;
  settings.historyFilePath = (shows + "/night.csv").toStdString();
  settings.historyFileName = "night.csv";
  std::string bytes = EncodeJournalHeader();
  JournalRecord options = JournalRecord::Options(settings);
  options.time = 1797285900;
  bytes += EncodeJournalRecord(options);
  std::size_t fourth = 0;
  for (std::uint16_t vote = 1; vote <= 7; ++vote) {
    if (vote == 4) fourth = bytes.size();
    const std::string n = std::to_string(vote);
    JournalRecord row = JournalRecord::RowAdded(vote, false, {n, "8.0", "7", "8", "9"}, n + ", 8.0, 7, 8, 9");
    row.time = 1797285900 + 60 * vote;
    bytes += EncodeJournalRecord(row);
  }
  bytes[fourth + 1] ^= 0x02;  // the size field now reaches past the end of the file
  {
    QFile journal(jurexData + "/votes.journal");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(bytes.data(), static_cast<qint64>(bytes.size()));
    QFile leftover(shows + "/.jrxK1ll3d");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("1, 8.0, 7, 8, 9\r\n");
  }

  QProcessEnvironment environment = ConsoleEnvironment();
  environment.insert("XDG_DATA_HOME", data);
  ASSERT_NO_FATAL_FAILURE(StartConsole(environment));
  const std::string aside = (jurexData + "/votes.journal.bad").toStdString();
  if (desktop_->WaitFor(kRestoreCaption, 20s)) Screenshot("damaged-journal-question");
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kRestoreCaption, DamagedRestoreQuestionText(3, kSomeTime, aside),
                                                MessageBoxKind::kQuestion, MessageBoxButtonRole::kYes));
  QFile kept(QString::fromStdString(aside));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << Console().Transcript();
  EXPECT_EQ(kept.readAll().toStdString(), bytes);
  const auto optionsBox = desktop_->WaitFor(kOptionsTitle, kWait);
  ASSERT_TRUE(optionsBox) << Console().Transcript();
  ClickControl(*optionsBox, IDD_STARTUP_OPTIONS, kIdOk);
  // The history file chosen (preset from the journal): the leftover beside it is mentioned.
  const std::string leftoverText = LeftoverSavesText(FindLeftoverSaves({shows.toStdString()}));
  if (desktop_->WaitFor(kLeftoverCaption, kWait)) Screenshot("leftover-save");
  ASSERT_NO_FATAL_FAILURE(ClickMessageBoxButton(kLeftoverCaption, leftoverText, MessageBoxKind::kWarning,
                                                MessageBoxButtonRole::kOk));
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 4 : Waiting for vote (1-10)"));
  for (int vote = 4; vote <= 6; ++vote)
    ASSERT_NO_FATAL_FAILURE(CastVote("Picture " + std::to_string(vote) + " : Waiting for vote (1-10)",
                                     {{KeypadDigit(7)}, {KeypadDigit(8)}, {KeypadDigit(9)}},
                                     "Picture " + std::to_string(vote) + " : Score 8.0"));
  std::string expected;
  for (int vote = 1; vote <= 6; ++vote) expected += std::to_string(vote) + ", 8.0, 7, 8, 9\r\n";
  EXPECT_TRUE(Holds("審査/night.csv", expected));
  // The journal goes on in the Greek folder, with the restored and the new votes.
  QFile journal(jurexData + "/votes.journal");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_EQ(ReadJournal(journal.readAll().toStdString()).state.rows.size(), 6u);
  EXPECT_TRUE(QFile::exists(shows + "/.jrxK1ll3d"));
}

// Exit with a vote in no saved history file (autosave off, nothing saved): the question names it,
// Yes ends the console but keeps the journal, and the next start offers the vote as after a kill.
TEST_F(JournalRunTest, ExitWithAnUnsavedVoteKeepsItForTheNextStart) {
  WriteSettings(3, false);
  ASSERT_NO_FATAL_FAILURE(StartConsole());
  auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << Console().Transcript();
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(true, "Picture 1 : Waiting for vote (1-10)"));
  ASSERT_NO_FATAL_FAILURE(RunSteps(0, 1));

  ClickControl(main_, IDD_JUREX_DIALOG, IDC_EXIT);
  const std::string question =
      std::string("\n  Are you sure you want to exit?  \n  1 vote is not in a saved history file.  \n\n");
  if (desktop_->WaitFor(kExitCaption, kWait)) Screenshot("exit-with-an-unsaved-vote");
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, question.c_str()));
  int exitCode = -1;
  ASSERT_TRUE(Console().WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
  ASSERT_TRUE(QFile::exists(JournalPath())) << "the journal went with the unsaved vote";

  ASSERT_NO_FATAL_FAILURE(StartAgainAndRestore(1));
  ASSERT_NO_FATAL_FAILURE(BindKeypadsAndStart(false, "Picture 2 : Waiting for vote (1-10)"));
}

}  // namespace
}  // namespace jurex
