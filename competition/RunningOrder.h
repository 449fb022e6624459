#pragma once
// The order in which the entries are voted: as listed, or shuffled so that no author's entries
// follow each other wherever the authors' numbers of entries allow it. Free of Qt.
#include <cstdint>
#include <vector>

#include "competition/Entries.h"

namespace jurex {

using RunningOrder = std::vector<EntryIndex>;

// 0, 1, ..., count-1.
RunningOrder ListedOrder(std::size_t count);

// A random order drawn with seed in which no two neighbours share an author, wherever that is
// possible; where it is not (one author has more than half the entries), the entries of that author
// are kept as far apart as they can be. Entries without an author have no neighbour rule.
RunningOrder ShuffledOrder(const std::vector<Entry>& entries, std::uint64_t seed);

// How many neighbours share an author (0 for a good shuffle).
std::size_t SameAuthorNeighbours(const std::vector<Entry>& entries, const RunningOrder& order);

// True when order holds every index below count exactly once.
bool IsOrderOf(const RunningOrder& order, std::size_t count);

}  // namespace jurex
