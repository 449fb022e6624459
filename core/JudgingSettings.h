#pragma once
// The startup options in force for one run.
#include <cstdint>
#include <string>

namespace jurex {

struct JudgingSettings {
  std::uint16_t numJudges = 3;            // 1, 2, 3 or 5
  std::uint32_t hideJudgesScores = 0;     // show "*" instead of each judge's score
  std::uint32_t roundTotalScore = 0;      // total without decimals
  std::uint32_t addTotalScore = 0;        // total is the sum, not the average
  std::uint32_t autoSaveHistoryList = 0;  // write the history after every third vote
  std::string historyFilePath;            // empty while no file is chosen
  std::string historyFileName;            // last component of historyFilePath
  std::uint32_t scoreRangeHigh = 0;       // 1: scores 1..100, 0: scores 1..10
  std::uint32_t allowDecPt = 0;           // one decimal place allowed
  std::uint32_t zeroVoteOption = 0;       // one zero vote per vote allowed

  friend bool operator==(const JudgingSettings&, const JudgingSettings&) = default;
};

}  // namespace jurex
