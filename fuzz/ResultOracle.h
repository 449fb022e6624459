#pragma once
// The result rules stated a second time, plainly, for checking the console's results: a numeric
// vote's average or sum with the one-zero rule and the rounding, an IN/OUT vote's majority, and
// which entries a judge can have cast. Nothing here calls the console's own result code.
#include <array>
#include <cstdint>
#include <string>

#include "core/JudgingSettings.h"

namespace jurex::fuzz {

struct ExpectedVote {
  bool voided = false;                     // two or more zeros under the zero option
  int zeros = 0;                           // zeros among the judges in use (zero option only)
  std::string result;                      // total text, or "IN" / "OUT"
  std::array<std::string, 5> judgeTexts;   // what the vote records for each judge
  std::array<bool, 5> replaced{};          // the judge's zero became the others' average
};

// The value of an entry of digits with at most one point ("7", "7.5", "7."); 0 for an empty one.
double EntryValue(const std::string& entry);

// Rounds half up at the given number of decimals, after taking the value's 17 significant digits.
std::string RoundHalfUp(double value, int decimals);

// entries: the five entries as their judges cast them ("" for judges not in use).
ExpectedVote ExpectedNumericVote(const std::array<std::string, 5>& entries, const JudgingSettings& settings);
// entries: "1" (IN) or "0" (OUT) for the judges in use, "" for the others.
ExpectedVote ExpectedSpecialVote(const std::array<std::string, 5>& entries, int judges);

// Whether a numeric entry is one that a judge may cast, or may have typed so far (partial): digits
// and at most one point with one digit after it, in range (or exactly "0" under the zero option).
bool IsCastableEntry(const std::string& entry, const JudgingSettings& settings);
bool IsPartialEntry(const std::string& entry, const JudgingSettings& settings);

// A number as the console writes a score or total: digits, then one decimal when decimals is 1.
bool IsNumberText(const std::string& text, int decimals);

}  // namespace jurex::fuzz
