// The splash and About dialogs, and the application object's start-up.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "app/AboutDialog.h"
#include "app/CommandLine.h"
#include "app/ConsoleLock.h"
#include "app/JurexApp.h"
#include "app/SplashDialog.h"
#include "core/Types.h"
#include "history/JournalFile.h"
#include "platform/Shell.h"
#include "res/Branding.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TextFit.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/label/LogFontMapping.h"
#include "ui/mainwindow/JurexDlg.h"

namespace jurex {
namespace {

// Sends a left-button press and then a release at the widget's centre directly with sendEvent. The
// click is handled synchronously, with no event loop and no real pointer. The release carries
// Qt::NoButton as its button state, because no button is held once it is released.
void Click(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
}

// The expected font of one label: its face name, its size in points, and whether it is bold and
// whether it is underlined.
struct Look {
  const char* face;
  int points;
  bool bold;
  bool underline;
};

// Compares the label's LogFont with a Look. The points are converted to a height with the screen's
// vertical DPI, so the check holds at any DPI. Bold means any weight at or above kFwBold, and
// underline means any non-zero flag.
void ExpectLook(const CLabel& label, const Look& look) {
  const LogFont& font = label.GetLogFont();
  EXPECT_EQ(font.FaceName(), look.face);
  EXPECT_EQ(font.lfHeight, HeightFromPoints(look.points, ScreenDpiY()));
  EXPECT_EQ(font.lfWeight >= kFwBold, look.bold);
  EXPECT_EQ(font.lfUnderline != 0, look.underline);
}

// Each test gets the shared QApplication and a shell-open hook that records every verb and target
// instead of opening them. Link clicks can then be counted and checked without starting another
// program.
class AppDialogs : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
  std::vector<std::pair<std::string, std::string>> opened;
  ScopedShellOpenHook hook{[this](const std::string& verb, const std::string& target) {
    opened.emplace_back(verb, target);
  }};
};

// The checks run from a zero-delay single shot, which fires only once DoModal's loop runs and the
// splash is shown. Calling OnTimer directly plays the timer's expiry, so the test does not wait
// five seconds. The splash must then end with kIdCancel and its timer stopped.
TEST_F(AppDialogs, SplashStylesItsLabelsAndEndsOnItsTimer) {
  CSplashDialog splash;
  int result = 0;
  QTimer::singleShot(0, [&splash] {
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.Timer().isActive());
    EXPECT_EQ(splash.Timer().interval(), 5000);
    ExpectLook(splash.Title(), {"Verdana", 14, false, false});
    ExpectLook(splash.Company(), {"Verdana", 12, false, false});
    ExpectLook(splash.Slogan(), {"Arial", 12, false, false});
    ExpectLook(splash.Web(), {"Arial", 10, true, true});
    // The web line opens its text; the splash keeps counting down.
    Click(&splash.Web());
    EXPECT_TRUE(splash.Timer().isActive());
    splash.OnTimer();
  });
  result = splash.DoModal();
  EXPECT_EQ(result, kIdCancel);
  EXPECT_FALSE(splash.Timer().isActive());
  // Exactly one shell open is expected, the one from the web click, and its target must be the
  // branding web address.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].second, branding::kWebAddress);
}

TEST_F(AppDialogs, SplashOkEndsItAtOnceAndStopsTheTimer) {
  CSplashDialog splash;
  QTimer::singleShot(0, [&splash] {
    // The button is found by its control id. An ASSERT inside the lambda returns only from the
    // lambda, so if the button is missing, DoModal goes on until the splash's own timer ends it.
    auto* ok = qobject_cast<QAbstractButton*>(GetDlgItem(splash, IDC_SPLASH_OK));
    ASSERT_NE(ok, nullptr);
    ok->click();
  });
  EXPECT_EQ(splash.DoModal(), kIdOk);
  EXPECT_FALSE(splash.Timer().isActive());
}

// Nothing is sent to the dialog. It must end by itself with kIdCancel after at least 4900 ms,
// which leaves a little slack below the five-second interval.
TEST_F(AppDialogs, SplashLeftAloneClosesAfterFiveSeconds) {
  CSplashDialog splash;
  QTimer guard;  // ends a hung run instead of blocking the suite
  guard.setSingleShot(true);
  // The guard ends the dialog with -2. That differs from kIdCancel, so a run ended by the guard
  // fails the check below instead of blocking.
  QObject::connect(&guard, &QTimer::timeout, &splash, [&splash] { splash.done(-2); });
  guard.start(15000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(splash.DoModal(), kIdCancel);
  EXPECT_GE(clock.elapsed(), 4900);
}

// Each of the two rounds builds a fresh About box, so the links must work every time the dialog is
// shown, not only the first. opened is cleared per round and must hold the web target and then the
// mail target, in click order.
TEST_F(AppDialogs, AboutStylesItsLabelsAndOpensItsLinksEachTime) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    opened.clear();
    CAboutDlg about;
    QTimer::singleShot(0, [&about] {
      ExpectLook(about.Product(), {"Arial", 12, true, false});
      ExpectLook(about.Model(), {"Arial", 12, true, false});
      // The web line must be underlined but not bold, unlike the product and model lines.
      EXPECT_FALSE(about.Web().GetLogFont().lfWeight >= kFwBold);
      EXPECT_EQ(about.Web().GetLogFont().lfUnderline, 1);
      EXPECT_EQ(about.Email().GetLogFont().lfUnderline, 1);
      Click(&about.Web());
      Click(&about.Email());
      qobject_cast<QAbstractButton*>(GetDlgItem(about, kIdOk))->click();
    });
    EXPECT_EQ(about.DoModal(), kIdOk);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].second, branding::kWebAddress);
    // The mail target is the branding email address with a mailto: prefix.
    EXPECT_EQ(opened[1].second, std::string("mailto:") + branding::kEmailAddress);
  }
}

// Each dialog is measured while it is shown, inside its own modal loop, and then closed with done.
// The runs follow one another because each DoModal blocks. An empty list for each dialog means
// every text fits its control at the fonts the dialog set.
TEST_F(AppDialogs, EveryTextFitsAtTheFontsTheDialogsSet) {
  CSplashDialog splash;
  CAboutDlg about;
  std::vector<std::vector<std::string>> misfits;
  QTimer::singleShot(0, [&] {
    misfits.push_back(testing::TextsThatDoNotFit(splash));
    splash.done(kIdOk);
  });
  splash.DoModal();
  QTimer::singleShot(0, [&] {
    misfits.push_back(testing::TextsThatDoNotFit(about));
    about.done(kIdOk);
  });
  about.DoModal();
  EXPECT_EQ(misfits, (std::vector<std::vector<std::string>>{{}, {}}));
}

// An Escape key press sent to the dialog must end the About box with kIdCancel.
TEST_F(AppDialogs, AboutEndsOnEscape) {
  CAboutDlg about;
  QTimer::singleShot(0, [&about] {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&about, &escape);
  });
  EXPECT_EQ(about.DoModal(), kIdCancel);
}

// The command line asks for the evdev source. The keyboard maker is replaced by one whose evdev
// factory always fails with a message, so ChooseKeyboardSource has to report that failure through
// the notice.
TEST_F(AppDialogs, ARequestedKeyboardSourceThatCannotServeIsAnErrorBoxAndStatusOne) {
  ScriptedPrompts prompts;
  ScopedPrompts scopedPrompts(prompts);
  CJurexApp& application = CJurexApp::Instance();
  ASSERT_EQ(application.ParseCommandLine({"jurex", "--input=evdev"}), std::nullopt);
  EXPECT_EQ(application.InputOption(), "evdev");
  application.SetKeyboardSourceMaker([](const std::string& option, KeyboardSourceNotice& notice) {
    KeyboardSourceFactories unreadable;
    unreadable.evdev = [](std::string& message, bool&) -> std::unique_ptr<PlatformKeyboardSource> {
      message = "permission denied for /dev/input/event3.";
      return nullptr;
    };
    return ChooseKeyboardSource(option, notice, unreadable);
  });

  // No window is run: the operator is told why, and the program ends with status 1.
  EXPECT_FALSE(application.InitInstance());
  // The default maker is restored right after InitInstance, before any later ASSERT can return
  // early. The application object is a single instance that later tests use as well.
  application.SetKeyboardSourceMaker(CreateKeyboardSource);
  EXPECT_EQ(application.ExitCode(), 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  // The factory's message appears inside the fixed wording, padded with blanks and framed by
  // newlines.
  EXPECT_EQ(prompts.messages[0].text,
            "\n  Keyboard input 'evdev' is not available: permission denied for /dev/input/event3.  \n\n");
  EXPECT_EQ(prompts.messages[0].caption, "Keyboard Input");
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconError);

  // The application is named for its settings profile, its version and its desktop file.
  EXPECT_EQ(QCoreApplication::organizationName().toStdString(), "VantorProducts");
  EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), JUREX_VERSION);
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "com.vantorjudging.Jurex");
}

// Taking the lock under the per-user journal folder acts as another running console. InitInstance
// must stop with kExitAlreadyRunning before the keyboard maker is ever called. It must show
// exactly one message and ask the holder to come to the front.
TEST_F(AppDialogs, WhileAnotherConsoleRunsTheStartSaysSoAndEndsBeforeTakingTheKeyboards) {
  ScriptedPrompts prompts;
  ScopedPrompts scopedPrompts(prompts);
  CJurexApp& application = CJurexApp::Instance();
  ASSERT_EQ(application.ParseCommandLine({"jurex", "--input=onscreen"}), std::nullopt);
  CJurexApp::NameApplication();
  ConsoleLock running(PerUserJournalFolder());
  ASSERT_EQ(running.Take(), ConsoleLock::Outcome::kTaken);
  int askedToFront = 0;
  running.SetFrontRequestHandler([&] { ++askedToFront; });
  bool keyboardsTaken = false;
  application.SetKeyboardSourceMaker([&](const std::string& option, KeyboardSourceNotice& notice) {
    keyboardsTaken = true;
    return CreateKeyboardSource(option, notice);
  });

  EXPECT_FALSE(application.InitInstance());
  application.SetKeyboardSourceMaker(CreateKeyboardSource);
  EXPECT_EQ(application.ExitCode(), kExitAlreadyRunning);
  EXPECT_FALSE(keyboardsTaken);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].caption, "Console Already Running");
  EXPECT_EQ(prompts.messages[0].text,
            "\n  A judging console is already running for this user.  \n"
            "  Only one can run at a time: go on in its window.  \n\n");
  // The front request is handled through the event loop, so events are pumped for up to three
  // seconds until the handler has run once.
  QDeadlineTimer deadline(3000);
  while (askedToFront == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(askedToFront, 1);
}

// The splash and About hooks must be set, and the startup options hook must be empty. Each hook
// runs modally. The single shot queued just before it closes whatever modal dialog is active and
// records its class name, which proves which dialog each hook showed.
TEST_F(AppDialogs, TheMainWindowRunsTheApplicationsSplashAndAboutBox) {
  const JurexDlgHooks hooks = CJurexApp::MainWindowHooks();
  ASSERT_TRUE(hooks.runSplash);
  ASSERT_TRUE(hooks.runAbout);
  EXPECT_FALSE(hooks.runStartupOptions);  // the main window's own startup options dialog
  std::vector<std::string> shown;
  const auto closeShown = [&shown] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown.emplace_back(dialog->metaObject()->className());
    dialog->done(kIdOk);
  };
  QTimer::singleShot(0, closeShown);
  hooks.runSplash();
  QTimer::singleShot(0, closeShown);
  hooks.runAbout();
  EXPECT_EQ(shown, (std::vector<std::string>{"jurex::CSplashDialog", "jurex::CAboutDlg"}));
}

}  // namespace
}  // namespace jurex
