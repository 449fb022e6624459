#pragma once
// The score of a corrected vote: the judges' scores as they should have been keyed, checked and
// added up by the rules of the run (range, decimal point, the zero rule, average or sum, rounding),
// exactly as the vote itself would have been. Free of Qt.
#include <optional>
#include <string>
#include <vector>

#include "core/JudgingSettings.h"

namespace jurex {

struct CorrectedScore {
  std::string score;                // the total's text
  std::vector<std::string> judges;  // each judge's score text, one per judge in use
  friend bool operator==(const CorrectedScore&, const CorrectedScore&) = default;
};

// judges: one text per judge in use, as the judge would key it ("8", "7.5"). None when a text is not
// a score the judge could cast under the options, or when the zero rule would void the vote.
std::optional<CorrectedScore> ScoreOfJudges(const std::vector<std::string>& judges, const JudgingSettings& settings);

}  // namespace jurex
