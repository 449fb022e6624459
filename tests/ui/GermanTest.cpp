// The console in German: with the German translation the texts of every window fit their controls
// (the dialog templates' sizes are the English ones), and Qt's own buttons speak German too.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include "app/SplashDialog.h"
#include "app/Translations.h"
#include "core/Texts.h"
#include "platform/Prompts.h"
#include "platform/onscreen/OnScreenKeyboardSource.h"
#include "settings/StartupOptionsDlg.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TextFit.h"
#include "tests/ui/MainWindowFixture.h"

namespace jurex::test {
namespace {

class German : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(console_.load(QStringLiteral(JUREX_TRANSLATIONS_DIR "/jurex_de.qm")));
    ASSERT_TRUE(qt_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt_);
    QCoreApplication::installTranslator(&console_);
    TranslateCoreTexts();
  }
  void TearDown() override {
    SetTranslator(nullptr);
    QCoreApplication::removeTranslator(&console_);
    QCoreApplication::removeTranslator(&qt_);
  }
  QTranslator console_;
  QTranslator qt_;
};

TEST_F(German, EveryTextFitsTheStartupOptions) {
  CStartupOptionsDlg options;
  options.show();
  EXPECT_EQ(options.windowTitle().toStdString(), "Vantor Judging System - Startoptionen");
  EXPECT_EQ(testing::TextsThatDoNotFit(options), std::vector<std::string>{});
}

TEST_F(German, EveryTextFitsTheMainWindowDuringARun) {
  StartUp();
  EXPECT_EQ(Text(IDC_SETUP_KEYPADS), "Blöcke\nzuordnen");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  for (DeviceHandle device : {kKeypad1, kKeypad2, kKeypad3, kMainKeyboard}) Release(device, 0x65);
  qobject_cast<QAbstractButton*>(Item(IDC_START_VOTING))->click();
  EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Bild 1 : Warte auf Wertung (1-10)");
  EXPECT_EQ(testing::TextsThatDoNotFit(*dlg), std::vector<std::string>{});
}

TEST_F(German, QtsOwnButtonsSpeakGerman) {
  QMessageBox box;
  FillMessageBox(box, "\n  Frage?  \n\n", "Titel", kMbIconQuestion | kMbYesNo);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&').toStdString(), "Ja");
  EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&').toStdString(), "Nein");
}

}  // namespace
}  // namespace jurex::test
