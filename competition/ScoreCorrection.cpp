/*
 * Turns a corrected vote's judge texts into a score by the same route a keyed vote takes. Keyable
 * first limits each text to what a keypad could type. ValidateEntry then checks it against the
 * settings, ComputeNumericResult adds the texts up, and VoidedByZeros rejects a vote the zero rule
 * voids.
 */
#include "competition/ScoreCorrection.h"

#include <array>
#include <cctype>

#include "core/ScoreEntry.h"
#include "core/VoteResult.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

// Digits, then with decimals allowed a point and one digit: what a keypad can type.
bool Keyable(const std::string& text, bool decimals) {
  const std::size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  // The whole part must be one to three digits, so "1234" and ".5" fail. After a point exactly one
  // digit must follow, so "7.25" fails and "7.5" passes only with decimals allowed.
  if (whole.empty() || whole.size() > 3) return false;
  for (char c : whole)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  if (point == std::string::npos) return true;
  return decimals && text.size() == point + 2 && std::isdigit(static_cast<unsigned char>(text[point + 1]));
}

}  // namespace

std::optional<CorrectedScore> ScoreOfJudges(const std::vector<std::string>& judges, const JudgingSettings& settings) {
  const std::size_t inUse = static_cast<std::size_t>(JudgesInUse(settings.numJudges));
  // The number of texts must equal the judges in use exactly, neither more nor fewer.
  if (judges.size() != inUse) return std::nullopt;
  // Slots past the judges in use stay empty strings.
  std::array<std::string, 5> entries;
  for (std::size_t k = 0; k < inUse; ++k) {
    if (!Keyable(judges[k], settings.allowDecPt == 1) || !ValidateEntry(judges[k], settings).valid) return std::nullopt;
    entries[k] = judges[k];
  }
  const NumericResult result = ComputeNumericResult(entries, settings);
  if (VoidedByZeros(result, settings)) return std::nullopt;
  CorrectedScore corrected;
  corrected.score = result.totalText;
  // Only the judges in use keep a score text.
  corrected.judges.assign(result.judgeTexts.begin(), result.judgeTexts.begin() + static_cast<std::ptrdiff_t>(inUse));
  return corrected;
}

}  // namespace jurex
