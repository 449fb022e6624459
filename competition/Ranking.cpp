/*
 * Ranks entries by score into tied groups, splits those groups with successive tie-break rounds,
 * and turns the resulting places into rank text, cut-off ties, awards and acceptances. Rank
 * produces Ranked records, and every other function here reads only their first..last span and
 * score.
 */
#include "competition/Ranking.h"

#include <algorithm>

namespace jurex {
namespace {

using Group = std::vector<RankItem>;

// The round's score of each entry of the group, when the round holds all of them with a score.
std::optional<std::vector<double>> RoundScores(const Group& group, const TieBreak& round) {
  std::vector<double> scores;
  for (const RankItem& item : group) {
    // An entry absent from the round, or present without a score yet, makes the whole group
    // unsplittable by this round.
    const auto at = std::find(round.entries.begin(), round.entries.end(), item.entry);
    if (at == round.entries.end()) return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(at - round.entries.begin());
    // Also covers a scores vector shorter than the entries vector.
    if (i >= round.scores.size() || !round.scores[i]) return std::nullopt;
    scores.push_back(*round.scores[i]);
  }
  return scores;
}

// Splits a tied group by the round's scores, the higher first; the group as it is when the round
// does not hold every entry of it.
std::vector<Group> Refine(const Group& group, const TieBreak& round) {
  if (group.size() < 2) return {group};
  const std::optional<std::vector<double>> scores = RoundScores(group, round);
  if (!scores) return {group};
  std::vector<std::size_t> order(group.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // A stable sort keeps the incoming order among equal round scores, so entries that stay tied
  // keep the order of the items.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return (*scores)[a] > (*scores)[b]; });
  std::vector<Group> parts;
  for (std::size_t k = 0; k < order.size(); ++k) {
    // Round scores 7, 9, 7 give the parts {9}, then {7, 7} in their original order.
    if (k == 0 || (*scores)[order[k]] != (*scores)[order[k - 1]]) parts.emplace_back();
    parts.back().push_back(group[order[k]]);
  }
  return parts;
}

}  // namespace

std::vector<Ranked> Rank(const std::vector<RankItem>& items, const std::vector<TieBreak>& rounds) {
  Group sorted = items;
  // Groups are runs of exactly equal doubles, so only identical scores tie.
  std::stable_sort(sorted.begin(), sorted.end(), [](const RankItem& a, const RankItem& b) { return a.score > b.score; });
  std::vector<Group> groups;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (i == 0 || sorted[i].score != sorted[i - 1].score) groups.emplace_back();
    groups.back().push_back(sorted[i]);
  }
  // Each round refines the groups left by the previous one; a group the round cannot split passes
  // through unchanged.
  for (const TieBreak& round : rounds) {
    std::vector<Group> refined;
    for (const Group& group : groups)
      for (Group& part : Refine(group, round)) refined.push_back(std::move(part));
    groups = std::move(refined);
  }
  std::vector<Ranked> ranked;
  std::size_t place = 1;
  for (const Group& group : groups) {
    // Groups of sizes 1, 2 and 1 hold places 1..1, 2..3 and 4..4, so the rank after a two-way tie
    // at 2 is 4.
    const std::size_t last = place + group.size() - 1;
    for (const RankItem& item : group) ranked.push_back({item.entry, item.score, place, last});
    place = last + 1;
  }
  return ranked;
}

std::string RankText(const Ranked& ranked) {
  return (ranked.Shared() ? "=" : "") + std::to_string(ranked.first);
}

std::vector<EntryIndex> TiedAcross(const std::vector<Ranked>& ranked, std::size_t place) {
  std::vector<EntryIndex> tied;
  if (place == 0) return tied;
  for (const Ranked& r : ranked)
    if (r.first <= place && r.last > place) tied.push_back(r.entry);
  return tied;
}

std::vector<EntryIndex> AwardPlaces(const std::vector<Ranked>& ranked, std::size_t awards) {
  // Each place starts as kNoEntry; with more awards than entries the later places stay empty.
  std::vector<EntryIndex> places(awards, kNoEntry);
  for (const Ranked& r : ranked)
    if (!r.Shared() && r.first >= 1 && r.first <= awards) places[r.first - 1] = r.entry;
  return places;
}

Acceptance Accept(const std::vector<Ranked>& ranked, const AcceptanceRule& rule) {
  Acceptance acceptance;
  acceptance.ranked = ranked.size();
  acceptance.accepted.assign(ranked.size(), false);
  switch (rule.kind) {
    case AcceptanceRule::Kind::kNone:
      return acceptance;
    case AcceptanceRule::Kind::kThreshold:
      acceptance.threshold = rule.threshold;
      // Inclusive: a score equal to the threshold is accepted.
      for (std::size_t i = 0; i < ranked.size(); ++i) acceptance.accepted[i] = ranked[i].score >= rule.threshold;
      break;
    case AcceptanceRule::Kind::kRate: {
      // Rates above 100 percent are capped, so the line never passes the number ranked.
      const std::size_t percent = std::min<std::size_t>(rule.ratePercent, 100);
      acceptance.line = ranked.size() * percent / 100;
      // A group that reaches past the line is left out whole: the rate is a most.
      for (std::size_t i = 0; i < ranked.size(); ++i) acceptance.accepted[i] = ranked[i].last <= acceptance.line;
      acceptance.tiedAtLine = TiedAcross(ranked, acceptance.line);
      // The threshold becomes the lowest accepted score. It stays empty when the line is 0 or the
      // first group already reaches past it.
      for (std::size_t i = 0; i < ranked.size(); ++i)
        if (acceptance.accepted[i] && (!acceptance.threshold || ranked[i].score < *acceptance.threshold))
          acceptance.threshold = ranked[i].score;
      break;
    }
  }
  acceptance.count = static_cast<std::size_t>(std::count(acceptance.accepted.begin(), acceptance.accepted.end(), true));
  return acceptance;
}

}  // namespace jurex
