#pragma once
// The panel font tables: font descriptions sized so that a text of k characters fills a judge
// panel or the large display, and the fitting of the panels' fonts to their captions.
#include <array>
#include <cstdint>

#include "core/Label.h"
#include "core/LogFont.h"

namespace jurex {

// The font for a control whose client area is clientWidth × clientHeight at level k: cell
// height = client height, average width = client width / (k + 1.5) truncated toward zero,
// face "Verdana", every other field 0.
LogFont MakePanelFont(int clientWidth, int clientHeight, int k);

// Gives a judge panel the table font that matches its caption's length (10 point from 8
// characters on), then its standard text look: not bold, black, grey highlight up-left.
void FitJudgePanelFont(ILabel& panel, const JudgeFontTable& judgeFonts);

// The same for the large display: table font by caption length (10 point from 6 characters
// on), white text with a black highlight up-left.
void FitDisplayFont(ILabel& display, const DisplayFontTable& displayFonts);

struct PanelFontTargets {
  std::array<ILabel*, 5> judgePanels{};  // judges 1..5
  ILabel* display = nullptr;
  std::uint16_t numJudges = 1;
  int judgeClientWidth = 0;  // client size of judge panel 1
  int judgeClientHeight = 0;
  int displayClientWidth = 0;  // client size of the display
  int displayClientHeight = 0;
};

// Rebuilds both tables and refits the judge panels in use (highest judge first) and the display.
void BuildPanelFonts(const PanelFontTargets& targets, JudgeFontTable& judgeFonts, DisplayFontTable& displayFonts);

}  // namespace jurex
