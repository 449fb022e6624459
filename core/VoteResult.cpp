#include "core/VoteResult.h"

#include "core/NumberFormat.h"
#include "core/NumberParse.h"

namespace jurex {

NumericResult ComputeNumericResult(const std::array<std::string, 5>& entries, const JudgingSettings& settings) {
  NumericResult r;
  const int n = settings.numJudges;
  for (std::size_t k = 0; k < 5; ++k) r.values[k] = LeadingDouble(entries[k]);

  // The options never allow a zero vote with one judge (there would be no others to average).
  if (settings.zeroVoteOption == 1 && n > 1) {
    for (int k = 0; k < n && k < 5; ++k)
      if (r.values[static_cast<std::size_t>(k)] == 0.0) ++r.zeros;
    if (r.zeros >= 2) return r;
    if (r.zeros == 1) {
      // The one zero counts as the average of the other judges' scores, nudged up so that a
      // value exactly halfway rounds up in the judge's score text.
      double others = 0.0;
      for (double v : r.values) others += v;
      const double replacement = others / (n - 1) + 0.0005;
      for (int k = 0; k < n && k < 5; ++k) {
        auto i = static_cast<std::size_t>(k);
        if (r.values[i] == 0.0) {
          r.values[i] = replacement;
          r.replaced[i] = true;
          break;
        }
      }
    }
  }

  for (double v : r.values) r.total += v;
  if (settings.addTotalScore != 1) r.total /= n;

  const int judgeDecimals = settings.allowDecPt == 1 ? 1 : 0;
  for (std::size_t k = 0; k < 5; ++k) r.judgeTexts[k] = FormatFixed(r.values[k], judgeDecimals);

  int totalDecimals = 1;
  if (settings.addTotalScore == 1 && settings.allowDecPt == 0) totalDecimals = 0;
  if (settings.roundTotalScore == 1) totalDecimals = 0;
  r.totalText = FormatFixed(r.total, totalDecimals);
  return r;
}

SpecialResult ComputeSpecialResult(const std::array<std::string, 5>& entries, std::uint16_t numJudges) {
  SpecialResult r;
  unsigned ins = 0;
  for (std::size_t k = 0; k < 5; ++k) {
    r.inOut[k] = static_cast<std::uint16_t>(LeadingInt(entries[k]));
    ins += r.inOut[k];
  }
  // IN needs 1 of one or two judges, 2 of three, 3 of five.
  const auto threshold = static_cast<unsigned>(numJudges * 0.5 + 0.5001);
  r.in = ins >= threshold;
  r.text = r.in ? "IN" : "OUT";
  return r;
}

std::size_t FontLevelIndex(std::size_t length, std::size_t levels) {
  if (length <= 1) return 0;
  return (length < levels ? length : levels) - 1;
}

}  // namespace jurex
