// Font tables of the judge panels and the display, and the fitting of a panel to its caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingLabel.h"
#include "ui/mainwindow/PanelFonts.h"

namespace jurex {
namespace {

using test::RecordingLabel;

// The expected width is the panel width divided by k plus 1.5, truncated: 209 / 8.5 is 24.6, so
// 24; the height is the panel height unchanged, and a zero-sized panel gives 0 for both.
TEST(MakePanelFont, CellHeightAndWidthForKCharacters) {
  struct Case {
    int w, h, k, width;
  } cases[] = {
      {200, 100, 1, 80},  // 200 / 2.5
      {200, 100, 2, 57},  // 57.14 truncated
      {200, 100, 3, 44},  // 44.4
      {209, 98, 7, 24},   // 24.6 truncated, not rounded
      {5, 3, 1, 2},
      {0, 0, 4, 0},       // a minimised window
  };
  for (const Case& c : cases) {
    const LogFont f = MakePanelFont(c.w, c.h, c.k);
    EXPECT_EQ(f.lfHeight, c.h);
    EXPECT_EQ(f.lfWidth, c.width) << c.w << "/" << c.k;
    EXPECT_EQ(f.FaceName(), "Verdana");
    // Comparing with a value-initialised LogFont that has only height, width and face set shows
    // that no other field is filled in.
    LogFont expected{};
    expected.lfHeight = c.h;
    expected.lfWidth = c.width;
    expected.SetFaceName("Verdana");
    EXPECT_EQ(f, expected) << "every other field stays 0";
  }
}

// All six recording labels write into one journal, so the order of calls across labels can be read
// back.
class PanelFontsTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  RecordingLabel p1{"p1", &journal}, p2{"p2", &journal}, p3{"p3", &journal}, p4{"p4", &journal},
      p5{"p5", &journal}, display{"display", &journal};
  JudgeFontTable judgeFonts{};
  DisplayFontTable displayFonts{};

  // The judge panels get a 209 × 98 client and the display 410 × 190; only the number of judges
  // changes between cases.
  PanelFontTargets Targets(std::uint16_t numJudges) {
    return PanelFontTargets{{&p1, &p2, &p3, &p4, &p5}, &display, numJudges, 209, 98, 410, 190};
  }
};

TEST_F(PanelFontsTest, TablesFollowThePanelSizes) {
  BuildPanelFonts(Targets(5), judgeFonts, displayFonts);
  // Seven judge entries, one for each caption length from 1 to 7 characters, and five display
  // entries, each equal to MakePanelFont at that length.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(judgeFonts[k - 1], MakePanelFont(209, 98, k)) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(displayFonts[k - 1], MakePanelFont(410, 190, k)) << k;
}

TEST_F(PanelFontsTest, FitsJudgesInUseHighestFirstThenTheDisplay) {
  struct Case {
    std::uint16_t judges;
    std::vector<std::string> order;
  } cases[] = {
      {5, {"p5", "p4", "p3", "p2", "p1", "display"}},
      {3, {"p3", "p2", "p1", "display"}},
      {2, {"p2", "p1", "display"}},
      {1, {"p1", "display"}},
  };
  for (const Case& c : cases) {
    journal.clear();
    BuildPanelFonts(Targets(c.judges), judgeFonts, displayFonts);
    std::vector<std::string> order;
    // Journal entries start with the label's name before a '.', so a run of calls from one label
    // collapses to one step, leaving the order in which the labels were fitted.
    for (const std::string& call : journal) {
      const std::string who = call.substr(0, call.find('.'));
      if (order.empty() || order.back() != who) order.push_back(who);
    }
    // Only the judges in use are fitted, the highest number first, and the display always comes
    // last.
    EXPECT_EQ(order, c.order) << c.judges << " judges";
  }
}

// A caption of n characters takes entry n, and an empty caption takes entry 1; "Press Ju" (8
// characters) and longer captions take 10 point text instead of a table font.
TEST_F(PanelFontsTest, JudgePanelFontByCaptionLength) {
  BuildPanelFonts(Targets(5), judgeFonts, displayFonts);
  struct Case {
    std::string caption;
    int entry;  // 0: 10 point instead of a table font
  } cases[] = {{"", 1}, {"7", 1}, {"#", 1}, {"10", 2}, {"7.5", 3}, {"CAST", 4}, {"100.0", 5}, {"0:10.0", 6},
               {"0:100.0", 7}, {"Press Ju", 0}, {"Keypad Assigned", 0}};
  for (const Case& c : cases) {
    RecordingLabel panel;
    panel.caption = c.caption;
    panel.fill = kPanelGreen;
    FitJudgePanelFont(panel, judgeFonts);
    const std::string first = c.entry == 0 ? "SetPointSize(10)" : "SetLogFont";
    // This assertion guards the front() call on the next line.
    ASSERT_FALSE(panel.calls.empty());
    EXPECT_EQ(panel.calls.front().substr(0, first.size()), first) << c.caption;
    if (c.entry != 0) {
      EXPECT_EQ(panel.font, judgeFonts[static_cast<std::size_t>(c.entry - 1)]) << c.caption;
    }
    // After the font call, every caption gets the same four look calls in this order, whatever its
    // length.
    const std::vector<std::string> look(panel.calls.begin() + 1, panel.calls.end());
    EXPECT_EQ(look, (std::vector<std::string>{"SetBold(0)", "SetTextColour(0x0)", "SetHighlight(1,0)",
                                              "SetHighlightColour(0x8c8c8c)"}))
        << c.caption;
    // Fill and caption are left as they were.
    EXPECT_EQ(panel.fill, kPanelGreen);
    EXPECT_EQ(panel.caption, c.caption);
  }
}

// The display table has five entries, so "Press Main" (10 characters) falls back to 10 point; each
// case starts with black text to show that the fit turns it white.
TEST_F(PanelFontsTest, DisplayFontByCaptionLength) {
  BuildPanelFonts(Targets(3), judgeFonts, displayFonts);
  struct Case {
    std::string caption;
    int entry;
  } cases[] = {{"", 1}, {"8", 1}, {"IN", 2}, {"OUT", 3}, {"7.3", 3}, {"27.5", 4}, {"100.0", 5}, {"Press Main", 0}};
  for (const Case& c : cases) {
    RecordingLabel label;
    label.caption = c.caption;
    label.textColour = kBlack;
    FitDisplayFont(label, displayFonts);
    if (c.entry == 0) {
      EXPECT_EQ(label.calls.front(), "SetPointSize(10)");
    } else {
      EXPECT_EQ(label.font, displayFonts[static_cast<std::size_t>(c.entry - 1)]) << c.caption;
    }
    EXPECT_EQ(label.textColour, kWhite) << c.caption;
    EXPECT_TRUE(label.highlight);
    EXPECT_FALSE(label.highlightDirection);
    EXPECT_EQ(label.highlightColour, kBlack);
  }
}

}  // namespace
}  // namespace jurex
