/*
 * Builds the texts of vote collection for the status line, the reset button and the zero-vote
 * message box. Each English text goes through Tr, and Arg fills its %1 to %3, so a translation may
 * reorder them.
 */
#include "core/VoteTexts.h"

#include "core/NumberFormat.h"
#include "core/Texts.h"

namespace jurex {

std::string VotePrompt(bool numericMode, bool allowDecPt, std::uint16_t picture, double rangeLow, double rangeHigh) {
  const std::string number = std::to_string(picture);
  if (!numericMode) return Arg(Tr("VoteTexts", "Special Vote %1 : Waiting for IN(Ins)/OUT(Del)"), {number});
  std::string low;
  std::string high;
  // With decimals, each bound is shown to one place: bounds of 1 and 100 read "1.0-100.0".
  if (allowDecPt) {
    low = FormatFixed(rangeLow, 1);
    high = FormatFixed(rangeHigh, 1);
  } else {
    // The bounds are cut to whole numbers, not rounded.
    low = std::to_string(static_cast<unsigned>(rangeLow));
    high = std::to_string(static_cast<unsigned>(rangeHigh));
  }
  return Arg(Tr("VoteTexts", "Picture %1 : Waiting for vote (%2-%3)"), {number, low, high});
}

std::string VoteScoreStatus(bool special, std::uint16_t picture, const std::string& result) {
  return Arg(special ? Tr("VoteTexts", "Special Vote %1 : Score %2") : Tr("VoteTexts", "Picture %1 : Score %2"),
             {std::to_string(picture), result});
}

std::string ZeroVoteMessage(int zeros) {
  // The count is passed as n. A translator fills %n and may pick a plural form by it; without a
  // translator, Tr's own replacement fills it.
  return Tr("VoteTexts",
            "\n  %n judges have voted a zero. Only one zero is allowed  \n"
            "  when a judges photo is being judged. \n\n"
            "  This vote will have to be re-entered.  \n",
            nullptr, zeros);
}

std::string ResetButtonCaption() { return Tr("VoteTexts", "R e s e t   T h i s   V o t e   (s p a c e   b a r)"); }

std::string ZeroVoteCaption() { return Tr("VoteTexts", "Zero-Vote Error?"); }

}  // namespace jurex
