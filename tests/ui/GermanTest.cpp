// The console in German: with the German translation the texts of every window fit their controls
// (the dialog templates' sizes are the English ones), the windows of the competition (classes of
// the jurex namespace, whose tr() looks their texts up under jurex::...) speak German, and Qt's own
// buttons speak German too.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include "app/SplashDialog.h"
#include "app/Translations.h"
#include "competition/AudienceShow.h"
#include "competition/Competition.h"
#include "competition/RunningOrder.h"
#include "core/Texts.h"
#include "platform/Prompts.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/competition/EveningOfTwelve.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TextFit.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/competition/ResultsWindow.h"

namespace jurex::test {
namespace {

// The fixture installs the console's German translation and Qt's own German texts before each test
// and takes them out afterwards, so other tests in the same run still get English.
class German : public MainWindowTest {
 protected:
  void SetUp() override {
    // The translations folder macro is a string literal joined to the file name at compile time;
    // if the file does not load, the test stops instead of comparing English texts.
    ASSERT_TRUE(console_.load(QStringLiteral(JUREX_TRANSLATIONS_DIR "/jurex_de.qm")));
    // qtbase for the German locale comes from Qt's installed translations and supplies the texts
    // of Qt's own widgets, such as the message box buttons checked below.
    ASSERT_TRUE(qt_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Qt searches translators in the reverse order of installation, so console_ is asked before
    // qt_ for any text both could supply.
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&console_);
    // This runs after both translators are in, so it sees the German texts.
    TranslateCoreTexts();
  }
  void TearDown() override {
    // TearDown undoes SetUp: the core's translator is cleared before the Qt translators are
    // removed.
    SetTranslator(nullptr);
    QCoreApplication::removeTranslator(&console_);
    QCoreApplication::removeTranslator(&qt_);
  }
  // An installed QTranslator has to stay alive while installed, so both are members that last the
  // whole test.
  QTranslator console_;
  QTranslator qt_;
};

// The dialog is shown so its controls have their laid-out sizes; an empty list means no text is
// cut off.
TEST_F(German, EveryTextFitsTheStartupOptions) {
  CStartupOptionsDlg options;
  options.show();
  EXPECT_EQ(options.windowTitle().toStdString(), "Vantor Judging System - Startoptionen");
  EXPECT_EQ(testing::TextsThatDoNotFit(options), std::vector<std::string>{});
}

// The fit is checked twice, once idle after start-up and once during a vote, because the status
// line and the buttons change their texts in between.
TEST_F(German, EveryTextFitsTheMainWindowDuringARun) {
  StartUp();
  EXPECT_EQ(Text(IDC_SETUP_KEYPADS), "Blöcke\nzuordnen");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  // The same key is released on each of the three keypads and on the main keyboard before voting
  // is started.
  for (DeviceHandle device : {kKeypad1, kKeypad2, kKeypad3, kMainKeyboard}) Release(device, 0x65);
  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Bild 1 : Warte auf Wertung (1-10)");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
}

// The window is built on a fake host and recording labels (five panels, a display and a status
// line), with no main window at all.
TEST_F(German, TheResultsWindowSpeaksGermanAndItsTextsFit) {
  FakeConsoleHost host;
  RecordingLabel p1, p2, p3, p4, p5, display, status;
  JudgingCore core{host, {&p1, &p2, &p3, &p4, &p5}, display, status};
  Competition competition{core};
  const EntryList list = TwelveEntryList("/nowhere");
  // ListedOrder takes the entry count, so the twelve entries run in the order in which they are
  // listed.
  ASSERT_TRUE(competition.Open(list, ListedOrder(list.entries.size())));
  AudienceShow show{core, competition};
  ResultsWindow window{competition, show, nullptr};
  // WA_DontShowOnScreen lets the window be shown and laid out without appearing, and the fixed
  // size gives the fit check a known measure.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.resize(1040, 640);
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), "Ergebnisse des Abends");
  const QTreeWidget* table = window.findChild<QTreeWidget*>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->headerItem()->text(0).toStdString(), "Rang");
  // The award names are read from the competition's choices, so they must already be German there,
  // not only in the window.
  EXPECT_EQ(competition.Choices().awardNames,
            (std::vector<std::string>{"1. Preis", "2. Preis", "3. Preis", "Anerkennung"}));
  EXPECT_EQ(testing::TextsThatDoNotFit(window), std::vector<std::string>{});
}

TEST_F(German, QtsOwnButtonsSpeakGerman) {
  QMessageBox box;
  // The Yes and No buttons are Qt's standard buttons, so their German comes from qt_; the '&' of a
  // mnemonic is removed before comparing.
  FillMessageBox(box, "\n  Frage?  \n\n", "Titel", kMbIconQuestion | kMbYesNo);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&').toStdString(), "Ja");
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&').toStdString(), "Nein");
}

}  // namespace
}  // namespace jurex::test
