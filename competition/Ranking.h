#pragma once
// The rules of a ranking, free of Qt: entries ranked by score, equal scores sharing a rank (written
// "=3") with the next rank skipping; tie-break rounds ordering entries that are otherwise tied; the
// groups tied across a cut-off; awards by place; acceptances by a target rate or a score threshold.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "competition/Entries.h"

namespace jurex {

struct RankItem {
  EntryIndex entry = kNoEntry;
  double score = 0.0;
};

// A tie-break round as the ranking uses it: the entries voted again and the score each has in the
// round (none while it has not been voted in it yet).
struct TieBreak {
  std::vector<EntryIndex> entries;
  std::vector<std::optional<double>> scores;  // one per entry
};

// An entry's place: the group of entries tied with it holds the places first..last (1-based);
// first == last for an entry that shares its rank with none.
struct Ranked {
  EntryIndex entry = kNoEntry;
  double score = 0.0;
  std::size_t first = 0;
  std::size_t last = 0;
  bool Shared() const { return last > first; }
  friend bool operator==(const Ranked&, const Ranked&) = default;
};

// Ranks the items: the higher score first. Entries with equal scores are tied; a tie-break round
// orders a tied group when every entry of the group was voted in it (equal round scores stay tied),
// the rounds taken in the order given. Entries still tied keep the order in which they are given.
std::vector<Ranked> Rank(const std::vector<RankItem>& items, const std::vector<TieBreak>& rounds);

// "3", or "=3" for a shared rank.
std::string RankText(const Ranked& ranked);

// The entries of the group that holds both place `place` and the place after it: the entries tied
// across the cut-off after `place`. Empty when no group straddles it (or place is 0).
std::vector<EntryIndex> TiedAcross(const std::vector<Ranked>& ranked, std::size_t place);

// For places 1..awards: the entry that holds the place alone, or none where a tied group holds it
// (or fewer entries are ranked). Award k goes to place k.
std::vector<EntryIndex> AwardPlaces(const std::vector<Ranked>& ranked, std::size_t awards);

struct AcceptanceRule {
  enum class Kind { kNone, kRate, kThreshold };
  Kind kind = Kind::kNone;
  unsigned ratePercent = 30;  // kRate: at most this share of the entries ranked, in whole percent
  double threshold = 0.0;     // kThreshold: a score at least this is accepted
  friend bool operator==(const AcceptanceRule&, const AcceptanceRule&) = default;
};

struct Acceptance {
  std::vector<bool> accepted;  // one per entry of the ranking, in its order
  std::size_t count = 0;       // how many are accepted
  std::size_t ranked = 0;      // of how many
  // The lowest score accepted (kRate), or the rule's threshold (kThreshold); none when nothing is
  // accepted under a rate, or without a rule.
  std::optional<double> threshold;
  // kRate: the entries tied across the acceptance line; none of them is accepted, so that the rate
  // is never passed (a tie-break round decides between them).
  std::vector<EntryIndex> tiedAtLine;
  // kRate: the place of the acceptance line (the most entries the rate allows).
  std::size_t line = 0;
  // The share accepted in whole percent, rounded down; 0 for an empty ranking.
  unsigned RatePercent() const { return ranked == 0 ? 0 : static_cast<unsigned>(count * 100 / ranked); }
};

Acceptance Accept(const std::vector<Ranked>& ranked, const AcceptanceRule& rule);

}  // namespace jurex
