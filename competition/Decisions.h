#pragma once
// What is decided about the results of an evening once the entries have their scores: tie-break
// rounds, corrections of a vote's score, and the operator's choices (award names and who has which
// award, the acceptance rule, the report's name and judges). The competition keeps them and the
// journal records them with its progress. Free of Qt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "competition/Entries.h"
#include "competition/Ranking.h"

namespace jurex {

// A tie-break round: the entries tied across a cut-off of their category, voted again (their first
// scores stay; the round's votes order them among themselves).
struct TieBreakRound {
  std::string category;
  std::size_t cutoff = 0;          // the place after which the cut-off was marked
  std::vector<EntryIndex> entries;  // in the running order
  friend bool operator==(const TieBreakRound&, const TieBreakRound&) = default;
};

// A vote's score changed by the operator (a judge keyed the wrong score): the vote of the history it
// corrects, when, why, and the score and the judges' scores before and after. Judges' scores are the
// texts each judge's key strokes make, one per judge in use, whether or not the list hides them.
struct Correction {
  std::size_t row = 0;
  std::int64_t time = 0;  // seconds since 1970, UTC
  std::string reason;
  std::string scoreBefore;
  std::vector<std::string> judgesBefore;
  std::string scoreAfter;
  std::vector<std::string> judgesAfter;
  friend bool operator==(const Correction&, const Correction&) = default;
};

// The operator's choices for the results.
struct ResultChoices {
  // The awards, the first (the highest) first; award k of a ranking goes to place k+1.
  std::vector<std::string> awardNames;
  // Who has which award: an entry and the index of its award in awardNames; one award an entry.
  std::vector<std::pair<EntryIndex, std::size_t>> awards;
  AcceptanceRule acceptance;
  std::string name;                     // the competition's name in the report
  std::vector<std::string> judgeNames;  // J1, J2, ... as the report names them; empty: unnamed
  friend bool operator==(const ResultChoices&, const ResultChoices&) = default;

  // The award of an entry (an index into awardNames), or awardNames.size() for none.
  std::size_t AwardOf(EntryIndex entry) const;
  // Gives the entry this award (awardNames.size(): takes its award away).
  void Give(EntryIndex entry, std::size_t award);
};

// "1st", "2nd", "3rd", "HC".
ResultChoices DefaultResultChoices();

}  // namespace jurex
