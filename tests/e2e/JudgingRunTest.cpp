// A whole judging run of the real console under Xvfb: five judges' keypads and the operator's
// keyboard are XTEST keyboards of their own (XIAddMaster), the console reads them with its X11
// source, the test clicks its buttons with the XTEST pointer and types on the devices, and the
// history file written through the save dialog is the oracle.
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleProcess.h"
#include "tests/e2e/MirrorGeometry.h"
#include "tests/e2e/X11Desktop.h"
#include "tests/platform/xvfb/XTestKeyboards.h"
#include "tests/platform/xvfb/XvfbServer.h"

namespace jurex {
namespace {

using namespace std::chrono_literals;
using testing::ConsoleProcess;
using testing::ControlSpot;
using testing::X11Desktop;
using testing::XTestKeyboards;
using testing::XvfbServer;

constexpr auto kWait = 10s;
constexpr char kMainTitle[] = "Vantor Judging System - K42 V1.0";
constexpr char kOptionsTitle[] = "Vantor Judging System Startup Options";
constexpr char kSaveTitle[] = "Save History as a CSV File";
constexpr char kRevokeCaption[] = "Revoke Last Vote";
constexpr char kRevokeQuestion[] = "\n  Are you sure you want to revoke the last vote?  \n\n";
constexpr char kExitCaption[] = "Exit Vantor Judging System";
constexpr char kExitQuestion[] = "\n  Are you sure you want to exit?  \n\n";

// X keycodes of the keys typed.
unsigned Key(std::uint16_t evdevCode) { return XTestKeyboards::Keycode(evdevCode); }
unsigned KeypadDigit(int digit) {
  static constexpr std::uint16_t kCodes[] = {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4,
                                             KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9};
  return Key(kCodes[digit]);
}

class JudgingRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new XvfbServer();
    if (!server_->Running()) return;
    // The test's own Qt runs on the same display as the console, so that the windows it builds
    // to measure come out exactly as the console's.
    setenv("DISPLAY", server_->Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    static int argc = 1;
    static char name[] = "e2e_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Error();
    ASSERT_TRUE(folder_.isValid());
    keyboards_ = std::make_unique<XTestKeyboards>(server_->Display());
    desktop_ = std::make_unique<X11Desktop>(server_->Display());
    ASSERT_TRUE(keyboards_->Connected());
    ASSERT_TRUE(desktop_->Connected());
  }

  // Five judges (or as many as given), scores 1 to 10 in whole numbers, averaged, shown, not
  // rounded, no autosave.
  void WriteSettings(int judges = 5) {
    QFile ini(folder_.filePath("config/VantorJudgingSystemsK42.ini"));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath("config")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[General]\nNumJudges=" + std::to_string(judges) +
               "\nHideJudgesScores=0\nRoundTotalScore=0\nAddTotalScore=0\n"
               "AutoSaveHistoryList=0\nScoreRangeHigh=0\nAllowDecPt=0\nZeroVoteOption=0\n")
                  .c_str());
  }

  void StartConsole() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(server_->Display()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("XDG_CONFIG_HOME", folder_.filePath("config"));
    environment.insert("HOME", folder_.path());
    environment.insert("JUREX_TRACE_CAPTIONS", "1");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORMTHEME");
    ASSERT_TRUE(console_.Start(JUREX_EXECUTABLE, {"--input=x11"}, environment, folder_.path()));
  }

  // Starts the console, takes the startup options as the settings file presets them, and waits for
  // the main window; every keyboard given then sends its ordinary keys to that window, as they would
  // with all keypads plugged into one machine (a key that got through to a button would press it).
  void StartToMainWindow(std::optional<X11Desktop::Window>& main, std::initializer_list<int> keyboards) {
    StartConsole();
    // The splash closes by itself; the startup options come up preset from the settings file.
    const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
    ASSERT_TRUE(options) << console_.Transcript();
    ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
    main = desktop_->WaitFor(kMainTitle, kWait);
    ASSERT_TRUE(main) << console_.Transcript();
    ASSERT_TRUE(Shows("status: Plug keypads in - click 'Setup Keypads'"));
    for (int device : keyboards) desktop_->FocusKeyboard(desktop_->MasterOf(device), main->id);
  }

  // Keypad setup by typing: each judge presses a key in turn (judge k the digit k), then the
  // operator; then Start Voting.
  void BindAndStartVoting(const X11Desktop::Window& main, const std::vector<int>& judges, int operatorKeyboard) {
    ClickControl(main, IDD_JUREX_DIALOG, IDC_SETUP_KEYPADS);
    ASSERT_TRUE(Shows("status: "));
    for (std::size_t k = 0; k < judges.size(); ++k) Type(judges[k], {KeypadDigit(static_cast<int>(k) + 1)});
    Type(operatorKeyboard, {Key(KEY_M)});
    ASSERT_TRUE(Shows("status: Setup Is Complete - Click 'Start Voting'"));
    ClickControl(main, IDD_JUREX_DIALOG, IDC_START_VOTING);
    ASSERT_TRUE(Shows("status: Picture 1 : Waiting for vote (1-10)"));
  }

  // Taps each key in turn on one keyboard.
  void Type(int keyboard, std::initializer_list<unsigned> keys) {
    for (unsigned key : keys) keyboards_->Tap(keyboard, key);
  }
  void TypeCore(std::initializer_list<unsigned> keys) {
    for (unsigned key : keys) {
      keyboards_->CoreKey(key, true);
      keyboards_->CoreKey(key, false);
    }
  }

  void ClickControl(const X11Desktop::Window& window, int templateId, int controlId) {
    const ControlSpot spot = testing::TemplateControl(templateId, controlId);
    ASSERT_EQ(spot.dialog, window.rect.size()) << "the console's window is not laid out as its template";
    desktop_->Click(window.rect.topLeft() + spot.centre);
  }

  // Answers a yes/no question box with a click on Yes (keys typed to the console's windows are
  // withheld while its keyboard registration asks for raw input only).
  void AnswerYes(const char* caption, const char* question) {
    const auto box = desktop_->WaitFor(caption, kWait);
    ASSERT_TRUE(box) << "no question box \"" << caption << "\"\n" << console_.Transcript();
    const ControlSpot yes = testing::QuestionYesButton(question, caption);
    desktop_->Click(box->rect.topLeft() + QPoint(box->rect.width(), box->rect.height()) + yes.centre);
    ASSERT_TRUE(desktop_->WaitGone(caption, kWait))
        << "the question box stayed open; it is " << box->rect.width() << "x" << box->rect.height()
        << ", the measured one " << yes.dialog.width() << "x" << yes.dialog.height();
  }

  // The console shows this text (a line of its caption trace) after what it showed last.
  ::testing::AssertionResult Shows(const std::string& line) {
    if (console_.WaitForLine(line, kWait)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited for \"" << line << "\"; the console wrote:\n"
                                         << console_.Transcript();
  }

  // Save History with no file yet: the save dialog opens, the name is typed into it (keys of the
  // server's own keyboard) and Enter saves.
  void SaveHistoryAs(const X11Desktop::Window& main, std::initializer_list<unsigned> name, const std::string& file) {
    ClickControl(main, IDD_JUREX_DIALOG, IDC_SAVE_HISTORY);
    const auto save = desktop_->WaitFor(kSaveTitle, kWait);
    ASSERT_TRUE(save) << console_.Transcript();
    // The pointer over the dialog, and a moment for it to take the keyboard focus it asks for.
    desktop_->MoveTo(save->rect.center());
    std::this_thread::sleep_for(500ms);
    TypeCore(name);
    TypeCore({Key(KEY_ENTER)});
    ASSERT_TRUE(Shows("header:  History saved to: " + file));
  }

  // The bytes of a file in the test's folder.
  std::string FileText(const std::string& file) {
    QFile f(folder_.filePath(QString::fromStdString(file)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "no " << file << " in " << folder_.path().toStdString();
    return f.readAll().toStdString();
  }

  // Nothing new on the status line or the history header for a while.
  void ExpectQuiet(const char* what) {
    const std::vector<std::string> lines = console_.LinesAfter(600ms);
    EXPECT_TRUE(lines.empty()) << what << ": the console reacted with \"" << lines.front() << "\"";
  }

  void Screenshot(const char* name) {
    if (const char* folder = std::getenv("JUREX_E2E_SCREENSHOTS"))
      desktop_->SaveScreen(std::string(folder) + "/" + name + ".png");
  }

  static inline XvfbServer* server_ = nullptr;
  static inline QApplication* app_ = nullptr;
  QTemporaryDir folder_;
  std::unique_ptr<XTestKeyboards> keyboards_;
  std::unique_ptr<X11Desktop> desktop_;
  ConsoleProcess console_;
};

TEST_F(JudgingRunTest, KeypadsBoundByTypingVoteAndTheHistoryIsSavedThroughTheFileDialog) {
  // Five judges' keypads, the operator's keyboard and a keyboard that is never bound.
  int judge[5];
  for (int k = 0; k < 5; ++k) judge[k] = keyboards_->Add("judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("operator");
  const int stranger = keyboards_->Add("stranger");
  for (int device : {judge[0], judge[1], judge[2], judge[3], judge[4], operatorKeyboard, stranger})
    ASSERT_GT(device, 0);

  WriteSettings();
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(
      main, {judge[0], judge[1], judge[2], judge[3], judge[4], operatorKeyboard, stranger}));
  // Xvfb starts with NumLock off: the keypads' digits need it on.
  for (int device : {judge[0], judge[1], judge[2], judge[3], judge[4], stranger})
    keyboards_->Tap(device, Key(KEY_NUMLOCK));

  // Binding: each judge presses a key in turn, then the operator.
  ASSERT_NO_FATAL_FAILURE(
      BindAndStartVoting(*main, {judge[0], judge[1], judge[2], judge[3], judge[4]}, operatorKeyboard));

  // Picture 1: judge 3 casts a 1 with the keypad's Enter. The stranger's keypad and the
  // operator's digits count for nobody.
  Type(judge[0], {KeypadDigit(7)});
  Type(stranger, {KeypadDigit(2), Key(KEY_KPENTER)});
  Type(judge[1], {KeypadDigit(8)});
  Type(judge[2], {KeypadDigit(1), Key(KEY_KPENTER)});
  Type(operatorKeyboard, {Key(KEY_3)});
  Type(judge[3], {KeypadDigit(9)});
  Type(judge[4], {KeypadDigit(6)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 6.2"));
  Screenshot("picture1");

  // A keypad's Enter and space after the vote: the default (reset) button must stay unpressed.
  Type(judge[1], {Key(KEY_KPENTER), Key(KEY_SPACE)});
  Type(stranger, {Key(KEY_KPENTER), Key(KEY_ENTER), Key(KEY_SPACE)});
  ExpectQuiet("keypad Enter and space after a vote");

  // The reset button opens picture 2, and keeps the focus.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_RESET_VOTE);
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Picture 2: 10 typed as two digits, a 1 taken back with the keypad's minus. With four
  // judges cast, Enter and space from a keypad reach the focused reset button only if they get
  // through as ordinary keys; that would discard the vote and judge 5 could not complete it.
  Type(judge[0], {KeypadDigit(1), KeypadDigit(0)});
  Type(judge[1], {KeypadDigit(5)});
  Type(judge[2], {KeypadDigit(1), Key(KEY_KPMINUS), KeypadDigit(4)});
  Type(judge[3], {Key(KEY_8)});
  Type(judge[0], {Key(KEY_KPENTER), Key(KEY_SPACE), Key(KEY_ENTER)});
  Type(stranger, {Key(KEY_KPENTER), Key(KEY_SPACE)});
  // (A discarded vote would show the same prompt again: the settling time lets any such press
  // land before judge 5 votes.)
  ExpectQuiet("keypad Enter and space during a vote");
  Type(judge[4], {KeypadDigit(1), Key(KEY_KPENTER)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 5.6"));

  // The operator's space bar opens picture 3; during its vote it throws the typed scores away.
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  for (int k = 0; k < 3; ++k) Type(judge[k], {KeypadDigit(5)});
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  for (int k = 0; k < 5; ++k) Type(judge[k], {KeypadDigit(k + 2)});
  ASSERT_TRUE(Shows("status: Picture 3 : Score 4.0"));

  // Picture 3 revoked: its vote opens again.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_REVOKE_LAST_VOTE);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kRevokeCaption, kRevokeQuestion));
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));

  // IN/OUT: Ins, keypad 0 and keypad 0 with NumLock off mean IN; Del and the keypad's point OUT.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_IN_OUT);
  ASSERT_TRUE(Shows("status: Special Vote 1 : Waiting for IN(Ins)/OUT(Del)"));
  Type(stranger, {Key(KEY_DELETE), Key(KEY_DELETE)});
  Type(judge[0], {Key(KEY_INSERT)});
  Type(judge[1], {KeypadDigit(0)});
  Type(judge[2], {Key(KEY_DELETE)});
  Type(judge[3], {Key(KEY_KPDOT)});
  Type(judge[4], {Key(KEY_NUMLOCK), KeypadDigit(0)});
  ASSERT_TRUE(Shows("status: Special Vote 1 : Score IN"));
  Screenshot("special1");

  // Save History with no file yet: the save dialog opens and is typed into.
  ASSERT_NO_FATAL_FAILURE(SaveHistoryAs(*main, {Key(KEY_S), Key(KEY_H), Key(KEY_O), Key(KEY_W)}, "show.csv"));
  EXPECT_EQ(FileText("show.csv"),
            "1, 6.2, 7, 8, 1, 9, 6\r\n"
            "2, 5.6, 10, 5, 4, 8, 1\r\n"
            "S1, IN, I, I, O, O, I\r\n");
  EXPECT_FALSE(QFile::exists(folder_.filePath("show.csv.backup")));

  // Exit, confirmed: the process ends by itself.
  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(console_.WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
}

TEST_F(JudgingRunTest, AKeypadUnpluggedMidVoteComesBackAndNumLockOffIsTold) {
  int judge[3];
  for (int k = 0; k < 3; ++k) judge[k] = keyboards_->Add("replug-judge" + std::to_string(k + 1));
  const int operatorKeyboard = keyboards_->Add("replug-operator");
  for (int device : {judge[0], judge[1], judge[2], operatorKeyboard}) ASSERT_GT(device, 0);

  WriteSettings(3);
  std::optional<X11Desktop::Window> main;
  ASSERT_NO_FATAL_FAILURE(StartToMainWindow(main, {judge[0], judge[1], judge[2], operatorKeyboard}));
  for (int device : {judge[0], judge[1], judge[2]}) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ASSERT_NO_FATAL_FAILURE(BindAndStartVoting(*main, {judge[0], judge[1], judge[2]}, operatorKeyboard));

  for (int k = 0; k < 3; ++k) Type(judge[k], {KeypadDigit(7 + k)});
  ASSERT_TRUE(Shows("status: Picture 1 : Score 8.0"));
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));

  // Judge 1 casts; judge 2's keypad is unplugged.
  Type(judge[0], {KeypadDigit(6)});
  keyboards_->Remove(judge[1]);
  ASSERT_TRUE(Shows("status: Judge 2 keypad unplugged - plug it in again"));
  // Another keyboard arrives and takes the freed id; then judge 2's keypad comes back at a new one.
  const int other = keyboards_->Add("replug-other");
  EXPECT_EQ(other, judge[1]);
  ASSERT_TRUE(Shows("status: Judge 2: press a key on your keypad"));
  const int judge2 = keyboards_->Add("replug-judge2-again");
  ASSERT_GT(judge2, 0);
  EXPECT_NE(judge2, judge[1]);
  for (int device : {other, judge2}) desktop_->FocusKeyboard(desktop_->MasterOf(device), main->id);
  keyboards_->SetNumLock(judge2, true);
  Screenshot("replug-waiting");

  // Its first key binds it and is not typed (a 4 would cast at once); then 8 counts.
  Type(judge2, {KeypadDigit(4)});
  ASSERT_TRUE(Shows("status: Picture 2 : Waiting for vote (1-10)"));
  Type(judge2, {KeypadDigit(8)});
  Type(judge[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 2 : Score 7.7"));

  ASSERT_NO_FATAL_FAILURE(SaveHistoryAs(*main, {Key(KEY_R), Key(KEY_U), Key(KEY_N)}, "run.csv"));
  EXPECT_EQ(FileText("run.csv"), "1, 8.0, 7, 8, 9\r\n2, 7.7, 6, 8, 9\r\n");

  // Picture 3: judge 2 knocks NumLock off and types 7, which is lost: he is told.
  Type(operatorKeyboard, {Key(KEY_SPACE)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  Type(judge2, {Key(KEY_NUMLOCK), KeypadDigit(7)});
  ASSERT_TRUE(Shows("status: Judge 2: NumLock is off - press NumLock on the keypad"));
  Screenshot("numlock-off");
  Type(judge2, {Key(KEY_NUMLOCK), KeypadDigit(8)});
  ASSERT_TRUE(Shows("status: Picture 3 : Waiting for vote (1-10)"));
  Type(judge[0], {KeypadDigit(7)});
  Type(judge[2], {KeypadDigit(9)});
  ASSERT_TRUE(Shows("status: Picture 3 : Score 8.0"));

  ClickControl(*main, IDD_JUREX_DIALOG, IDC_EXIT);
  ASSERT_NO_FATAL_FAILURE(AnswerYes(kExitCaption, kExitQuestion));
  int exitCode = -1;
  ASSERT_TRUE(console_.WaitForExit(kWait, exitCode)) << "the console is still running";
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace jurex
