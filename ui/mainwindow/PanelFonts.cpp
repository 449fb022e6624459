/*
 * Builds font descriptions per caption length and applies them to labels. BuildPanelFonts fills
 * the judge table (levels 1 to 7) and the display table (levels 1 to 5) from the client sizes,
 * then the Fit functions pick the entry that matches the caption length.
 */
#include "ui/mainwindow/PanelFonts.h"

#include "core/Types.h"

namespace jurex {

LogFont MakePanelFont(int clientWidth, int clientHeight, int k) {
  LogFont font{};  // every field 0: default weight, no italic, kAnsiCharset, default quality
  font.lfHeight = clientHeight;
  // The width shrinks as k grows: a 170-pixel client gives 68 at k = 1 (170 / 2.5) and 20 at k = 7
  // (170 / 8.5).
  font.lfWidth = static_cast<std::int32_t>(static_cast<double>(clientWidth) / (k + 1.5));
  font.SetFaceName("Verdana");
  return font;
}

void FitJudgePanelFont(ILabel& panel, const JudgeFontTable& judgeFonts) {
  const int n = panel.GetCaptionLength();
  // Empty and one-character captions both use entry 0; a 4-character caption uses entry 3.
  if (n <= 1) {
    panel.SetLogFont(judgeFonts[0]);
  } else if (n <= 7) {
    panel.SetLogFont(judgeFonts[static_cast<std::size_t>(n - 1)]);
  } else {
    panel.SetPointSize(10);
  }
  panel.SetBold(false).SetTextColour(kBlack).SetHighlight(true, false).SetHighlightColour(kHighlightGrey);
}

void FitDisplayFont(ILabel& display, const DisplayFontTable& displayFonts) {
  const int n = display.GetCaptionLength();
  if (n <= 1) {
    display.SetLogFont(displayFonts[0]);
  } else if (n <= 5) {
    display.SetLogFont(displayFonts[static_cast<std::size_t>(n - 1)]);
  } else {
    display.SetPointSize(10);
  }
  display.SetTextColour(kWhite).SetHighlight(true, false).SetHighlightColour(kBlack);
}

void BuildPanelFonts(const PanelFontTargets& targets, JudgeFontTable& judgeFonts, DisplayFontTable& displayFonts) {
  for (int k = 1; k <= 7; ++k)
    judgeFonts[static_cast<std::size_t>(k - 1)] = MakePanelFont(targets.judgeClientWidth, targets.judgeClientHeight, k);

  // Only five panels exist, so a larger judge count is clamped to 5, and a null panel pointer is
  // skipped; each table is filled before fitting because the Fit functions read it.
  const int inUse = targets.numJudges > 5 ? 5 : targets.numJudges;
  for (int judge = inUse; judge >= 1; --judge) {
    ILabel* panel = targets.judgePanels[static_cast<std::size_t>(judge - 1)];
    if (panel) FitJudgePanelFont(*panel, judgeFonts);
  }

  for (int k = 1; k <= 5; ++k)
    displayFonts[static_cast<std::size_t>(k - 1)] =
        MakePanelFont(targets.displayClientWidth, targets.displayClientHeight, k);
  if (targets.display) FitDisplayFont(*targets.display, displayFonts);
}

}  // namespace jurex
