#include "competition/RunningOrder.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace jurex {

RunningOrder ListedOrder(std::size_t count) {
  RunningOrder order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = i;
  return order;
}

RunningOrder ShuffledOrder(const std::vector<Entry>& entries, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  // Each author's entries in a random order of their own; an entry without an author is a group of one.
  std::vector<std::vector<EntryIndex>> groups;
  std::map<std::string, std::size_t> groupOf;
  for (EntryIndex i = 0; i < entries.size(); ++i) {
    const std::string& author = entries[i].author;
    if (author.empty()) {
      groups.push_back({i});
      continue;
    }
    const auto [it, added] = groupOf.emplace(author, groups.size());
    if (added) groups.emplace_back();
    groups[it->second].push_back(i);
  }
  for (auto& group : groups) std::shuffle(group.begin(), group.end(), random);

  // Step by step, a group drawn at random among those that keep the rest arrangeable: with R entries
  // left after this one, every group may hold at most ceil(R/2) of them, and the group just drawn
  // (which cannot come next) at most floor(R/2). When no group keeps that, the largest other one
  // goes, which keeps the largest group as spread out as it can be.
  RunningOrder order;
  order.reserve(entries.size());
  std::size_t left = entries.size();
  std::size_t previous = groups.size();
  std::vector<std::size_t> candidates;
  while (left > 0) {
    const std::size_t rest = left - 1;
    // The two largest groups, to test each candidate in constant time.
    std::size_t first = groups.size();
    std::size_t second = groups.size();
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (groups[g].empty()) continue;
      if (first == groups.size() || groups[g].size() > groups[first].size()) {
        second = first;
        first = g;
      } else if (second == groups.size() || groups[g].size() > groups[second].size()) {
        second = g;
      }
    }
    candidates.clear();
    for (std::size_t g = 0; g < groups.size(); ++g) {
      if (groups[g].empty() || g == previous) continue;
      const std::size_t own = groups[g].size() - 1;
      const std::size_t otherLargest =
          g == first ? (second == groups.size() ? 0 : groups[second].size()) : groups[first].size();
      if (own <= rest / 2 && otherLargest <= (rest + 1) / 2) candidates.push_back(g);
    }
    std::size_t chosen = groups.size();
    if (!candidates.empty()) {
      chosen = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    } else {
      for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty() || (g == previous && groups.size() > 1 && left > groups[g].size())) continue;
        if (chosen == groups.size() || groups[g].size() > groups[chosen].size()) chosen = g;
      }
    }
    order.push_back(groups[chosen].back());
    groups[chosen].pop_back();
    previous = chosen;
    --left;
  }
  return order;
}

std::size_t SameAuthorNeighbours(const std::vector<Entry>& entries, const RunningOrder& order) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::string& a = entries[order[i - 1]].author;
    if (!a.empty() && a == entries[order[i]].author) ++count;
  }
  return count;
}

bool IsOrderOf(const RunningOrder& order, std::size_t count) {
  if (order.size() != count) return false;
  std::vector<bool> seen(count, false);
  for (EntryIndex i : order) {
    if (i >= count || seen[i]) return false;
    seen[i] = true;
  }
  return true;
}

}  // namespace jurex
