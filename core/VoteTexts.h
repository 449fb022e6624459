#pragma once
// The texts that vote collection puts on the status line, the reset button and the zero-vote
// message box.
#include <cstdint>
#include <string>

namespace jurex {

// "R e s e t   T h i s   V o t e   (s p a c e   b a r)", in the operator's language.
std::string ResetButtonCaption();
// "Zero-Vote Error?"
std::string ZeroVoteCaption();

// "Picture 1 : Waiting for vote (1-10)", "Picture 12 : Waiting for vote (1.0-100.0)" or
// "Special Vote 3 : Waiting for IN(Ins)/OUT(Del)".
std::string VotePrompt(bool numericMode, bool allowDecPt, std::uint16_t picture, double rangeLow, double rangeHigh);

// "Picture 4 : Score 7.7" or "Special Vote 2 : Score IN".
std::string VoteScoreStatus(bool special, std::uint16_t picture, const std::string& result);

std::string ZeroVoteMessage(int zeros);

}  // namespace jurex
