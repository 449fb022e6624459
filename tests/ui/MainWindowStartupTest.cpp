// Start-up of the main window: the order of OnInitDialog, the panels and options in force
// afterwards, and the work of UWM_POSTINIT.
#include <QTreeWidget>

#include "tests/ui/MainWindowFixture.h"
#include "ui/label/LogFontMapping.h"

namespace jurex::test {
namespace {

constexpr int kVotingButtons[] = {IDC_START_VOTING, IDC_RESET_VOTE, IDC_REVOKE_LAST_VOTE,
                                  IDC_SAVE_HISTORY, IDC_IN_OUT,     IDC_NUMERIC};

TEST_F(MainWindowTest, StartUpRunsInOrder) {
  Make();
  const QSize templateSize = dlg->size();
  QRect panelBefore;
  onSplash = [this, &panelBefore] {
    // Panels styled, state reset and the voting buttons disabled before the splash shows.
    EXPECT_EQ(dlg->StatusLine().Caption().toStdString(), "Plug keypads in - click 'Setup Keypads'");
    EXPECT_EQ(dlg->StatusLine().FlashMode(), 1);
    for (int judge = 1; judge <= 5; ++judge) EXPECT_EQ(dlg->JudgePanel(judge).Caption(), "");
    for (int id : kVotingButtons) EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {IDC_SETUP_KEYPADS, IDC_HELP_BUTTON, IDC_EXIT, IDC_LOGO}) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Item(IDC_NUMERIC))->isChecked());
    EXPECT_TRUE(dlg->Core().NumericMode());
    EXPECT_EQ(dlg->Core().Settings().autoSaveHistoryList, 0u);
    EXPECT_TRUE(dlg->Core().Settings().historyFilePath.empty());
    ASSERT_NE(dlg->SystemMenu(), nullptr);
    EXPECT_FALSE(dlg->windowIcon().isNull());
    // A resize before the capture moves nothing.
    panelBefore = Item(IDC_JUDGE1_PANEL)->geometry();
    dlg->resize(dlg->width() + 200, dlg->height() + 100);
    EXPECT_EQ(Item(IDC_JUDGE1_PANEL)->geometry(), panelBefore);
  };
  onOptions = [this] {
    EXPECT_EQ(journal, (std::vector<std::string>{"splash", "options"}));
    // Nothing is laid out and the keyboard is not registered before the options are dismissed.
    EXPECT_TRUE(keyboard.RegisterCalls().empty());
    EXPECT_FALSE(dlg->Layout().IsCaptured());
  };
  settings.numJudges = 5;
  settings.scoreRangeHigh = 1;
  EXPECT_TRUE(dlg->OnInitDialog());
  dlg->resize(templateSize);

  // After OnInitDialog: options in force, header and columns set; UWM_POSTINIT only posted.
  EXPECT_EQ(dlg->Core().Settings().numJudges, 5);
  EXPECT_EQ(dlg->Core().JudgeMask(), 31);
  EXPECT_EQ(dlg->Core().RangeLow(), 1.0);
  EXPECT_EQ(dlg->Core().RangeHigh(), 100.0);
  EXPECT_EQ(dlg->HistoryHeader().Caption().toStdString(), " History: Not Saved");
  EXPECT_EQ(qobject_cast<QTreeWidget*>(Item(IDC_HISTORY_LIST))->columnCount(), 8);
  EXPECT_TRUE(keyboard.RegisterCalls().empty());
  EXPECT_FALSE(dlg->Layout().IsCaptured());

  dlg->show();
  RunPosted();
  EXPECT_EQ(keyboard.RegisterCalls(), (std::vector<std::uint32_t>{kRidevNoLegacy}));
  // The registration names the main window as the receiver of the keyboard input.
  EXPECT_EQ(keyboard.RegisterTargets(), (std::vector<NativeWindow>{static_cast<NativeWindow>(dlg->winId())}));
  ASSERT_TRUE(dlg->Layout().IsCaptured());
  // The minimum is 800 × 600 for the whole window, frame included.
  EXPECT_EQ(dlg->minimumSize() + (dlg->frameGeometry().size() - dlg->size()), QSize(800, 600));
  const QRect client1 = dlg->JudgePanel(1).ClientRect();
  EXPECT_EQ(dlg->Core().JudgeFonts()[0], MakePanelFont(client1.width(), client1.height(), 1));
  const QRect display = dlg->Display().ClientRect();
  EXPECT_EQ(dlg->Core().DisplayFonts()[4], MakePanelFont(display.width(), display.height(), 5));
  // The capture holds the template geometry in client coordinates.
  EXPECT_EQ(dlg->Layout().Control(IDC_JUDGE1_PANEL).left, Item(IDC_JUDGE1_PANEL)->x());
  EXPECT_EQ(dlg->Layout().Client().right, dlg->width());
  // A start-up where nothing fails asks nothing.
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowTest, PanelsAfterStartUpByNumberOfJudges) {
  struct Case {
    std::uint16_t judges;
    std::uint16_t mask;
    int columns;
  } cases[] = {{1, 1, 4}, {2, 3, 5}, {3, 7, 6}, {5, 31, 8}};
  const std::int32_t naHeight = HeightFromPoints(32, ScreenDpiY());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    dlg.reset();
    journal.clear();
    settings.numJudges = c.judges;
    settings.zeroVoteOption = 1;
    StartUp();
    EXPECT_EQ(dlg->Core().JudgeMask(), c.mask);
    EXPECT_EQ(dlg->Core().Settings().zeroVoteOption, c.judges == 1 ? 0u : 1u);
    EXPECT_EQ(dlg->Core().RangeHigh(), 10.0);
    EXPECT_EQ(qobject_cast<QTreeWidget*>(Item(IDC_HISTORY_LIST))->columnCount(), c.columns);
    for (int judge = 1; judge <= 5; ++judge) {
      CLabel& panel = dlg->JudgePanel(judge);
      if (judge <= c.judges) {
        EXPECT_EQ(panel.Caption(), "") << judge;
        // Judges in use carry the fitted table font.
        EXPECT_EQ(panel.GetLogFont().lfHeight, dlg->Core().JudgeFonts()[0].lfHeight) << judge;
      } else {
        EXPECT_EQ(panel.Caption(), "N/A") << judge;
        EXPECT_EQ(panel.GetLogFont().lfHeight, naHeight) << judge;
        EXPECT_FALSE(panel.GetLogFont().lfWeight >= kFwBold) << judge;
      }
      EXPECT_EQ(panel.isVisible(), true);
    }
  }
}

TEST_F(MainWindowTest, FailedRegistrationIsToldAndSkipsCaptureAndLayout) {
  keyboard.SetRegisterResult(false);
  StartUp();
  EXPECT_EQ(keyboard.RegisterCalls().size(), 1u);
  // The operator is told at once, naming the source, that no key will arrive.
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "\n  The keyboard input (scripted) could not be started:  \n  no keypad or keyboard key will reach the "
            "console.  \n  Close the console and start it again, or start it with --input=onscreen.  \n\n");
  EXPECT_EQ(prompts.messages[0].caption, "Keyboard Input");
  EXPECT_EQ(prompts.messages[0].type, kMbOk | kMbIconError);
  EXPECT_FALSE(dlg->Layout().IsCaptured());
  EXPECT_EQ(dlg->minimumSize(), QSize(0, 0));
  const QRect before = Item(IDC_JUDGE3_PANEL)->geometry();
  dlg->resize(dlg->width() + 300, dlg->height() + 150);
  EXPECT_EQ(Item(IDC_JUDGE3_PANEL)->geometry(), before);
  // No keyboard event reaches the judging logic: the keypad setup waits for judge 1 for ever.
  qobject_cast<QAbstractButton*>(Item(IDC_SETUP_KEYPADS))->click();
  Release(0x21, 0x65);
  EXPECT_EQ(dlg->Core().JudgeDevices()[0], kNoDevice);
  EXPECT_EQ(dlg->JudgePanel(1).Caption().toStdString(), "Press Judge 1 Keypad");
}

TEST_F(MainWindowTest, SmallDesktopFit) {
  struct Case {
    int w, h;
    bool narrow, low;
  } cases[] = {{1280, 1024, false, false}, {1024, 600, false, true}, {800, 600, true, true}, {850, 900, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    dlg.reset();
    desktop = QRect(0, 0, c.w, c.h);
    Make();
    dlg->OnInitDialog();
    dlg->show();
    const QRect before = dlg->frameGeometry();
    RunPosted();
    const QRect after = dlg->frameGeometry();
    EXPECT_EQ(after.topLeft(), before.topLeft());
    EXPECT_EQ(after.width(), c.narrow ? 800 : before.width());
    EXPECT_EQ(after.height(), c.low ? 600 : before.height());
  }
}

}  // namespace
}  // namespace jurex::test
