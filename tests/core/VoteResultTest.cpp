/*
 * Tests the result functions without a core. ComputeNumericResult turns five entry strings and the
 * settings into a total, per-judge texts and a zero count, and VoidedByZeros decides from that
 * result whether the vote stands. ComputeSpecialResult counts IN votes against the number of
 * judges, and the VoteTexts functions build the prompts, status and zero message. Options fills
 * the five settings fields the cases vary and leaves the rest at their defaults.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/VoteResult.h"
#include "core/VoteTexts.h"

namespace jurex {
namespace {

JudgingSettings Options(std::uint16_t judges, std::uint32_t decimals, std::uint32_t add, std::uint32_t round,
                        std::uint32_t zero = 0) {
  JudgingSettings s;
  s.numJudges = judges;
  s.allowDecPt = decimals;
  s.addTotalScore = add;
  s.roundTotalScore = round;
  s.zeroVoteOption = zero;
  return s;
}

TEST(NumericResult, TotalsAndTexts) {
  using E = std::array<std::string, 5>;
  struct Case {
    const char* name;
    JudgingSettings settings;
    E entries;
    const char* total;
    E judgeTexts;
  } cases[] = {
      {"average of integers", Options(3, 0, 0, 0), {"7", "8", "8", "", ""}, "7.7", {"7", "8", "8", "0", "0"}},
      {"rounded average", Options(3, 0, 0, 1), {"7", "8", "8", "", ""}, "8", {"7", "8", "8", "0", "0"}},
      {"sum of integers", Options(3, 0, 1, 0), {"7", "8", "8", "", ""}, "23", {"7", "8", "8", "0", "0"}},
      {"sum of decimals keeps one place", Options(2, 1, 1, 0), {"7.5", "7.", "", "", ""}, "14.5",
       {"7.5", "7.0", "0.0", "0.0", "0.0"}},
      {"halfway average rounds up", Options(2, 1, 0, 0), {"7.5", "7.0", "", "", ""}, "7.3",
       {"7.5", "7.0", "0.0", "0.0", "0.0"}},
      {"halfway rounded total rounds up", Options(2, 1, 0, 1), {"8", "9", "", "", ""}, "9",
       {"8.0", "9.0", "0.0", "0.0", "0.0"}},
      {"one judge", Options(1, 0, 0, 0), {"10", "", "", "", ""}, "10.0", {"10", "0", "0", "0", "0"}},
      {"five judges, range 100", Options(5, 0, 0, 0), {"100", "95", "90", "11", "1"}, "59.4",
       {"100", "95", "90", "11", "1"}},
      {"one zero replaced", Options(3, 0, 0, 0, 1), {"0", "8", "9", "", ""}, "8.5", {"9", "8", "9", "0", "0"}},
      {"zero of a later judge replaced", Options(5, 1, 0, 0, 1), {"6.0", "7.0", "0", "8.0", "9.0"}, "7.5",
       {"6.0", "7.0", "7.5", "8.0", "9.0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NumericResult r = ComputeNumericResult(c.entries, c.settings);
    EXPECT_FALSE(VoidedByZeros(r, c.settings));
    EXPECT_EQ(r.totalText, c.total);
    EXPECT_EQ(r.judgeTexts, c.judgeTexts);
  }
}

TEST(NumericResult, OneZeroBecomesTheOthersAveragePlusAHalfThousandth) {
  const NumericResult r = ComputeNumericResult({"0", "8", "9", "", ""}, Options(3, 0, 0, 0, 1));
  EXPECT_EQ(r.zeros, 1);
  // (8 + 9) / 2 = 8.5, plus 0.0005 gives 8.5005.
  EXPECT_DOUBLE_EQ(r.values[0], 8.5005);
  EXPECT_EQ(r.replaced, (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_DOUBLE_EQ(r.total, (8.5005 + 8 + 9) / 3);
}

TEST(NumericResult, ZerosOfUnusedJudgesDoNotCount) {
  // Judges 4 and 5 are not in use: their empty entries are not zero votes.
  const NumericResult r = ComputeNumericResult({"5", "6", "7", "", ""}, Options(3, 0, 0, 0, 1));
  EXPECT_EQ(r.zeros, 0);
  EXPECT_EQ(r.replaced, (std::array<bool, 5>{}));
  EXPECT_EQ(r.totalText, "6.0");
}

TEST(NumericResult, TwoOrMoreZerosVoidTheVote) {
  const JudgingSettings settings = Options(5, 0, 0, 0, 1);
  const NumericResult two = ComputeNumericResult({"0", "8", "0", "7", "9"}, settings);
  EXPECT_EQ(two.zeros, 2);
  EXPECT_TRUE(VoidedByZeros(two, settings));
  // Every judge in use who votes zero is counted, so five zeros give 5.
  EXPECT_EQ(ComputeNumericResult({"0", "0", "0", "0", "0"}, settings).zeros, 5);
  // Without the zero option the rule does not apply.
  EXPECT_FALSE(VoidedByZeros(two, Options(5, 0, 0, 0, 0)));
}

TEST(NumericResult, ZeroRuleNeedsSecondJudge) {
  // With one judge there is nobody to average; the zero stays a zero.
  const JudgingSettings settings = Options(1, 0, 0, 0, 1);
  const NumericResult r = ComputeNumericResult({"0", "", "", "", ""}, settings);
  EXPECT_FALSE(VoidedByZeros(r, settings));
  // The single zero stands, and 0 / 1 is shown with one place as 0.0.
  EXPECT_EQ(r.totalText, "0.0");
}

TEST(SpecialResult, MajorityByNumberOfJudges) {
  using E = std::array<std::string, 5>;
  struct Case {
    std::uint16_t judges;
    E entries;
    const char* result;
  } cases[] = {
      {1, {"1", "", "", "", ""}, "IN"},     {1, {"0", "", "", "", ""}, "OUT"},
      {2, {"1", "0", "", "", ""}, "IN"},    {2, {"0", "0", "", "", ""}, "OUT"},
      {3, {"1", "1", "0", "", ""}, "IN"},   {3, {"1", "0", "0", "", ""}, "OUT"},
      {5, {"1", "1", "1", "0", "0"}, "IN"}, {5, {"1", "1", "0", "0", "0"}, "OUT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.judges) + " " + c.result);
    const SpecialResult r = ComputeSpecialResult(c.entries, c.judges);
    EXPECT_EQ(r.text, c.result);
    EXPECT_EQ(r.in, std::string(c.result) == "IN");
  }
  EXPECT_EQ(ComputeSpecialResult({"1", "0", "1", "", ""}, 3).inOut, (std::array<std::uint16_t, 5>{1, 0, 1, 0, 0}));
}

// The result is the first argument minus one, clamped to the table whose size is the second
// argument: 0 and 1 give 0, and 12 with seven levels gives 6.
TEST(FontLevelIndex, ClampsToTheTable) {
  EXPECT_EQ(FontLevelIndex(0, 7), 0u);
  EXPECT_EQ(FontLevelIndex(1, 7), 0u);
  EXPECT_EQ(FontLevelIndex(4, 7), 3u);
  EXPECT_EQ(FontLevelIndex(7, 7), 6u);
  EXPECT_EQ(FontLevelIndex(12, 7), 6u);
  EXPECT_EQ(FontLevelIndex(5, 5), 4u);
  EXPECT_EQ(FontLevelIndex(6, 5), 4u);
}

TEST(VoteTexts, PromptsStatusAndZeroMessage) {
  EXPECT_EQ(VotePrompt(true, false, 1, 1.0, 10.0), "Picture 1 : Waiting for vote (1-10)");
  EXPECT_EQ(VotePrompt(true, true, 12, 1.0, 100.0), "Picture 12 : Waiting for vote (1.0-100.0)");
  // An integer range shows without decimals, and the largest 16-bit picture number fits in the
  // prompt.
  EXPECT_EQ(VotePrompt(true, false, 65535, 1.0, 100.0), "Picture 65535 : Waiting for vote (1-100)");
  EXPECT_EQ(VotePrompt(false, true, 3, 1.0, 10.0), "Special Vote 3 : Waiting for IN(Ins)/OUT(Del)");
  EXPECT_EQ(VoteScoreStatus(false, 4, "7.7"), "Picture 4 : Score 7.7");
  EXPECT_EQ(VoteScoreStatus(true, 2, "IN"), "Special Vote 2 : Score IN");
  EXPECT_EQ(ZeroVoteMessage(2),
            "\n  2 judges have voted a zero. Only one zero is allowed  \n  when a judges photo is being judged. \n\n"
            "  This vote will have to be re-entered.  \n");
  EXPECT_EQ(ResetButtonCaption(), "R e s e t   T h i s   V o t e   (s p a c e   b a r)");
}

}  // namespace
}  // namespace jurex
