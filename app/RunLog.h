#pragma once
// The log's lines about the judging run (category jurex.run): voting started or taken up again,
// keypads unplugged and plugged in again, votes decided (their numbers and results only, never a
// judge's score), voided and revoked, the mode switched, the run cleared.
//
// It hears the judging core's run events, joined to the core for the whole run; the other events
// (entries typed, votes opened and shown, setup steps, options, the end) leave no line.
#include <cstdint>
#include <string>

#include "core/RunEvents.h"

namespace jurex {

class RunLog : public IRunListener {
 public:
  void OnRunEvent(const RunEvent& event) override;

  // resumed: the run goes on from its vote journal.
  void VotingStarted(std::uint16_t picture, bool resumed) const;
  // judge 1..5, or 0 for the operator's keyboard.
  void KeypadGone(int judge) const;
  void KeypadBack(int judge) const;
  // result: the total's text, or "IN" / "OUT" for a special vote.
  void VoteDecided(std::uint16_t picture, bool special, const std::string& result) const;
  void VoteVoided(std::uint16_t picture, int zeros) const;
  void VoteRevoked(std::uint16_t picture) const;
  void ModeSwitched(bool numeric, std::uint16_t picture) const;
  void RunCleared() const;
};

}  // namespace jurex
