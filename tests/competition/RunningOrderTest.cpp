// The shuffled running order: every entry once, no author twice in a row wherever the numbers of
// entries allow it, and as few neighbours of one author as can be where they do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "competition/RunningOrder.h"

namespace jurex::test {
namespace {

std::vector<Entry> EntriesBy(const std::string& authors) {
  std::vector<Entry> entries;
  for (char author : authors) {
    Entry e;
    if (author != '.') e.author = std::string(1, author);  // '.': an entry without an author
    entries.push_back(e);
  }
  return entries;
}

// The fewest neighbours of one author any order can have: the largest author's entries need
// the others between them.
std::size_t Unavoidable(const std::string& authors) {
  std::map<char, std::size_t> count;
  for (char a : authors)
    if (a != '.') ++count[a];
  std::size_t largest = 0;
  for (const auto& [a, n] : count) largest = std::max(largest, n);
  const std::size_t others = authors.size() - largest;
  return largest > others + 1 ? largest - others - 1 : 0;
}

TEST(RunningOrder, ShufflesWithoutAnAuthorTwiceInARowWherePossible) {
  const char* const cases[] = {
      "AAABBBCCC", "AAAABBBB", "AAAABBB", "AAAAABBBB", "ABCDEFGH", "AAAAAAA", "AAAAAB", "AAAAABB.",
      "AAB", "A", "", "..A.AA", "AAAAAAAAAABBBBBBBBBCCCCCCCC", "AABBCCDDEEFFGGHHIIJJKKLLMMNNOOPPQQRRSSTTUUVVWW",
  };
  for (const char* authors : cases) {
    const std::vector<Entry> entries = EntriesBy(authors);
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(authors) + " seed " + std::to_string(seed));
      const RunningOrder order = ShuffledOrder(entries, seed);
      ASSERT_TRUE(IsOrderOf(order, entries.size()));
      EXPECT_EQ(SameAuthorNeighbours(entries, order), Unavoidable(authors));
    }
  }
}

TEST(RunningOrder, TheSameSeedGivesTheSameOrderAndOthersOtherOrders) {
  const std::vector<Entry> entries = EntriesBy("AAABBBCCCDDD");
  EXPECT_EQ(ShuffledOrder(entries, 5), ShuffledOrder(entries, 5));
  std::size_t different = 0;
  for (std::uint64_t seed = 6; seed < 16; ++seed) different += ShuffledOrder(entries, seed) != ShuffledOrder(entries, 5);
  EXPECT_GE(different, 9u);
}

TEST(RunningOrder, ListedOrderAndOrderChecks) {
  EXPECT_EQ(ListedOrder(3), (RunningOrder{0, 1, 2}));
  EXPECT_TRUE(IsOrderOf({2, 0, 1}, 3));
  EXPECT_FALSE(IsOrderOf({0, 0, 1}, 3));
  EXPECT_FALSE(IsOrderOf({0, 1}, 3));
  EXPECT_FALSE(IsOrderOf({0, 1, 3}, 3));
}

}  // namespace
}  // namespace jurex::test
