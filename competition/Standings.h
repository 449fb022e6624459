#pragma once
// The results of the evening as they stand: per category (in the order the list names them) the
// entries with a result ranked by their final score, tie-break rounds deciding between entries
// otherwise tied, each with its rank ("=3" when shared), its scores in the rounds, its award and
// whether it is accepted; the acceptance figures; the totals of each author and club; and every
// entry ranked together. Worked out afresh from the competition whenever it is needed. Free of Qt.
#include <cstddef>
#include <string>
#include <vector>

#include "competition/Competition.h"
#include "competition/Ranking.h"

namespace jurex {

struct EntryStanding {
  EntryIndex entry = kNoEntry;
  std::string score;                // the final score (after corrections)
  std::vector<std::string> judges;  // as the history list shows them
  bool corrected = false;
  Ranked place;
  std::string rank;                    // "3", "=3"
  std::vector<std::string> tieBreaks;  // its score in each round voted, in the order of the rounds
  std::string award;                   // its award's name, or empty
  std::size_t awardIndex = 0;          // into the award names; their count for none
  bool accepted = false;
};

// What an author or a club has in a category.
struct Total {
  std::string name;
  std::size_t entries = 0;  // with a result
  double value = 0.0;
  std::string total;        // the sum of the final scores, with as many decimals as the scores have
  std::size_t accepted = 0;
  std::vector<std::string> awards;  // the names, the highest first
};

struct CategoryStanding {
  std::string name;  // as listed; empty for entries without a category
  std::vector<EntryStanding> ranked;  // with a result, the best first
  std::vector<EntryIndex> unscored;   // without a result, in the running order
  Acceptance acceptance;
  std::vector<Total> authors;  // the highest total first, then by name
  std::vector<Total> clubs;
};

struct Standings {
  std::vector<CategoryStanding> categories;
  std::vector<EntryStanding> overall;  // every entry with a result, ranked together
  std::size_t tieBreakColumns = 0;     // the most rounds any one entry was voted in

  // The entry's standing in its category, or null without a result.
  const EntryStanding* Of(EntryIndex entry) const;
  const CategoryStanding* Category(const std::string& name) const;
};

Standings ComputeStandings(const Competition& competition);

// The entries of a category tied across the cut-off after `place`: the round to offer.
std::vector<EntryIndex> TiedAcrossCutoff(const Standings& standings, const std::string& category, std::size_t place);

// The choices with the awards given by rank in every category: award k to the entry that holds
// place k+1 alone. A place that a tied group holds gets nobody (a tie-break round or the operator
// decides it); places is told which, as "category: place" pairs.
ResultChoices AwardsByRank(const Standings& standings, ResultChoices choices,
                           std::vector<std::pair<std::string, std::size_t>>* tiedPlaces = nullptr);

}  // namespace jurex
