#pragma once
// A judging core wired to recording labels and a fake host, with helpers that play the operator
// and the judges.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/JudgingCore.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"
#include "tests/support/TestDevices.h"

namespace jurex::test {

inline JudgingSettings Settings(std::uint16_t judges, std::uint32_t rangeHigh = 0, std::uint32_t decimals = 0,
                                std::uint32_t zero = 0) {
  JudgingSettings s;
  s.numJudges = judges;
  s.scoreRangeHigh = rangeHigh;
  s.allowDecPt = decimals;
  s.zeroVoteOption = zero;
  return s;
}

class CoreFixture : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  FakeConsoleHost host{&journal};
  RecordingLabel panel1{"judge1", &journal}, panel2{"judge2", &journal}, panel3{"judge3", &journal},
      panel4{"judge4", &journal}, panel5{"judge5", &journal};
  RecordingLabel display{"display", &journal};
  RecordingLabel status{"status", &journal};
  JudgingCore core{host, {&panel1, &panel2, &panel3, &panel4, &panel5}, display, status};

  RecordingLabel& Panel(int judge) {
    RecordingLabel* panels[] = {&panel1, &panel2, &panel3, &panel4, &panel5};
    return *panels[judge - 1];
  }

  // Distinct font sizes per level so that the chosen level shows in the recorded extents.
  void FillFontTables() {
    for (int k = 0; k < 7; ++k) core.m_judgeFonts[static_cast<std::size_t>(k)].lfHeight = -(10 + k);
    for (int k = 0; k < 5; ++k) core.m_displayFonts[static_cast<std::size_t>(k)].lfHeight = -(100 + k);
  }

  // Options applied, keypads bound, voting started on picture 1 with the first vote open.
  void StartVoting(const JudgingSettings& settings) {
    core.ApplySettings(settings);
    FillFontTables();
    for (int k = 0; k < settings.numJudges; ++k)
      core.m_judgeDevice[static_cast<std::size_t>(k)] = kKeypads[k];
    core.m_mainKeyboardDevice = kMainKeyboard;
    core.m_keypadSetupActive = 0;
    core.m_votingActive = 1;
    core.m_step = VOTE_PROMPT;
    core.m_pictureNumber = 1;
    core.ClearPanels(31, true);
    core.OnKeypadKey(kNoDevice, 0);
  }

  void Keys(int judge, std::initializer_list<KeypadCode> codes) {
    for (KeypadCode code : codes) core.OnKeypadKey(kKeypads[judge - 1], code);
  }

  // Types a whole score ("7.5") on a judge's keypad, digit by digit, the point as KC_DEL.
  void Type(int judge, const std::string& score) {
    for (char c : score) core.OnKeypadKey(kKeypads[judge - 1], c == '.' ? KC_DEL : static_cast<KeypadCode>(c - '0'));
  }
};

}  // namespace jurex::test
