// The competition's windows on one 1920 x 1200 screen (offscreen, configured by the suite's
// environment): the operator's entry list and the audience window (an ordinary window, with no
// second screen) come up beside the console, not over it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include "tests/competition/TestPictures.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/support/ScriptedPrompts.h"
#include "ui/audience/AudienceScreens.h"
#include "ui/audience/AudienceWindow.h"
#include "ui/competition/CompetitionSession.h"
#include "ui/competition/EntriesWindow.h"
#include "ui/mainwindow/JurexDlg.h"
#include "ui/mainwindow/PostedMessages.h"

namespace jurex {
namespace {

TEST(CompetitionWindowsPlacement, BesideTheConsoleOnOneScreen) {
  testing::QtTestApp();
  // The test runs the console's real start-up, with hooks in place of the options dialog and the
  // command line, and then reads where the entry list and the audience window were put.
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteSolidPicture(folder.filePath("a.jpg"), Qt::red));
  // The list names a.jpg, written just above in the same folder, so the entry list opens with one
  // picture whose file exists.
  ASSERT_TRUE(test::WriteBytes(folder.filePath("list.csv"), "File,Title\r\na.jpg,A\r\n"));
  ScriptedPrompts prompts;
  ScopedPrompts scoped(prompts);
  ScriptedKeyboardSource keyboard;
  JurexDlgHooks hooks;
  // The hook answers the startup options without a dialog: it ignores the preset, picks three
  // judges and returns true so that start-up goes on.
  hooks.runStartupOptions = [](const JudgingSettings*, JudgingSettings& chosen) {
    chosen.numJudges = 3;
    return true;
  };
  // With entriesPath set, the console opens this list when it handles its posted message, as it
  // would for --entries.
  hooks.entriesPath = folder.filePath("list.csv");
  CJurexDlg console(keyboard, hooks);
  console.OnInitDialog();
  console.show();
  // Only the console's posted messages are delivered here; the rounds of processEvents after it
  // let the newly opened windows be shown and placed before their geometry is read.
  QCoreApplication::sendPostedEvents(&console, PostedMessageEvent::EventType());  // --entries opens here
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  CompetitionSession& session = console.Competition();
  ASSERT_NE(session.Entries(), nullptr);
  ASSERT_NE(session.Audience(), nullptr);
  // Chosen gives -1 while no screen is in use for the audience window.
  EXPECT_EQ(session.Screens()->Chosen(), -1) << "no second screen: an ordinary window";
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Both windows go through the same checks; the casts give the initializer list a single element
  // type.
  for (const QWidget* window : {static_cast<QWidget*>(session.Entries()), static_cast<QWidget*>(session.Audience())}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isFullScreen());
    // frameGeometry includes the window frame, so this holds only if the whole window, title bar
    // included, lies on the screen.
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height() << "; console " << console.frameGeometry().x() << ","
        << console.frameGeometry().y() << " " << console.frameGeometry().width() << "x"
        << console.frameGeometry().height();
    // On failure the message adds the window's minimum size hint, which limits how small the
    // window can be made to fit in the room beside the console.
    EXPECT_FALSE(window->frameGeometry().intersects(console.frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height() << " min " << window->minimumSizeHint().width() << "x"
        << window->minimumSizeHint().height();
  }
  // Each window clearing the console is not enough: the two must also stay clear of each other.
  EXPECT_FALSE(session.Entries()->frameGeometry().intersects(session.Audience()->frameGeometry()));
  // Asked for the console's own screen, it stays a window: it would cover the console.
  session.Screens()->SetAsked(0);
  EXPECT_EQ(session.Screens()->Chosen(), -1);
}

}  // namespace
}  // namespace jurex
