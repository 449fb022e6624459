#pragma once
// The result of a completed vote, computed from the judges' final entries and the options in
// force: the values with the one-zero rule applied, the judges' score texts and the total text of
// a numeric vote; the decisions and the majority of a special (IN/OUT) vote.
#include <array>
#include <cstdint>
#include <string>

#include "core/JudgingSettings.h"

namespace jurex {

struct NumericResult {
  // Number of judges in use who voted 0; two or more void the vote under the zero option.
  int zeros = 0;
  std::array<double, 5> values{};     // after the zero rule; 0 for judges not in use
  std::array<bool, 5> replaced{};     // the judge's zero was replaced by the others' average
  std::array<std::string, 5> judgeTexts;  // every value in the judge score format
  double total = 0.0;                 // sum or average
  std::string totalText;
};

// With zeroVoteOption on and two or more zeros only `zeros` and the raw values are filled in.
NumericResult ComputeNumericResult(const std::array<std::string, 5>& entries, const JudgingSettings& settings);

// True when the result must be voided by the zero rule.
inline bool VoidedByZeros(const NumericResult& result, const JudgingSettings& settings) {
  return settings.zeroVoteOption == 1 && settings.numJudges > 1 && result.zeros >= 2;
}

struct SpecialResult {
  std::array<std::uint16_t, 5> inOut{};  // 1 = IN, 0 = OUT or no entry
  bool in = false;                       // the majority said IN
  std::string text;                      // "IN" or "OUT"
};

SpecialResult ComputeSpecialResult(const std::array<std::string, 5>& entries, std::uint16_t numJudges);

// Index (from 0) into a font table of `levels` entries for a text of `length` characters:
// one character or none uses the first entry, `levels` or more the last.
std::size_t FontLevelIndex(std::size_t length, std::size_t levels);

}  // namespace jurex
