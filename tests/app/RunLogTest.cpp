// The log's lines about the run: what each event of the run writes.
#include <gtest/gtest.h>

#include <functional>

#include "app/RunLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// One RunLog takes every case in order, so any state it keeps from one event carries into the next
// case.
TEST(RunLog, OneLinePerEventWithNumbersAndResultsOnly) {
  testing::QtTestApp();
  RunLog run;
  // Only the vote's number, its special flag and its result text reach the expected lines
  // ("Picture 3 decided: 7.5", "Special Vote 2 decided: OUT"); the per-judge texts and values
  // never appear.
  DecidedVote numeric{3, false, "7.5", {"7", "8", "7.5", "", ""}, {7, 8, 7.5, 0, 0}, 7.5};
  DecidedVote special{2, true, "OUT", {"IN", "OUT", "OUT", "", ""}, {1, 0, 0, 0, 0}, 0};
  struct Case {
    RunEvent event;
    const char* line;  // none: the event leaves no line
  } const cases[] = {
      {VotingStarted{1, false}, "Voting started at Picture 1"},
      {VotingStarted{7, true}, "Voting taken up from the vote journal at Picture 7"},
      {KeypadGone{2}, "Judge 2 keypad unplugged"},
      {KeypadBack{2}, "Judge 2 keypad plugged in again"},
      {KeypadGone{0}, "Operator keyboard unplugged"},
      {KeypadBack{0}, "Operator keyboard plugged in again"},
      {VoteDecided{numeric}, "Picture 3 decided: 7.5"},
      {VoteDecided{special}, "Special Vote 2 decided: OUT"},
      {VoteVoided{4, 2}, "Picture 4 voided: 2 zero votes"},
      {VoteRevoked{3}, "Vote number 3 revoked, to be voted again"},
      {ModeSwitched{false, 1}, "Switched to IN/OUT votes, numbered from 1"},
      {RunCleared{}, "Voting restarted: the history list was cleared"},
      {VoteShown{numeric}, nullptr},
      {VoteOpened{4, false}, nullptr},
      {JudgeEntryChanged{1, EntryChange::kTyped, 2}, nullptr},
      {SetupStepChanged{SetupStep::kJudge1}, nullptr},
      {RunEnded{}, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh capture per case, so each expectation sees only what this one OnRunEvent call wrote.
    const testing::LogCapture log;
    run.OnRunEvent(c.event);
    // The prefix pins the level and the category as well as the text; a null line expects the
    // capture to stay empty.
    EXPECT_EQ(log.Entries(), c.line ? std::vector<std::string>{std::string("info jurex.run: ") + c.line}
                                    : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace jurex
