#pragma once
// A competition evening: the entries, their running order, and the cursor that locks each score to
// its entry. The competition follows the run through the core's run events and changes the run only
// through the core's commands; the history keeps every vote as cast, and the competition keeps which
// entry each vote of the history went to:
//   - a decided numeric vote goes to the entry at the cursor, and the cursor moves on to the next
//     entry in the running order without a result (past the last: no entry);
//   - a reset, a voided vote and a switch to special votes and back leave the cursor where it is
//     (special votes go to no entry);
//   - a revoke takes the last vote back: the cursor goes back to its entry, whose result is again
//     the one it had before that vote;
//   - Restart Voting clears every result and starts the entries again from the first;
//   - the operator may pick any entry to vote next; voting one again replaces its result.
// An entry's result is the last vote of the history that went to it. The journal keeps the entries
// and the progress (RunJournal's companion), so a run taken up after a kill goes on exactly where
// it was. Free of Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/CompetitionRecords.h"
#include "competition/Entries.h"
#include "competition/RunningOrder.h"
#include "core/JudgingCore.h"
#include "core/RunEvents.h"
#include "history/JournalFormat.h"

namespace jurex {

// One vote of the history as the competition sees it: the entry it went to, and the texts the
// history list shows for it (picture, score, one per judge in use).
struct VotedRow {
  RowTarget target;
  std::vector<std::string> cells;
};

class Competition : public IRunListener {
 public:
  explicit Competition(JudgingCore& core);

  void OnRunEvent(const RunEvent& event) override;

  // --- the entries ---
  // Opens a list in this order (the cursor at its first entry); the votes already in the history go
  // to no entry. Recorded in the journal. False, and nothing changes, for a list with no entries or
  // one too large for the journal.
  bool Open(EntryList list, RunningOrder order);
  bool IsOpen() const { return m_open; }
  const EntryList& List() const { return m_list; }
  const RunningOrder& Order() const { return m_order; }
  // Shuffles the running order (no author twice in a row where possible) and puts the cursor at its
  // first entry. Only before any entry has a result: false otherwise.
  bool Shuffle(std::uint64_t seed);

  // --- the cursor ---
  // The entry being voted, or to be voted next; kNoEntry past the last entry.
  EntryIndex Cursor() const { return m_cursor; }
  // Puts the cursor on an entry (to vote it again, or to skip a withdrawn one). With a numeric vote
  // open or shown, that entry's vote opens at once (the core's reset). Recorded in the journal.
  void Pick(EntryIndex entry);
  // The entry that the last numeric vote of the history went to (kNoEntry: none, or no such vote).
  EntryIndex LastVoted() const;
  // The entry after `entry` in the running order that has no result; kNoEntry when none follows.
  EntryIndex NextWithoutResult(EntryIndex entry) const;
  // The place of an entry in the running order (0-based).
  std::size_t PlaceOf(EntryIndex entry) const;

  // --- the results ---
  // The vote that is an entry's result, or null.
  const VotedRow* ResultOf(EntryIndex entry) const;
  bool HasResults() const;
  // Every vote of the history, in order.
  const std::vector<VotedRow>& Rows() const { return m_rows; }

  // --- the journal ---
  // Where changes are recorded (RunJournal::Record); none: nothing is recorded.
  void SetRecorder(std::function<void(JournalRecord)> record) { m_record = std::move(record); }
  // Puts the competition into a journal being started (RunJournal's companion).
  void AddTo(JournalState& state) const;
  enum class Restored { kNone, kRestored, kDamaged };
  // Takes the competition up from a restored run, after the history took its rows up with the
  // options now in force. Changes that the journal missed at a kill (a vote or a revoke written, its
  // progress not) are made again as the run made them. kDamaged: the journal's competition cannot
  // be read; the votes go to no entry and no competition is open.
  Restored Restore(const JournalState& saved);

  // --- views ---
  // Called after every change of the entries, the cursor or the results.
  void OnChange(std::function<void()> changed) { m_changed.push_back(std::move(changed)); }

 private:
  void Decided(const DecidedVote& vote);
  void Revoked();
  void RecordProgress();
  CompetitionProgress Progress() const;
  // m_placeOf for m_order.
  void IndexPlaces();
  void Changed();
  EntryIndex FirstEntry() const { return m_order.empty() ? kNoEntry : m_order.front(); }

  JudgingCore& m_core;
  bool m_open = false;
  EntryList m_list;
  RunningOrder m_order;
  std::vector<std::size_t> m_placeOf;  // entry → its place in m_order
  EntryIndex m_cursor = kNoEntry;
  std::vector<VotedRow> m_rows;
  std::function<void(JournalRecord)> m_record;
  std::vector<std::function<void()>> m_changed;
};

}  // namespace jurex
