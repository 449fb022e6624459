#include "core/VoteTexts.h"

#include "core/NumberFormat.h"

namespace jurex {

std::string VotePrompt(bool numericMode, bool allowDecPt, std::uint16_t picture, double rangeLow, double rangeHigh) {
  const std::string number = std::to_string(picture);
  if (!numericMode) return "Special Vote " + number + " : Waiting for IN(Ins)/OUT(Del)";
  std::string low;
  std::string high;
  if (allowDecPt) {
    low = FormatFixed(rangeLow, 1);
    high = FormatFixed(rangeHigh, 1);
  } else {
    // The bounds are cut to whole numbers, not rounded.
    low = std::to_string(static_cast<unsigned>(rangeLow));
    high = std::to_string(static_cast<unsigned>(rangeHigh));
  }
  return "Picture " + number + " : Waiting for vote (" + low + "-" + high + ")";
}

std::string VoteScoreStatus(bool special, std::uint16_t picture, const std::string& result) {
  return (special ? "Special Vote " : "Picture ") + std::to_string(picture) + " : Score " + result;
}

std::string ZeroVoteMessage(int zeros) {
  return "\n  " + std::to_string(zeros) +
         " judges have voted a zero. Only one zero is allowed  \n"
         "  when a judges photo is being judged. \n\n"
         "  This vote will have to be re-entered.  \n";
}

}  // namespace jurex
