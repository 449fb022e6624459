#pragma once
// A judging core wired to recording labels, a fake host and a recording run listener, with helpers
// that play the operator and the judges.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/JudgingCore.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"
#include "tests/support/RecordingRunListener.h"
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
  // Hears every run event; also logged in the journal as "run.<event>".
  RecordingRunListener run{&journal};

  CoreFixture() { core.Events().Join(run); }

  RecordingLabel& Panel(int judge) {
    RecordingLabel* panels[] = {&panel1, &panel2, &panel3, &panel4, &panel5};
    return *panels[judge - 1];
  }

  // Distinct font sizes per level so that the chosen level shows in the recorded extents.
  void FillFontTables() {
    JudgeFontTable judgeFonts{};
    DisplayFontTable displayFonts{};
    for (int k = 0; k < 7; ++k) judgeFonts[static_cast<std::size_t>(k)].lfHeight = -(10 + k);
    for (int k = 0; k < 5; ++k) displayFonts[static_cast<std::size_t>(k)].lfHeight = -(100 + k);
    core.SetPanelFonts(judgeFonts, displayFonts);
  }

  // Keypad setup as the operator runs it: judge 1's keypad, judge 2's, ..., then the main keyboard.
  void BindKeypads(int judges) {
    core.OnSetupKeypads();
    for (int k = 0; k < judges; ++k) core.OnKeypadSetup(kKeypads[k]);
    core.OnKeypadSetup(kMainKeyboard);
  }

  // Options applied, keypads bound, voting started on picture 1 with the first vote open; the
  // journal and the events recorded start afresh.
  void StartVoting(const JudgingSettings& settings) {
    core.ApplySettings(settings);
    FillFontTables();
    BindKeypads(settings.numJudges);
    core.StartRun();
    core.OpenVote();
    journal.clear();
    run.events.clear();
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
