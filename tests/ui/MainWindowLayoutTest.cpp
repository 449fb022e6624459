// The real window follows its size by the captured rectangles and rebuilds its panel fonts.
#include "core/KeypadIncidents.h"
#include "core/VoteTexts.h"
#include "tests/support/TextFit.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/label/LogFontMapping.h"

namespace jurex::test {
namespace {

constexpr int kPanels[] = {IDC_JUDGE1_PANEL, IDC_JUDGE2_PANEL, IDC_JUDGE3_PANEL, IDC_JUDGE4_PANEL, IDC_JUDGE5_PANEL};
constexpr int kButtons[] = {IDC_RESET_VOTE, IDC_SETUP_KEYPADS, IDC_EXIT, IDC_START_VOTING, IDC_SAVE_HISTORY,
                            IDC_REVOKE_LAST_VOTE};

class MainWindowLayout : public MainWindowTest {
 protected:
  void SetUp() override {
    settings.numJudges = 5;
    StartUp();
    W0 = dlg->width();
    H0 = dlg->height();
  }
  QRect Captured(int id) const {
    const Rect& r = dlg->Layout().Control(id);
    return QRect(r.left, r.top, r.Width(), r.Height());
  }
  int W0 = 0, H0 = 0;
};

TEST_F(MainWindowLayout, GrowingBy300x150) {
  dlg->resize(W0 + 300, H0 + 150);
  const QRect p1 = Captured(IDC_JUDGE1_PANEL);
  for (int id : kPanels) EXPECT_EQ(Item(id)->size(), QSize(p1.width() + 100, p1.height() + 50)) << id;
  const QRect j2 = Item(IDC_JUDGE2_PANEL)->geometry();
  EXPECT_LE(std::abs(j2.center().x() - dlg->width() / 2), 1);
  const QRect j3 = Item(IDC_JUDGE3_PANEL)->geometry();
  EXPECT_EQ(dlg->width() - (j3.x() + j3.width()), p1.x());
  for (int id : kButtons) EXPECT_EQ(Item(id)->pos(), Captured(id).topLeft() + QPoint(300, 150)) << id;
  // The font tables follow the new panel size.
  const QRect client = dlg->JudgePanel(1).ClientRect();
  EXPECT_EQ(dlg->Core().JudgeFonts()[2], MakePanelFont(client.width(), client.height(), 3));
  EXPECT_EQ(dlg->JudgePanel(5).GetLogFont().lfHeight, client.height());
}

TEST_F(MainWindowLayout, ShrinkingTruncatesTowardZero) {
  // The template window is less than 100 pixels wider than the minimum, so shrink by 70: -70 / 3
  // is -23, not -24.
  dlg->resize(W0 - 70, H0 - 5);
  ASSERT_EQ(dlg->width(), W0 - 70);
  EXPECT_EQ(Item(IDC_JUDGE1_PANEL)->width(), Captured(IDC_JUDGE1_PANEL).width() - 23);
  EXPECT_EQ(Item(IDC_JUDGE1_PANEL)->height(), Captured(IDC_JUDGE1_PANEL).height() - 1);
}

TEST_F(MainWindowLayout, MinimumSizeHoldsOnceCaptured) {
  dlg->resize(400, 300);
  EXPECT_EQ(dlg->frameGeometry().size(), QSize(800, 600));
}

TEST_F(MainWindowLayout, ResizeKeepsPanelTextAndColourButResetsItsLook) {
  // A judge panel showing "Keypad Assigned" (15 characters) gets 10 point text on resize.
  dlg->Core().OnSetupKeypads();
  Release(0x11, 0x65);
  CLabel& panel = dlg->JudgePanel(1);
  ASSERT_EQ(panel.Caption().toStdString(), "Keypad Assigned");
  const QColor fill = panel.RenderToImage().pixelColor(2, 2);
  dlg->resize(W0 + 30, H0 + 30);
  EXPECT_EQ(panel.Caption().toStdString(), "Keypad Assigned");
  EXPECT_EQ(panel.RenderToImage().pixelColor(2, 2), fill);
  EXPECT_EQ(panel.GetLogFont().lfHeight, HeightFromPoints(10, ScreenDpiY()));
}

TEST_F(MainWindowLayout, EveryStatusLineTextFitsTheWindowAsItOpens) {
  // The longest forms of every text the status line shows: the prompts and results of an evening
  // of up to 999 pictures, and each keypad incident for judge 5 and the operator.
  std::vector<std::string> texts = {"Plug keypads in - click 'Setup Keypads'", "Setup Is Complete - Click 'Start Voting'",
                                    VotePrompt(true, true, 999, 1.0, 100.0), VotePrompt(false, false, 999, 1.0, 10.0),
                                    VoteScoreStatus(false, 999, "100.0"), VoteScoreStatus(true, 999, "OUT")};
  for (bool arrived : {false, true}) {
    for (std::size_t slot : {std::size_t{4}, kOperatorSlot}) {
      KeypadIncidents incidents;
      incidents.missing[slot] = true;
      if (arrived) incidents.newcomers.insert(0x77);
      texts.push_back(incidents.StatusMessage().value_or(""));
    }
  }
  KeypadIncidents numLock;
  numLock.numLockOff = 1u << 4;
  texts.push_back(numLock.StatusMessage().value_or(""));
  for (const std::string& text : texts) {
    dlg->StatusLine().SetCaption(text);
    for (const std::string& misfit : testing::TextsThatDoNotFit(*dlg))
      EXPECT_EQ(misfit.rfind("control " + std::to_string(IDC_STATUS_LINE) + " ", 0), std::string::npos) << misfit;
  }
}

}  // namespace
}  // namespace jurex::test
