#pragma once
// The competition as the vote journal keeps it, in two records of its own: the entries with the
// list's path, its digest and the running order (written when the entries are opened or shuffled),
// and the progress (written at every change): the cursor, which entry and round each vote of the
// history went to, the tie-break rounds, the corrections, and the operator's choices for the results
// (awards, acceptances, the report's name and judges). Free of Qt.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "competition/Decisions.h"
#include "competition/Entries.h"
#include "competition/RunningOrder.h"

namespace jurex {

// What one vote of the history went to: an entry, none (a numeric vote past the last entry, or
// one cast before the entries were opened) or a special vote.
struct RowTarget {
  EntryIndex entry = kNoEntry;
  bool special = false;
  std::size_t round = 0;  // the tie-break round (1..) the vote belongs to; 0: the entry's first vote
  friend bool operator==(const RowTarget&, const RowTarget&) = default;
};

struct CompetitionProgress {
  EntryIndex cursor = kNoEntry;
  std::vector<RowTarget> rows;  // one per row of the history, in order
  std::size_t round = 0;        // the tie-break round being voted (1..), 0: none
  std::vector<TieBreakRound> rounds{};
  std::vector<Correction> corrections{};  // in the order made
  ResultChoices choices = DefaultResultChoices();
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
// one of the entries, an index past the last entry, a vote of a round that is not there, a
// correction of a vote that is not there, an award that has no name). A progress record written
// before rounds and results were kept reads with none of them and the default choices.
std::optional<SavedEntries> DecodeEntriesRecord(const std::string& bytes);
std::optional<CompetitionProgress> DecodeProgressRecord(const std::string& bytes, std::size_t entries);

}  // namespace jurex
