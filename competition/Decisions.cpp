/*
 * Looks up and changes which award each entry holds, and gives the default award names in the
 * operator's language.
 */
#include "competition/Decisions.h"

#include <algorithm>

#include "competition/CompetitionTexts.h"

namespace jurex {

// Returns the first award of the entry whose index is still inside awardNames. An index past the
// end, as left after names were removed, counts as none.
std::size_t ResultChoices::AwardOf(EntryIndex entry) const {
  for (const auto& [awarded, award] : awards)
    if (awarded == entry && award < awardNames.size()) return award;
  return awardNames.size();
}

void ResultChoices::Give(EntryIndex entry, std::size_t award) {
  // Removing every pair of the entry first keeps one award per entry. An out-of-range award then
  // only takes the award away.
  awards.erase(std::remove_if(awards.begin(), awards.end(), [entry](const auto& a) { return a.first == entry; }),
               awards.end());
  if (award < awardNames.size()) awards.emplace_back(entry, award);
}

ResultChoices DefaultResultChoices() {
  ResultChoices choices;
  choices.awardNames = texts::DefaultAwardNames();
  return choices;
}

}  // namespace jurex
