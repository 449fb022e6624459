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
// An entry's result is the last vote of the history that went to it.
//
// Once the entries have their scores, the results of the evening are decided here too:
//   - a tie-break round votes again the entries tied across a cut-off: while it runs, the cursor
//     goes through the round's entries only, and their votes are the round's (the first scores
//     stay); when each has a vote in the round the cursor goes back to the running order;
//   - a correction changes the score of an entry's result (the vote stays in the history as cast):
//     the entry's final result is its result with its corrections;
//   - the operator's choices: the awards and who has them, the acceptance rule, the report's name and
//     judges.
// The journal keeps the entries and all of this (RunJournal's companion), so a run taken up after a
// kill goes on exactly where it was. Free of Qt.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/CompetitionRecords.h"
#include "competition/Decisions.h"
#include "competition/Entries.h"
#include "competition/RunningOrder.h"
#include "core/JudgingCore.h"
#include "core/RunEvents.h"
#include "history/JournalFormat.h"

namespace jurex {

// One vote of the history as the competition sees it: the entry (and round) it went to, the texts
// the history list shows for it (picture, score, one per judge in use), and its history file line.
struct VotedRow {
  RowTarget target;
  std::vector<std::string> cells;
  std::string line;
};

// An entry's result as the results show it: the vote, and its score and judges' scores after any
// corrections.
struct FinalResult {
  std::size_t row = 0;  // the vote in Rows()
  std::string score;
  std::vector<std::string> judges;  // as the history list shows them ("*" when it hides them)
  std::vector<std::string> keyed;   // as the judges keyed them, whether hidden or not
  bool corrected = false;
};

class Competition : public IRunListener {
 public:
  explicit Competition(JudgingCore& core);

  void OnRunEvent(const RunEvent& event) override;

  // --- the entries ---
  // Opens a list in this order (the cursor at its first entry); the votes already in the history go
  // to no entry, and the rounds, corrections and awards of entries opened before go. Recorded in
  // the journal. False, and nothing changes, for a list with no entries or one too large for the
  // journal.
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
  // open or shown, that entry's vote opens at once (the core's reset). During a tie-break round an
  // entry of the round is voted in the round; any other entry ends the round. Recorded in the
  // journal.
  void Pick(EntryIndex entry);
  // The entry that the last numeric vote of the history went to (kNoEntry: none, or no such vote).
  EntryIndex LastVoted() const;
  // The entry after `entry` in the running order that has no result; kNoEntry when none follows.
  // From kNoEntry: the first entry without a result.
  EntryIndex NextWithoutResult(EntryIndex entry) const;
  // The place of an entry in the running order (0-based).
  std::size_t PlaceOf(EntryIndex entry) const;

  // --- the results ---
  // The vote that is an entry's result (its last vote outside the tie-break rounds), or null.
  const VotedRow* ResultOf(EntryIndex entry) const;
  // The entry's result with its corrections, or none without a result.
  std::optional<FinalResult> FinalResultOf(EntryIndex entry) const;
  bool HasResults() const;
  // Every vote of the history, in order.
  const std::vector<VotedRow>& Rows() const { return m_rows; }

  // --- tie-break rounds ---
  // Starts a round (numbered from 1) over these entries, each of which must have a result, at least
  // two: the cursor goes to the first of them in the running order, and a vote open for another
  // entry opens again for it. A round started before and never voted in gives way to it. Returns
  // the round's number, 0 when it cannot start. Recorded in the journal.
  std::size_t StartRound(const std::string& category, std::size_t cutoff, std::vector<EntryIndex> entries);
  // Ends the round being voted before each of its entries has a vote in it; the cursor goes back
  // to the running order. A round without a vote goes.
  void EndRound();
  // The round being voted (1..), 0 for none.
  std::size_t ActiveRound() const { return m_round; }
  const std::vector<TieBreakRound>& Rounds() const { return m_rounds; }
  // The entry's vote in a round, or null.
  const VotedRow* RoundResultOf(EntryIndex entry, std::size_t round) const;

  // --- corrections ---
  // Corrects the score of an entry's result: the judges' scores as they should have been keyed, one
  // per judge in use; the score is worked out by the rules of the run. time: seconds since 1970.
  // False, and nothing changes, without a result, for scores the judges could not have cast, or
  // when the score and the judges' scores would stay as they are.
  bool Correct(EntryIndex entry, const std::vector<std::string>& judges, std::string reason, std::int64_t time);
  // Every correction, in the order made (those of votes revoked since are gone).
  const std::vector<Correction>& Corrections() const { return m_corrections; }

  // --- the operator's choices ---
  const ResultChoices& Choices() const { return m_choices; }
  // Replaces them (awards given to entries that are not there are left out). Recorded in the
  // journal.
  void SetChoices(ResultChoices choices);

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
  // Called after every change of the entries, the cursor, the results or the choices.
  void OnChange(std::function<void()> changed) { m_changed.push_back(std::move(changed)); }

 private:
  void Decided(const DecidedVote& vote);
  void Revoked();
  // The cursor after a vote that went to `voted`: the next entry without a result in the running
  // order, or in a round the next of its entries without a vote in it (from its first again), and
  // back to the running order once there is none.
  void MoveOn(const RowTarget& voted);
  // The entry of the round after `entry` (from its first again) without a vote in the round.
  EntryIndex NextInRound(std::size_t round, EntryIndex entry) const;
  bool RoundHasVotes(std::size_t round) const;
  // Leaves the round being voted; it goes when nobody voted in it.
  void LeaveRound();
  // The judges' scores as keyed of a vote of the history (its file line's fields).
  std::vector<std::string> KeyedJudges(const VotedRow& row) const;
  // A judge's score as the history list shows it.
  std::vector<std::string> Shown(std::vector<std::string> judges) const;
  void RecordProgress();
  CompetitionProgress Progress() const;
  // m_placeOf for m_order.
  void IndexPlaces();
  void Changed();
  EntryIndex FirstEntry() const { return m_order.empty() ? kNoEntry : m_order.front(); }
  // A list opened or the run restarted: no rounds, corrections or awards any more.
  void ForgetResults();

  JudgingCore& m_core;
  bool m_open = false;
  EntryList m_list;
  RunningOrder m_order;
  std::vector<std::size_t> m_placeOf;  // entry → its place in m_order
  EntryIndex m_cursor = kNoEntry;
  std::size_t m_round = 0;
  std::vector<VotedRow> m_rows;
  std::vector<TieBreakRound> m_rounds;
  std::vector<Correction> m_corrections;
  ResultChoices m_choices = DefaultResultChoices();
  std::function<void(JournalRecord)> m_record;
  std::vector<std::function<void()>> m_changed;
};

}  // namespace jurex
