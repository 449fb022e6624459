// The console with its on-screen keypads on a 1920 x 1200 screen (offscreen, configured by the
// suite's environment): the keypads never cover it, also when the window manager moves the console
// after the keypads were placed, or the keypads grow with the desktop's fonts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "core/ControlIds.h"
#include "core/Types.h"
#include "platform/Prompts.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedPrompts.h"
#include "ui/builder/DialogBuilder.h"
#include "ui/mainwindow/JurexDlg.h"
#include "ui/mainwindow/PostedMessages.h"

namespace jurex {
namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(KeypadsBesideTheConsole, NeverCoverTheConsoleOnA1920By1200Screen) {
  testing::QtTestApp();
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1200));
  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  OnScreenKeyboardSource keypads;
  JurexDlgHooks hooks;
  hooks.runStartupOptions = [](const JudgingSettings*, JudgingSettings& chosen) {
    chosen.numJudges = 5;
    return true;
  };
  CJurexDlg console(keypads, hooks);
  console.OnInitDialog();
  console.show();
  QCoreApplication::sendPostedEvents(&console, PostedMessageEvent::EventType());  // keypads placed
  Settle();

  const QWidget& pads = *keypads.Window();
  const auto expectClear = [&](const char* when) {
    SCOPED_TRACE(when);
    // At the bottom of the screen, whole.
    EXPECT_EQ(pads.frameGeometry().bottom(), 1199);
    EXPECT_GE(pads.frameGeometry().top(), 0);
    EXPECT_FALSE(pads.frameGeometry().intersects(console.frameGeometry()))
        << "keypads " << pads.frameGeometry().top() << ".." << pads.frameGeometry().bottom() << ", console "
        << console.frameGeometry().top() << ".." << console.frameGeometry().bottom();
    for (int id : {IDC_SETUP_KEYPADS, IDC_START_VOTING, IDC_EXIT, IDC_RESET_VOTE}) {
      const QWidget* button = GetDlgItem(console, id);
      ASSERT_NE(button, nullptr);
      const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
      EXPECT_FALSE(onScreen.intersects(pads.frameGeometry())) << "button " << id;
    }
  };
  expectClear("after start-up");

  const struct {
    const char* what;
    std::function<void()> act;
  } later[] = {
      // Larger desktop fonts or a theme make the keypads taller.
      {"keypads grown", [&] { keypads.Window()->setMinimumHeight(pads.height() + 120); }},
      // The window manager centres the console once it maps it, after the keypads were placed.
      {"console centred", [&] { console.move((1920 - console.width()) / 2, (1200 - console.height()) / 2); }},
      {"console dragged onto the keypads", [&] { console.move(console.x(), 1000); }},
  };
  for (const auto& step : later) {
    step.act();
    Settle();
    expectClear(step.what);
  }
}

// Where no program may place its windows (Wayland), the keypads are docked inside the console's
// window, below everything of the console, and the console's layout keeps to the space above.
TEST(KeypadsBesideTheConsole, DockedInsideTheConsoleWhereWindowsCannotBePlaced) {
  testing::QtTestApp();
  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  OnScreenKeyboardSource keypads;
  keypads.SetDockedInConsole(true);
  JurexDlgHooks hooks;
  hooks.runStartupOptions = [](const JudgingSettings*, JudgingSettings& chosen) {
    chosen.numJudges = 3;
    return true;
  };
  {
    CJurexDlg console(keypads, hooks);
    console.OnInitDialog();
    console.show();
    QCoreApplication::sendPostedEvents(&console, PostedMessageEvent::EventType());
    Settle();
    const QWidget& pads = *keypads.Window();
    ASSERT_EQ(pads.parentWidget(), &console);
    EXPECT_TRUE(pads.isVisible());
    EXPECT_EQ(pads.geometry().bottom(), console.height() - 1);
    for (int id : {IDC_STATUS_LINE, IDC_DISPLAY, IDC_RESET_VOTE, IDC_EXIT, IDC_SETUP_KEYPADS, IDC_JUDGE1_PANEL}) {
      const QWidget* control = GetDlgItem(console, id);
      ASSERT_NE(control, nullptr);
      EXPECT_FALSE(control->geometry().intersects(pads.geometry())) << "control " << id;
    }
    // The console's part keeps the height it had.
    EXPECT_EQ(pads.geometry().top(), console.Layout().Client().bottom);
    if (const char* folder = std::getenv("JUREX_SCREENSHOTS"))
      console.grab().save(QString::fromLocal8Bit(folder) + "/keypads-docked.png");
    // Growing the window grows the console's part; the keypads stay whole at the bottom.
    console.resize(console.width() + 100, console.height() + 100);
    Settle();
    EXPECT_EQ(pads.geometry().bottom(), console.height() - 1);
    EXPECT_FALSE(GetDlgItem(console, IDC_STATUS_LINE)->geometry().intersects(pads.geometry()));
  }
  // The keypads outlive the window that docked them.
  EXPECT_EQ(keypads.Window()->parentWidget(), nullptr);
}

// A box asked before its window is on the screen (the restore question before the main window
// opens) is centred on the screen where that window will open.
TEST(BoxesBeforeTheMainWindow, OpenCentredOnTheScreen) {
  testing::QtTestApp();
  QDialog unshown;
  unshown.resize(875, 614);
  QRect shownAt;
  QTimer::singleShot(0, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      shownAt = box->frameGeometry();
      box->close();
    }
  });
  Prompts().ShowMessageBox(&unshown, "\n  The last judging run did not end normally.  \n\n", "Restore Unsaved Votes",
                           kMbIconQuestion | kMbYesNo);
  ASSERT_FALSE(shownAt.isEmpty());
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE((shownAt.center() - centre).manhattanLength(), 4)
      << shownAt.center().x() << "," << shownAt.center().y() << " is not the screen's centre";
}

}  // namespace
}  // namespace jurex
