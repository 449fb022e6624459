// The rules of a ranking as tables of cases: shared ranks and the ranks that skip after them,
// tie-break rounds ordering a tied group (only a round that holds the whole group with a score for
// each), the groups tied across a cut-off, awards by place, and acceptances by threshold and by a
// target rate that is never passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/Ranking.h"

namespace jurex {
namespace {

// Entries are named A, B, C, ... by their index; items are given in that order.
std::vector<RankItem> Items(const std::vector<double>& scores) {
  // Entry i gets scores[i], so the entry names follow the positions of the scores given.
  std::vector<RankItem> items;
  for (std::size_t i = 0; i < scores.size(); ++i) items.push_back({i, scores[i]});
  return items;
}

// Entry 0 becomes "A", entry 1 "B", and so on.
std::string Name(EntryIndex entry) { return std::string(1, static_cast<char>('A' + entry)); }

// "A:1 B:=2 C:=2 D:4", in the ranking's order.
std::string Describe(const std::vector<Ranked>& ranked) {
  std::string text;
  for (const Ranked& r : ranked) text += (text.empty() ? "" : " ") + Name(r.entry) + ":" + RankText(r);
  return text;
}

std::string Names(const std::vector<EntryIndex>& entries) {
  std::string text;
  // An empty award place, kNoEntry, is printed as "-", so "AB--" means nobody holds places 3 and
  // 4.
  for (EntryIndex e : entries) text += e == kNoEntry ? std::string("-") : Name(e);
  return text;
}

// A round over the named entries with their scores ('-' for one not voted in it yet).
TieBreak Round(const std::string& entries, const std::vector<double>& scores, const std::string& voted = "") {
  TieBreak round;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entry letters are turned back into indices, so "BCD" means entries 1, 2 and 3.
    round.entries.push_back(static_cast<EntryIndex>(entries[i] - 'A'));
    if (!voted.empty() && voted[i] == '-') {
      // A default-constructed score stands for an entry not yet voted in this round; the voted
      // string "x-" leaves the second entry without a score.
      round.scores.emplace_back();
    } else {
      round.scores.emplace_back(scores[i]);
    }
  }
  return round;
}

TEST(Ranking, SharedRanksAndTieBreakRounds) {
  const struct {
    const char* name;
    std::vector<double> scores;
    std::vector<TieBreak> rounds;
    const char* expected;
  } cases[] = {
      {"nothing to rank", {}, {}, ""},
      {"one entry", {7.0}, {}, "A:1"},
      {"all different, given in any order", {6.0, 9.0, 7.5}, {}, "B:1 C:2 A:3"},
      {"a tie shares the rank and the next skips", {8.0, 7.3, 7.3, 7.3, 6.0}, {}, "A:1 B:=2 C:=2 D:=2 E:5"},
      {"a tie at the top", {9.0, 9.0, 8.0}, {}, "A:=1 B:=1 C:3"},
      {"all tied", {5.0, 5.0, 5.0}, {}, "A:=1 B:=1 C:=1"},
      {"two separate ties", {8.0, 8.0, 7.0, 6.0, 6.0}, {}, "A:=1 B:=1 C:3 D:=4 E:=4"},
      {"tied entries keep the order given", {7.0, 8.0, 7.0, 8.0}, {}, "B:=1 D:=1 A:=3 C:=3"},
      {"a tenth apart is no tie", {7.3, 7.4}, {}, "B:1 A:2"},
      {"a round orders the tied group", {8.0, 7.3, 7.3, 7.3, 6.0}, {Round("BCD", {6, 9, 7})},
       "A:1 C:2 D:3 B:4 E:5"},
      {"equal scores in the round stay tied", {8.0, 7.3, 7.3, 7.3}, {Round("BCD", {8, 6, 8})}, "A:1 B:=2 D:=2 C:4"},
      {"a second round decides what the first left tied", {8.0, 7.3, 7.3, 7.3},
       {Round("BCD", {8, 6, 8}), Round("BD", {5, 7})}, "A:1 D:2 B:3 C:4"},
      {"a round does not reach outside its group", {9.0, 7.0, 7.0, 5.0}, {Round("BC", {4, 10})}, "A:1 C:2 B:3 D:4"},
      {"a round missing one of the group decides nothing", {8.0, 7.3, 7.3, 7.3}, {Round("BC", {9, 6})},
       "A:1 B:=2 C:=2 D:=2"},
      {"nor does a round not voted through", {8.0, 7.3, 7.3}, {Round("BC", {9, 0}, "x-")}, "A:1 B:=2 C:=2"},
      {"a round of entries no longer tied orders what is left of the group", {8.0, 7.3, 7.3, 7.5},
       {Round("BCD", {5, 9, 7})}, "A:1 D:2 C:3 B:4"},
      {"a round of another group is no help", {8.0, 8.0, 6.0, 6.0}, {Round("CD", {3, 9})}, "A:=1 B:=1 D:3 C:4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is compared as text such as "A:1 B:=2", so the order, the shared ranks and the
    // skipped ranks are all checked at once.
    EXPECT_EQ(Describe(Rank(Items(c.scores), c.rounds)), c.expected);
  }
}

TEST(Ranking, TheGroupTiedAcrossACutOffAndTheAwardPlaces) {
  const struct {
    const char* name;
    std::vector<double> scores;
    std::size_t place;
    const char* tied;    // across the cut-off after place
    const char* awards;  // the holders of places 1..4 ('-': none)
  } cases[] = {
      {"no tie at all", {9, 8, 7, 6, 5}, 3, "", "ABCD"},
      {"a tie across the third place", {9, 8, 7.3, 7.3, 7.3, 5}, 3, "CDE", "AB--"},
      {"a tie that ends at the cut-off is not across it", {9, 8, 8, 6}, 3, "", "A--D"},
      {"a tie that starts after it is not either", {9, 8, 7, 6, 6}, 3, "", "ABC-"},
      {"a tie at the top, cut after the first", {9, 9, 8}, 1, "AB", "--C-"},
      {"the cut-off past the last entry", {9, 8}, 3, "", "AB--"},
      {"no cut-off at place 0", {9, 9}, 0, "", "----"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Ranked> ranked = Rank(Items(c.scores), {});
    EXPECT_EQ(Names(TiedAcross(ranked, c.place)), c.tied);
    EXPECT_EQ(Names(AwardPlaces(ranked, 4)), c.awards);
  }
}

TEST(Ranking, AcceptancesByThresholdAndByARateNeverPassed) {
  using Kind = AcceptanceRule::Kind;
  const struct {
    const char* name;
    std::vector<double> scores;
    AcceptanceRule rule;
    const char* accepted;  // the accepted entries, in rank order
    std::optional<double> threshold;
    unsigned rate;
    std::size_t line;
    const char* tiedAtLine;
  } cases[] = {
      {"no rule accepts nothing", {9, 8}, {Kind::kNone, 30, 0}, "", std::nullopt, 0, 0, ""},
      {"a threshold takes every score at least it", {9, 7.3, 7.3, 7.2, 5}, {Kind::kThreshold, 0, 7.3}, "ABC", 7.3, 60, 0,
       ""},
      {"a threshold above every score", {6, 5}, {Kind::kThreshold, 0, 9.5}, "", 9.5, 0, 0, ""},
      {"30 % of ten is three", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {Kind::kRate, 30, 0}, "ABC", 8.0, 30, 3, ""},
      {"30 % of twelve rounds down to three", {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {Kind::kRate, 30, 0}, "ABC", 10.0,
       25, 3, ""},
      {"a tie across the line is left out whole", {9, 8, 7, 7, 6, 5, 4, 3, 2, 1}, {Kind::kRate, 30, 0}, "AB", 8.0, 20, 3,
       "CD"},
      {"a tie that ends at the line is in", {9, 8, 8, 6, 5, 4, 3, 2, 1, 0.5}, {Kind::kRate, 30, 0}, "ABC", 8.0, 30, 3,
       ""},
      {"a tie at the top across the line accepts nobody", {9, 9, 8}, {Kind::kRate, 34, 0}, "", std::nullopt, 0, 1, "AB"},
      {"a rate too small for one entry", {9, 8}, {Kind::kRate, 30, 0}, "", std::nullopt, 0, 0, ""},
      {"100 % takes all", {9, 9, 8}, {Kind::kRate, 100, 0}, "ABC", 8.0, 100, 3, ""},
      {"nothing ranked", {}, {Kind::kRate, 30, 0}, "", std::nullopt, 0, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Ranked> ranked = Rank(Items(c.scores), {});
    const Acceptance a = Accept(ranked, c.rule);
    // Acceptance marks each ranked position with a flag, in rank order, and these flags are turned
    // back into entry names here.
    ASSERT_EQ(a.accepted.size(), ranked.size());
    std::vector<EntryIndex> accepted;
    for (std::size_t i = 0; i < ranked.size(); ++i)
      if (a.accepted[i]) accepted.push_back(ranked[i].entry);
    EXPECT_EQ(Names(accepted), c.accepted);
    EXPECT_EQ(a.count, accepted.size());
    EXPECT_EQ(a.ranked, c.scores.size());
    EXPECT_EQ(a.threshold, c.threshold);
    EXPECT_EQ(a.RatePercent(), c.rate);
    EXPECT_EQ(a.line, c.line);
    EXPECT_EQ(Names(a.tiedAtLine), c.tiedAtLine);
  }
}

TEST(Ranking, ATieBreakRoundAtTheAcceptanceLineLetsTheRateBeMet) {
  const std::vector<RankItem> items = Items({9, 8, 7, 7, 6, 5, 4, 3, 2, 1});
  const AcceptanceRule rate{AcceptanceRule::Kind::kRate, 30, 0};
  // Without a round, C and D are tied across the line of 3, so only 2 are accepted.
  EXPECT_EQ(Accept(Rank(items, {}), rate).count, 2u);
  const Acceptance decided = Accept(Rank(items, {Round("CD", {6, 8})}), rate);
  EXPECT_EQ(decided.count, 3u);
  EXPECT_TRUE(decided.tiedAtLine.empty());
  // The round puts D third, so the line falls cleanly after D; the threshold is D's ranking score
  // of 7.0, not its score in the round.
  EXPECT_EQ(decided.threshold, 7.0);
}

}  // namespace
}  // namespace jurex
