/*
 * Turns a competition into standings. ComputeStandings groups the entries by category in the order
 * the list first names each, keeping each category's members in running order. It ranks them with
 * RankEntries against the rounds from RoundsOf, marks acceptance with Accept and sums author and
 * club totals. It then ranks all entries together for the overall list, copying each entry's
 * acceptance from its category. Of, Category, TiedAcrossCutoff and AwardsByRank read the finished
 * standings, and AwardsByRank also rewrites the awards in a copy of the choices.
 */
#include "competition/Standings.h"

#include <algorithm>
#include <map>

#include "core/NumberFormat.h"
#include "core/NumberParse.h"

namespace jurex {
namespace {

// "22.50" gives 2 and "23" gives 0.
std::size_t DecimalsOf(const std::string& score) {
  const std::size_t point = score.find('.');
  return point == std::string::npos ? 0 : score.size() - point - 1;
}

// Every round as the ranking takes it: its entries and the score each has in it so far.
std::vector<TieBreak> RoundsOf(const Competition& competition) {
  // Rounds are numbered from 1 for RoundResultOf. An entry not yet voted in a round gets a
  // default-constructed score, so scores stays index-aligned with entries.
  std::vector<TieBreak> rounds;
  for (std::size_t r = 1; r <= competition.Rounds().size(); ++r) {
    TieBreak round;
    round.entries = competition.Rounds()[r - 1].entries;
    for (EntryIndex entry : round.entries) {
      const VotedRow* vote = competition.RoundResultOf(entry, r);
      if (vote && vote->cells.size() > 1) {
        round.scores.emplace_back(LeadingDouble(vote->cells[1]));
      } else {
        round.scores.emplace_back();
      }
    }
    rounds.push_back(std::move(round));
  }
  return rounds;
}

// Entries without a final result are skipped and never ranked. The rest are ranked by the leading
// number of their score text, and the finals map joins each Ranked back to its full result.
std::vector<EntryStanding> RankEntries(const Competition& competition, const std::vector<EntryIndex>& entries,
                                       const std::vector<TieBreak>& rounds) {
  std::vector<RankItem> items;
  std::map<EntryIndex, FinalResult> finals;
  for (EntryIndex entry : entries) {
    std::optional<FinalResult> result = competition.FinalResultOf(entry);
    if (!result) continue;
    items.push_back({entry, LeadingDouble(result->score)});
    finals.emplace(entry, std::move(*result));
  }
  const ResultChoices& choices = competition.Choices();
  std::vector<EntryStanding> standings;
  for (const Ranked& ranked : Rank(items, rounds)) {
    const FinalResult& result = finals.at(ranked.entry);
    EntryStanding s;
    s.entry = ranked.entry;
    s.score = result.score;
    s.judges = result.judges;
    s.corrected = result.corrected;
    s.place = ranked;
    s.rank = RankText(ranked);
    // The entry's tie-break texts in round order, only for the rounds it was voted in.
    for (std::size_t r = 1; r <= competition.Rounds().size(); ++r)
      if (const VotedRow* vote = competition.RoundResultOf(ranked.entry, r); vote && vote->cells.size() > 1)
        s.tieBreaks.push_back(vote->cells[1]);
    s.awardIndex = choices.AwardOf(ranked.entry);
    // An index past awardNames means no award and leaves the text empty. AwardsByRank uses
    // awardNames.size() for exactly this.
    if (s.awardIndex < choices.awardNames.size()) s.award = choices.awardNames[s.awardIndex];
    standings.push_back(std::move(s));
  }
  return standings;
}

// The totals of whatever `nameOf` names (an author, a club), entries without one left out.
template <typename NameOf>
std::vector<Total> Totals(const Competition& competition, const std::vector<EntryStanding>& ranked, NameOf nameOf) {
  // The totals use the most decimals found among the category's scores: 7.5 and 8 sum to 15.5,
  // printed as "15.5".
  std::vector<Total> totals;
  std::map<std::string, std::size_t> at;
  std::map<std::string, std::vector<std::size_t>> awards;
  std::size_t decimals = 0;
  for (const EntryStanding& s : ranked) decimals = std::max(decimals, DecimalsOf(s.score));
  for (const EntryStanding& s : ranked) {
    const std::string& name = nameOf(competition.List().entries[s.entry]);
    if (name.empty()) continue;
    auto [it, added] = at.emplace(name, totals.size());
    if (added) totals.push_back({name, 0, 0.0, {}, 0, {}});
    Total& total = totals[it->second];
    ++total.entries;
    total.value += LeadingDouble(s.score);
    total.accepted += s.accepted ? 1 : 0;
    if (!s.award.empty()) awards[name].push_back(s.awardIndex);
  }
  for (Total& total : totals) {
    total.total = FormatFixed(total.value, static_cast<int>(decimals));
    // Award indexes are sorted, so each name's awards are listed in awardNames order.
    std::vector<std::size_t>& given = awards[total.name];
    std::sort(given.begin(), given.end());
    for (std::size_t award : given) total.awards.push_back(competition.Choices().awardNames[award]);
  }
  // Compared as their texts' values: sums of tenths are not exact in binary.
  std::stable_sort(totals.begin(), totals.end(), [](const Total& a, const Total& b) {
    // Highest total first, with equal totals ordered by name ascending.
    const double x = LeadingDouble(a.total);
    const double y = LeadingDouble(b.total);
    return x != y ? x > y : a.name < b.name;
  });
  return totals;
}

}  // namespace

Standings ComputeStandings(const Competition& competition) {
  Standings standings;
  // A competition that is not open gives empty standings.
  if (!competition.IsOpen()) return standings;
  const std::vector<Entry>& entries = competition.List().entries;
  // The categories in the order the list names them; each category's entries in the running order.
  std::vector<std::string> names;
  std::map<std::string, std::vector<EntryIndex>> members;
  // emplace succeeds only the first time a category appears, so names keeps the list's order. An
  // empty category name is a category of its own.
  for (const Entry& entry : entries)
    if (members.emplace(entry.category, std::vector<EntryIndex>{}).second) names.push_back(entry.category);
  // Members are filled from the running order, not the list order.
  for (EntryIndex entry : competition.Order()) members[entries[entry].category].push_back(entry);

  const std::vector<TieBreak> rounds = RoundsOf(competition);
  for (const std::string& name : names) {
    CategoryStanding category;
    category.name = name;
    category.ranked = RankEntries(competition, members[name], rounds);
    // Unscored means no result at all, as ResultOf reports it.
    for (EntryIndex entry : members[name])
      if (!competition.ResultOf(entry)) category.unscored.push_back(entry);
    std::vector<Ranked> places;
    for (const EntryStanding& s : category.ranked) places.push_back(s.place);
    category.acceptance = Accept(places, competition.Choices().acceptance);
    // accepted is indexed like places, which was built from ranked in the same order.
    for (std::size_t i = 0; i < category.ranked.size(); ++i) category.ranked[i].accepted = category.acceptance.accepted[i];
    category.authors = Totals(competition, category.ranked, [](const Entry& e) -> const std::string& { return e.author; });
    category.clubs = Totals(competition, category.ranked, [](const Entry& e) -> const std::string& { return e.club; });
    // The maximum over every category, so all categories share one tie-break column count.
    for (const EntryStanding& s : category.ranked)
      standings.tieBreakColumns = std::max(standings.tieBreakColumns, s.tieBreaks.size());
    standings.categories.push_back(std::move(category));
  }
  // The overall list is ranked over the running order with the same rounds. Acceptance is decided
  // per category, so each overall standing copies it from its category standing.
  standings.overall = RankEntries(competition, competition.Order(), rounds);
  for (EntryStanding& s : standings.overall)
    if (const EntryStanding* own = standings.Of(s.entry)) s.accepted = own->accepted;
  return standings;
}

// A linear search over all categories that returns the first match. It returns null for an entry
// with no final result.
const EntryStanding* Standings::Of(EntryIndex entry) const {
  for (const CategoryStanding& category : categories)
    for (const EntryStanding& s : category.ranked)
      if (s.entry == entry) return &s;
  return nullptr;
}

const CategoryStanding* Standings::Category(const std::string& name) const {
  for (const CategoryStanding& category : categories)
    if (category.name == name) return &category;
  return nullptr;
}

// An unknown category gives an empty list.
std::vector<EntryIndex> TiedAcrossCutoff(const Standings& standings, const std::string& category, std::size_t place) {
  const CategoryStanding* standing = standings.Category(category);
  if (!standing) return {};
  std::vector<Ranked> places;
  for (const EntryStanding& s : standing->ranked) places.push_back(s.place);
  return TiedAcross(places, place);
}

ResultChoices AwardsByRank(const Standings& standings, ResultChoices choices,
                           std::vector<std::pair<std::string, std::size_t>>* tiedPlaces) {
  // First clears every ranked entry's award by giving it index awardNames.size(). Then each award
  // goes to the holder AwardPlaces names. A place with no single holder (kNoEntry), in a category
  // that ranks at least that many entries, is recorded as the category with its 1-based place when
  // tiedPlaces is given.
  for (const CategoryStanding& category : standings.categories) {
    for (const EntryStanding& s : category.ranked) choices.Give(s.entry, choices.awardNames.size());
    std::vector<Ranked> places;
    for (const EntryStanding& s : category.ranked) places.push_back(s.place);
    const std::vector<EntryIndex> holders = AwardPlaces(places, choices.awardNames.size());
    for (std::size_t award = 0; award < holders.size(); ++award) {
      if (holders[award] != kNoEntry) {
        choices.Give(holders[award], award);
      } else if (tiedPlaces && award < places.size()) {
        tiedPlaces->emplace_back(category.name, award + 1);
      }
    }
  }
  return choices;
}

}  // namespace jurex
