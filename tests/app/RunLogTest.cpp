// The log's lines about the run: what each event of the run writes.
#include <gtest/gtest.h>

#include <functional>

#include "app/RunLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

TEST(RunLog, OneLinePerEventWithNumbersAndResultsOnly) {
  testing::QtTestApp();
  const RunLog run;
  struct Case {
    std::function<void()> event;
    const char* line;
  } const cases[] = {
      {[&] { run.VotingStarted(1, false); }, "Voting started at Picture 1"},
      {[&] { run.VotingStarted(7, true); }, "Voting taken up from the vote journal at Picture 7"},
      {[&] { run.KeypadGone(2); }, "Judge 2 keypad unplugged"},
      {[&] { run.KeypadBack(2); }, "Judge 2 keypad plugged in again"},
      {[&] { run.KeypadGone(0); }, "Operator keyboard unplugged"},
      {[&] { run.KeypadBack(0); }, "Operator keyboard plugged in again"},
      {[&] { run.VoteDecided(3, false, "7.5"); }, "Picture 3 decided: 7.5"},
      {[&] { run.VoteDecided(2, true, "OUT"); }, "Special Vote 2 decided: OUT"},
      {[&] { run.VoteVoided(4, 2); }, "Picture 4 voided: 2 zero votes"},
      {[&] { run.VoteRevoked(3); }, "Vote number 3 revoked, to be voted again"},
      {[&] { run.ModeSwitched(false, 1); }, "Switched to IN/OUT votes, numbered from 1"},
      {[&] { run.RunCleared(); }, "Voting restarted: the history list was cleared"},
  };
  for (const Case& c : cases) {
    const testing::LogCapture log;
    c.event();
    EXPECT_EQ(log.Entries(), std::vector<std::string>{std::string("info jurex.run: ") + c.line});
  }
}

}  // namespace
}  // namespace jurex
