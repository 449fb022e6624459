#pragma once
// A judge's score entry during an open vote: how each keypad code edits the entry, which entries
// the range, decimal-point and zero rules accept, when the vote counts as cast, and what the
// judge's panel shows meanwhile ("#" marks, then "CAST"; a red flash for a refused key).
#include <cstdint>
#include <string>

#include "core/JudgingSettings.h"
#include "core/Label.h"
#include "core/Types.h"

namespace jurex {

struct EntryCheck {
  bool valid = false;     // the candidate is a prefix of a score in range
  bool complete = false;  // no further key could extend it validly
  friend bool operator==(const EntryCheck&, const EntryCheck&) = default;
};

// Checks a candidate entry (the current entry with one more digit) against scoreRangeHigh,
// allowDecPt and zeroVoteOption.
EntryCheck ValidateEntry(const std::string& candidate, const JudgingSettings& settings);

// Shows a refused key: red fill for 50 ms, then green (non-empty entry) or grey (empty). The flash
// runs on the label's timer; a key handled meanwhile that changes the fill ends it.
void FlashRejected(ILabel& panel, const std::string& entry);

// Applies one keypad code to a judge's entry; bit is the judge's bit in votedMask. Returns true
// when the key was applied and the panel shows the new state, false when it was refused (after the
// flash) or had nothing to do; refused, when given, tells the two apart. numericMode picks how the
// code is read.
bool EnterJudgeKey(KeypadCode code, std::string& entry, ILabel& panel, std::uint16_t& votedMask,
                   std::uint16_t bit, bool numericMode, const JudgingSettings& settings, bool* refused = nullptr);

}  // namespace jurex
