/*
 * Implements the shared steps of the end-to-end tests: one X server and one QApplication for the
 * suite, the console started in the test's temporary folder, and the click-and-type sequences that
 * take it from startup through keypad setup to voting and saving its history. Each step waits on
 * the console's caption trace (Shows) or on a window title before the next one acts. An ASSERT
 * inside a helper ends only that helper, which is why callers wrap helpers in
 * ASSERT_NO_FATAL_FAILURE. Letter and KeypadDigit turn characters and digits into X keycodes
 * through Key.
 */
#include "tests/e2e/ConsoleTest.h"

#include <linux/input-event-codes.h>

#include <cstdlib>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"

namespace jurex::testing {

void ConsoleTest::SetUpTestSuite() {
  server_ = new XvfbServer();
  // With no server, no QApplication is made; SetUp then fails each test with the server's error.
  if (!server_->Running()) return;
  // The test's own Qt runs on the same display as the console, so that the windows it builds
  // to measure come out exactly as the console's.
  setenv("DISPLAY", server_->Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // QApplication needs argc and argv to stay valid for its whole life, hence statics rather than
  // locals.
  static int argc = 1;
  static char name[] = "e2e_tests";
  static char* argv[] = {name, nullptr};
  app_ = new QApplication(argc, argv);
}

// The application is deleted before the server whose display it is connected to.
void ConsoleTest::TearDownTestSuite() {
  delete app_;
  app_ = nullptr;
  delete server_;
  server_ = nullptr;
}

void ConsoleTest::StartConsole(const QStringList& arguments) { StartConsole(ConsoleEnvironment(), arguments); }

void ConsoleTest::StartConsole(const QProcessEnvironment& environment, const QStringList& arguments) {
  console_ = std::make_unique<ConsoleProcess>();
  // The console runs in the test's temporary folder; a failed start ends this helper with a fatal
  // failure.
  ASSERT_TRUE(console_->Start(JUREX_EXECUTABLE, arguments, environment, folder_.path()));
}

void ConsoleTest::StartToMainWindow(std::optional<X11Desktop::Window>& main, std::initializer_list<int> keyboards,
                                    const char* optionsShot, const QStringList& arguments) {
  ASSERT_NO_FATAL_FAILURE(StartConsole(arguments));
  // The splash closes by itself; the startup options come up preset from the settings file.
  const auto options = desktop_->WaitFor(kOptionsTitle, 20s);
  ASSERT_TRUE(options) << console_->Transcript();
  if (optionsShot) Screenshot(optionsShot);
  // ClickControl checks that the window has the template's size before clicking OK where the
  // template puts it.
  ClickControl(*options, IDD_STARTUP_OPTIONS, kIdOk);
  main = desktop_->WaitFor(kMainTitle, kWait);
  ASSERT_TRUE(main) << console_->Transcript();
  // Waiting for this line ensures the main window is ready before keyboard focus is pointed at it.
  ASSERT_TRUE(Shows("status: Plug keypads in - click 'Setup Keypads'"));
  for (int device : keyboards) desktop_->FocusKeyboard(desktop_->MasterOf(device), main->id);
}

void ConsoleTest::BindAndStartVoting(const X11Desktop::Window& main, const std::vector<int>& judges,
                                     int operatorKeyboard, const std::string& prompt, const char* setupShot) {
  ClickControl(main, IDD_JUREX_DIALOG, IDC_SETUP_KEYPADS);
  // Lines are compared whole, so this waits for an empty status text after the click.
  ASSERT_TRUE(Shows("status: "));
  if (setupShot) Screenshot(setupShot, kFlashTextShown);
  // Judge at index k types keypad digit k+1; with judges {5, 7}, device 5 types 1 and device 7
  // types 2, and the operator then types M.
  for (std::size_t k = 0; k < judges.size(); ++k) Type(judges[k], {KeypadDigit(static_cast<int>(k) + 1)});
  Type(operatorKeyboard, {Key(KEY_M)});
  ASSERT_TRUE(Shows("status: Setup Is Complete - Click 'Start Voting'"));
  ClickControl(main, IDD_JUREX_DIALOG, IDC_START_VOTING);
  ASSERT_TRUE(Shows("status: " + prompt));
}

void ConsoleTest::FocusBindAndStartVoting(const X11Desktop::Window& main, const std::vector<int>& judges,
                                          int operatorKeyboard, bool numLockOff, const std::string& prompt) {
  for (int device : judges) desktop_->FocusKeyboard(desktop_->MasterOf(device), main.id);
  desktop_->FocusKeyboard(desktop_->MasterOf(operatorKeyboard), main.id);
  if (numLockOff)
    for (int device : judges) keyboards_->Tap(device, Key(KEY_NUMLOCK));
  ASSERT_NO_FATAL_FAILURE(BindAndStartVoting(main, judges, operatorKeyboard, prompt));
}

void ConsoleTest::SaveHistoryAs(const X11Desktop::Window& main, std::initializer_list<unsigned> name,
                                const std::string& file) {
  ClickControl(main, IDD_JUREX_DIALOG, IDC_SAVE_HISTORY);
  const auto save = desktop_->WaitFor(kSaveTitle, kWait);
  ASSERT_TRUE(save) << console_->Transcript();
  // The pointer over the dialog, and a moment for it to take the keyboard focus it asks for.
  desktop_->MoveTo(save->rect.center());
  std::this_thread::sleep_for(500ms);
  TypeCore(name);
  TypeCore({Key(KEY_ENTER)});
  // The text must match the console's line exactly, including the two spaces after the colon.
  ASSERT_TRUE(Shows("header:  History saved to: " + file));
}

std::string ConsoleTest::FileText(const std::string& file) {
  QFile f(folder_.filePath(QString::fromStdString(file)));
  // EXPECT rather than ASSERT: a missing file yields an empty text and the test goes on to report
  // its own mismatch.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "no " << file << " in " << folder_.path().toStdString();
  return f.readAll().toStdString();
}

void ConsoleTest::TypeIntoFileDialog(const std::string& name, const char* title) {
  const auto save = desktop_->WaitFor(title, kWait);
  ASSERT_TRUE(save) << console_->Transcript();
  // The pointer over the dialog, and a moment for it to take the keyboard focus it asks for.
  desktop_->MoveTo(save->rect.center());
  std::this_thread::sleep_for(500ms);
  // Each letter is a separate press and release on the server's core keyboard; Letter maps only a
  // to z.
  for (char c : name) TypeCore({Letter(c)});
  TypeCore({Key(KEY_ENTER)});
  // The dialog's window going away shows that Enter was taken.
  ASSERT_TRUE(desktop_->WaitGone(title, kWait));
}

unsigned Letter(char c) {
  static constexpr std::uint16_t kLetters[] = {KEY_A, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I,
                                               KEY_J, KEY_K, KEY_L, KEY_M, KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R,
                                               KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z};
  // 'a' is index 0, so 'c' gives KEY_C.
  return Key(kLetters[c - 'a']);
}

unsigned KeypadDigit(int digit) {
  static constexpr std::uint16_t kCodes[] = {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4,
                                             KEY_KP5, KEY_KP6, KEY_KP7, KEY_KP8, KEY_KP9};
  // The digit indexes the table directly: 3 gives KEY_KP3.
  return Key(kCodes[digit]);
}

}  // namespace jurex::testing
