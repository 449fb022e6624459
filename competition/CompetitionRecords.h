#pragma once
// The competition as the vote journal keeps it, in two records of its own: the entries with the
// list's path, its digest and the running order (written when the entries are opened or shuffled),
// and the progress, the cursor and which entry each vote of the history went to (written at every
// change). Free of Qt.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "competition/Entries.h"
#include "competition/RunningOrder.h"

namespace jurex {

// What one vote of the history went to: an entry, none (a numeric vote past the last entry, or
// one cast before the entries were opened) or a special vote.
struct RowTarget {
  EntryIndex entry = kNoEntry;
  bool special = false;
  friend bool operator==(const RowTarget&, const RowTarget&) = default;
};

struct CompetitionProgress {
  EntryIndex cursor = kNoEntry;
  std::vector<RowTarget> rows;  // one per row of the history, in order
  friend bool operator==(const CompetitionProgress&, const CompetitionProgress&) = default;
};

// The largest entries record the journal takes; a list that needs more is not opened.
constexpr std::size_t kMaxEntriesRecord = 512 * 1024;

std::string EncodeEntriesRecord(const EntryList& list, const RunningOrder& order);
std::string EncodeProgressRecord(const CompetitionProgress& progress);

struct SavedEntries {
  EntryList list;
  RunningOrder order;
};
// Empty when the bytes are not a record of this kind, or do not fit together (an order that is not
// one of the entries, an index past the last entry).
std::optional<SavedEntries> DecodeEntriesRecord(const std::string& bytes);
std::optional<CompetitionProgress> DecodeProgressRecord(const std::string& bytes, std::size_t entries);

}  // namespace jurex
