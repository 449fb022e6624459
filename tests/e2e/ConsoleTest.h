#pragma once
// What the end-to-end tests share: an Xvfb server per test, the real console started (and started
// again) as a child process in a folder of the test's own (settings, data folder, home), XTEST
// keyboards and pointer to drive it, and its caption trace to watch it.
#include <gtest/gtest.h>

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

#include "tests/e2e/ConsoleProcess.h"
#include "tests/e2e/ConsoleTitles.h"
#include "tests/e2e/MirrorGeometry.h"
#include "tests/e2e/X11Desktop.h"
#include "tests/platform/xvfb/XTestKeyboards.h"
#include "tests/platform/xvfb/XvfbServer.h"

namespace jurex::testing {

using namespace std::chrono_literals;

inline constexpr auto kWait = 10s;

inline constexpr char kRevokeCaption[] = "Revoke Last Vote";
inline constexpr char kRevokeQuestion[] = "\n  Are you sure you want to revoke the last vote?  \n\n";
inline constexpr char kExitCaption[] = "Exit Vantor Judging System";
inline constexpr char kExitQuestion[] = "\n  Are you sure you want to exit?  \n\n";

// X keycodes of the keys typed: a key by its Linux (evdev) code, a digit of the keypad.
inline unsigned Key(std::uint16_t evdevCode) { return XTestKeyboards::Keycode(evdevCode); }
unsigned KeypadDigit(int digit);
// The X keycode of a lower-case letter.
unsigned Letter(char c);

class ConsoleTest : public ::testing::Test {
 protected:
  // One Xvfb server for the suite, and the test's own Qt on its display.
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Error();
    ASSERT_TRUE(folder_.isValid());
    keyboards_ = std::make_unique<XTestKeyboards>(server_->Display());
    desktop_ = std::make_unique<X11Desktop>(server_->Display());
    ASSERT_TRUE(keyboards_->Connected());
    ASSERT_TRUE(desktop_->Connected());
  }

  // The stored options: whole-number scores 1 to 10, averaged, shown, not rounded.
  void WriteSettings(int judges, bool autoSave) {
    QFile ini(folder_.filePath("config/VantorJudgingSystemsK42.ini"));
    ASSERT_TRUE(QDir().mkpath(folder_.filePath("config")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[General]\nNumJudges=" + std::to_string(judges) +
               "\nHideJudgesScores=0\nRoundTotalScore=0\nAddTotalScore=0\nAutoSaveHistoryList=" +
               (autoSave ? "1" : "0") + "\nScoreRangeHigh=0\nAllowDecPt=0\nZeroVoteOption=0\n")
                  .c_str());
  }

  // Starts the console (again, after an earlier one ended) with the arguments given (the keyboard
  // source first: --input=x11 unless a test chooses another); its per-user data folder is DataFolder().
  void StartConsole(const QStringList& arguments = {"--input=x11"});
  // The same with an environment of the test's making (ConsoleProcess::Environment changed).
  void StartConsole(const QProcessEnvironment& environment, const QStringList& arguments = {"--input=x11"});
  QProcessEnvironment ConsoleEnvironment() const {
    return ConsoleProcess::Environment(server_->Display(), folder_.path());
  }
  ConsoleProcess& Console() { return *console_; }
  // The console's per-user data folder (where its vote journal lives).
  QString DataFolder() const { return folder_.filePath("data/VantorProducts/jurex"); }

  // Starts the console, takes the startup options as the settings file presets them, and waits for
  // the main window; every keyboard given then sends its ordinary keys to that window, as they would
  // with all keypads plugged into one machine (a key that got through to a button would press it).
  // optionsShot names a screenshot of the startup options, taken when set.
  void StartToMainWindow(std::optional<X11Desktop::Window>& main, std::initializer_list<int> keyboards,
                         const char* optionsShot = nullptr, const QStringList& arguments = {"--input=x11"});
  // Keypad setup by typing: each judge presses a key in turn (judge k the digit k), then the
  // operator; then Start Voting, which shows `prompt` on the status line. setupShot names a
  // screenshot of the console asking for judge 1's keypad, taken when set.
  void BindAndStartVoting(const X11Desktop::Window& main, const std::vector<int>& judges, int operatorKeyboard,
                          const std::string& prompt = "Picture 1 : Waiting for vote (1-10)",
                          const char* setupShot = nullptr);
  // The same, after every keyboard's ordinary keys are sent to the main window and, where the
  // server has NumLock off (Xvfb starts with it off, and keeps it on for the next console once
  // switched), NumLock is pressed on each judge's keypad.
  void FocusBindAndStartVoting(const X11Desktop::Window& main, const std::vector<int>& judges, int operatorKeyboard,
                               bool numLockOff, const std::string& prompt);
  // Save History with no file yet: the save dialog opens, the name is typed into it (keys of the
  // server's own keyboard) and Enter saves.
  void SaveHistoryAs(const X11Desktop::Window& main, std::initializer_list<unsigned> name, const std::string& file);
  // A name typed into the open file dialog (letters only), confirmed with Enter.
  void TypeIntoFileDialog(const std::string& name, const char* title = kSaveTitle);
  // The bytes of a file in the test's folder.
  std::string FileText(const std::string& file);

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
    const ControlSpot spot = TemplateControl(templateId, controlId);
    ASSERT_EQ(spot.dialog, window.rect.size()) << "the console's window is not laid out as its template";
    desktop_->Click(window.rect.topLeft() + spot.centre);
  }

  // Clicks a button of a message box that the console shows (keys typed to the console's windows
  // are withheld while its keyboard registration asks for raw input only). The text only needs the
  // shape of the real one: the buttons sit at the bottom right whatever the text.
  void ClickMessageBoxButton(const std::string& caption, const std::string& text, MessageBoxKind kind,
                             MessageBoxButtonRole button) {
    const auto box = desktop_->WaitFor(caption, kWait);
    ASSERT_TRUE(box) << "no message box \"" << caption << "\"\n" << console_->Transcript();
    const ControlSpot spot = MessageBoxButton(text, caption, kind, button);
    desktop_->Click(box->rect.topLeft() + QPoint(box->rect.width(), box->rect.height()) + spot.centre);
    ASSERT_TRUE(desktop_->WaitGone(caption, kWait))
        << "the box stayed open; it is " << box->rect.width() << "x" << box->rect.height() << ", the measured one "
        << spot.dialog.width() << "x" << spot.dialog.height();
  }
  void AnswerYes(const char* caption, const char* question) {
    ClickMessageBoxButton(caption, question, MessageBoxKind::kQuestion, MessageBoxButtonRole::kYes);
  }

  // The console shows this text (a line of its caption trace) after what it showed last.
  ::testing::AssertionResult Shows(const std::string& line) {
    if (console_->WaitForLine(line, kWait)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited for \"" << line << "\"; the console wrote:\n"
                                         << console_->Transcript();
  }

  // Nothing new on the status line or the history header for a while.
  void ExpectQuiet(const char* what) {
    const std::vector<std::string> lines = console_->LinesAfter(600ms);
    EXPECT_TRUE(lines.empty()) << what << ": the console reacted with \"" << lines.front() << "\"";
  }

  // With JUREX_E2E_SCREENSHOTS set to a folder, saves the screen there as <name>.png (the operator's
  // guide takes its pictures from these: scripts/help-screenshots.sh), once the windows have had
  // settle to paint what they just showed.
  void Screenshot(const char* name, std::chrono::milliseconds settle = 300ms) {
    if (const char* folder = std::getenv("JUREX_E2E_SCREENSHOTS")) {
      std::this_thread::sleep_for(settle);
      desktop_->SaveScreen(std::string(folder) + "/" + name + ".png");
    }
  }
  // The same of one window only, as the screen shows it where the window is (raised first, unless it
  // is on top by itself): a picture of the guide that shows a single window.
  void ScreenshotWindow(const char* name, const char* title, std::chrono::milliseconds settle = 300ms) {
    if (const char* folder = std::getenv("JUREX_E2E_SCREENSHOTS")) {
      const auto window = desktop_->Find(title);
      ASSERT_TRUE(window) << "no window \"" << title << "\" to take a picture of";
      desktop_->Raise(window->id);
      std::this_thread::sleep_for(settle);
      EXPECT_TRUE(desktop_->Grab(window->rect).save(QString::fromStdString(std::string(folder) + "/" + name + ".png")));
    }
  }
  // A flashing prompt shows its text from 500 to 1000 ms after it began (then every other 500 ms):
  // a screenshot of it is taken in the middle of that time.
  static constexpr auto kFlashTextShown = 750ms;

  static inline XvfbServer* server_ = nullptr;
  static inline QApplication* app_ = nullptr;
  QTemporaryDir folder_;
  std::unique_ptr<XTestKeyboards> keyboards_;
  std::unique_ptr<X11Desktop> desktop_;
  std::unique_ptr<ConsoleProcess> console_;
};

}  // namespace jurex::testing
