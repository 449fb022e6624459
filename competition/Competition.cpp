/*
 * Ties the run's votes to the entries of an open competition and keeps its running order, cursor,
 * tie-break rounds, corrections and award choices. m_rows holds one VotedRow per decided vote in
 * order, so a row's index matches its journal row; each row's target names the entry and round it
 * went to, or none. OnRunEvent appends and removes rows and moves the cursor, while the operator's
 * calls open the list, pick entries, run rounds, correct scores and set choices. Changes made
 * while open write a progress record through m_record, and each change here calls the OnChange
 * listeners, except a Restore that finds no entries record. Restore rebuilds the same state from
 * the journal's rows and its saved entries and progress records.
 */
#include "competition/Competition.h"

#include <algorithm>

#include "competition/ScoreCorrection.h"
#include "history/HistoryLines.h"

namespace jurex {

Competition::Competition(JudgingCore& core) : m_core(core) {}

void Competition::OnRunEvent(const RunEvent& event) {
  if (const auto* decided = std::get_if<VoteDecided>(&event)) {
    Decided(decided->vote);
  } else if (std::holds_alternative<VoteRevoked>(event)) {
    Revoked();
  } else if (std::holds_alternative<RunCleared>(event)) {
    // A new journal starts with the run that follows, and takes the competition in as it is now.
    m_rows.clear();
    // Rounds, corrections and awards go with the rows; the list, its order and m_open stay.
    ForgetResults();
    m_cursor = FirstEntry();
    Changed();
  }
}

void Competition::Decided(const DecidedVote& vote) {
  const JudgingSettings& settings = m_core.Settings();
  HistoryRow row = BuildHistoryRow(vote.picture, vote.result, vote.judges, vote.special, settings.numJudges,
                                   m_core.NumericMode(), settings.hideJudgesScores != 0);
  RowTarget target;
  target.special = vote.special;
  // A row gets an entry only while open, for a non-special vote with an entry left; otherwise it
  // is still kept, so row indices match the journal.
  if (m_open && !vote.special && m_cursor != kNoEntry) {
    target.entry = m_cursor;
    target.round = m_round;
  }
  m_rows.push_back({target, std::move(row.cells), std::move(row.line)});
  // While closed, no cursor move, record or listener call.
  if (!m_open) return;
  if (target.entry != kNoEntry) MoveOn(target);
  RecordProgress();
  Changed();
}

void Competition::MoveOn(const RowTarget& voted) {
  // A running-order vote moves to the next entry without a result; a round vote to the next entry
  // unvoted in that round, else the round ends (it stays in m_rounds) and the cursor restarts from
  // the first entry without a result.
  if (voted.round == 0) {
    m_cursor = NextWithoutResult(voted.entry);
    return;
  }
  m_cursor = NextInRound(voted.round, voted.entry);
  if (m_cursor != kNoEntry) return;
  // Every entry of the round has its vote in it: back to the running order.
  m_round = 0;
  m_cursor = NextWithoutResult(kNoEntry);
}

void Competition::Revoked() {
  if (m_rows.empty()) return;
  const RowTarget target = m_rows.back().target;
  m_rows.pop_back();
  // A correction of the vote taken back goes with it.
  const std::size_t gone = m_rows.size();
  m_corrections.erase(std::remove_if(m_corrections.begin(), m_corrections.end(),
                                     [gone](const Correction& c) { return c.row >= gone; }),
                      m_corrections.end());
  if (!m_open) return;
  // The cursor returns to the revoked vote's entry and round so it is voted again; a row without
  // an entry leaves the cursor alone.
  if (target.entry != kNoEntry) {
    m_cursor = target.entry;
    m_round = target.round;
  }
  RecordProgress();
  Changed();
}

bool Competition::Open(EntryList list, RunningOrder order) {
  // Refused with nothing changed: an empty list, an order IsOrderOf rejects for this size, or an
  // encoded record over kMaxEntriesRecord.
  if (list.entries.empty() || !IsOrderOf(order, list.entries.size())) return false;
  std::string entries = EncodeEntriesRecord(list, order);
  if (entries.size() > kMaxEntriesRecord) return false;
  m_list = std::move(list);
  m_order = std::move(order);
  IndexPlaces();
  m_open = true;
  m_cursor = FirstEntry();
  // The votes already cast belong to no entry of this list.
  for (VotedRow& row : m_rows) row.target = {kNoEntry, row.target.special, 0};
  ForgetResults();
  // Entries before progress; Restore treats a journal with only the first as just opened.
  if (m_record) m_record(JournalRecord::CompetitionEntries(std::move(entries)));
  RecordProgress();
  Changed();
  return true;
}

void Competition::ForgetResults() {
  m_round = 0;
  m_rounds.clear();
  m_corrections.clear();
  m_choices.awards.clear();
}

bool Competition::Shuffle(std::uint64_t seed) {
  // Only before any row is tied to an entry; the new order is journaled as a new entries record.
  if (!m_open || HasResults()) return false;
  m_order = ShuffledOrder(m_list.entries, seed);
  IndexPlaces();
  m_cursor = FirstEntry();
  if (m_record) m_record(JournalRecord::CompetitionEntries(EncodeEntriesRecord(m_list, m_order)));
  RecordProgress();
  Changed();
  return true;
}

void Competition::Pick(EntryIndex entry) {
  if (!m_open || entry >= m_list.entries.size()) return;
  if (m_round != 0) {
    const std::vector<EntryIndex>& inRound = m_rounds[m_round - 1].entries;
    // Picking outside the round leaves it, dropping it when it is the latest and unvoted.
    if (std::find(inRound.begin(), inRound.end(), entry) == inRound.end()) LeaveRound();
  }
  m_cursor = entry;
  RecordProgress();
  // Listeners see the new cursor before the vote is reset.
  Changed();
  // The judges vote on the picture they see: a numeric vote open or shown opens again for this entry.
  if (m_core.VotingActive() && m_core.NumericMode()) m_core.OnResetVote();
}

EntryIndex Competition::LastVoted() const {
  // kNoEntry when the latest non-special vote went to no entry, or there is none.
  for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
    if (!it->target.special) return it->target.entry;
  return kNoEntry;
}

EntryIndex Competition::NextWithoutResult(EntryIndex entry) const {
  if (!m_open) return kNoEntry;
  std::vector<bool> voted(m_list.entries.size(), false);
  for (const VotedRow& row : m_rows)
    if (row.target.entry != kNoEntry && row.target.round == 0) voted[row.target.entry] = true;
  // Example: order 2, 0, 1 and entry 0 at place 1 start at place 2 and give 1 unless it has a
  // result.
  const std::size_t from = entry == kNoEntry ? 0 : PlaceOf(entry) + 1;
  for (std::size_t place = from; place < m_order.size(); ++place)
    if (!voted[m_order[place]]) return m_order[place];
  return kNoEntry;
}

std::size_t Competition::PlaceOf(EntryIndex entry) const {
  // An unknown entry gets one past the last place, so it sorts after all others.
  return entry < m_placeOf.size() ? m_placeOf[entry] : m_order.size();
}

const VotedRow* Competition::ResultOf(EntryIndex entry) const { return RoundResultOf(entry, 0); }

const VotedRow* Competition::RoundResultOf(EntryIndex entry, std::size_t round) const {
  if (entry == kNoEntry) return nullptr;
  // Searching from the end, the latest vote for that entry in that round counts.
  for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
    if (it->target.entry == entry && it->target.round == round) return &*it;
  return nullptr;
}

std::optional<FinalResult> Competition::FinalResultOf(EntryIndex entry) const {
  const VotedRow* vote = ResultOf(entry);
  if (!vote) return std::nullopt;
  FinalResult result;
  result.row = static_cast<std::size_t>(vote - m_rows.data());
  // Cell 1 holds the score and cells from 2 the judges as shown.
  result.score = vote->cells.size() > 1 ? vote->cells[1] : std::string();
  result.keyed = KeyedJudges(*vote);
  // Applied in order, so the latest correction of this row gives the score and judges.
  for (const Correction& c : m_corrections) {
    if (c.row != result.row) continue;
    result.score = c.scoreAfter;
    result.keyed = c.judgesAfter;
    result.corrected = true;
  }
  if (result.corrected) {
    result.judges = Shown(result.keyed);
  } else if (vote->cells.size() > 2) {
    result.judges.assign(vote->cells.begin() + 2, vote->cells.end());
  }
  return result;
}

bool Competition::HasResults() const {
  return std::any_of(m_rows.begin(), m_rows.end(), [](const VotedRow& row) { return row.target.entry != kNoEntry; });
}

std::size_t Competition::StartRound(const std::string& category, std::size_t cutoff, std::vector<EntryIndex> entries) {
  if (!m_open) return 0;
  // Sorted into running order so duplicates sit together for unique; the first gets the cursor.
  std::sort(entries.begin(), entries.end(), [this](EntryIndex a, EntryIndex b) { return PlaceOf(a) < PlaceOf(b); });
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  // At least two distinct entries, each in the list with a running-order result; else 0 and
  // nothing changes.
  if (entries.size() < 2) return 0;
  for (EntryIndex entry : entries)
    if (entry >= m_list.entries.size() || !ResultOf(entry)) return 0;
  // A round started and never voted in was not held: this one takes its place.
  if (!m_rounds.empty() && !RoundHasVotes(m_rounds.size())) m_rounds.pop_back();
  m_rounds.push_back({category, cutoff, std::move(entries)});
  // Rounds are numbered from 1, as rows record them.
  m_round = m_rounds.size();
  m_cursor = m_rounds.back().entries.front();
  RecordProgress();
  Changed();
  // A vote open for another entry opens again for the round's first.
  if (m_core.VotingActive() && m_core.NumericMode() && m_core.Step() == VOTE_COLLECTING) m_core.OnResetVote();
  return m_round;
}

void Competition::EndRound() {
  if (m_round == 0) return;
  LeaveRound();
  m_cursor = NextWithoutResult(kNoEntry);
  RecordProgress();
  Changed();
  if (m_core.VotingActive() && m_core.NumericMode() && m_core.Step() == VOTE_COLLECTING) m_core.OnResetVote();
}

void Competition::LeaveRound() {
  // Only the latest round can go, and only without votes.
  if (m_round == m_rounds.size() && !RoundHasVotes(m_round)) m_rounds.pop_back();
  m_round = 0;
}

bool Competition::RoundHasVotes(std::size_t round) const {
  return std::any_of(m_rows.begin(), m_rows.end(), [round](const VotedRow& row) { return row.target.round == round; });
}

EntryIndex Competition::NextInRound(std::size_t round, EntryIndex entry) const {
  if (round == 0 || round > m_rounds.size()) return kNoEntry;
  const std::vector<EntryIndex>& entries = m_rounds[round - 1].entries;
  const auto at = std::find(entries.begin(), entries.end(), entry);
  // Starts after entry and wraps, or at the first when entry is not in the round.
  const std::size_t from = at == entries.end() ? 0 : static_cast<std::size_t>(at - entries.begin()) + 1;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const EntryIndex candidate = entries[(from + k) % entries.size()];
    if (!RoundResultOf(candidate, round)) return candidate;
  }
  return kNoEntry;
}

bool Competition::Correct(EntryIndex entry, const std::vector<std::string>& judges, std::string reason,
                          std::int64_t time) {
  const std::optional<FinalResult> now = FinalResultOf(entry);
  if (!now) return false;
  const std::optional<CorrectedScore> corrected = ScoreOfJudges(judges, m_core.Settings());
  // A set ScoreOfJudges rejects, or one changing neither score nor keyed judges, is refused.
  if (!corrected || (corrected->score == now->score && corrected->judges == now->keyed)) return false;
  Correction c;
  c.row = now->row;
  c.time = time;
  c.reason = std::move(reason);
  c.scoreBefore = now->score;
  // The before values are the result as it stands, possibly already corrected.
  c.judgesBefore = now->keyed;
  c.scoreAfter = corrected->score;
  c.judgesAfter = corrected->judges;
  m_corrections.push_back(std::move(c));
  RecordProgress();
  Changed();
  return true;
}

std::vector<std::string> Competition::KeyedJudges(const VotedRow& row) const {
  // Parsed without masking, so these are the real keys even when scores are hidden.
  std::vector<std::string> fields = ListCellsOfLine(row.line, false);
  if (fields.size() < 2) return {};
  fields.erase(fields.begin(), fields.begin() + 2);
  return fields;
}

std::vector<std::string> Competition::Shown(std::vector<std::string> judges) const {
  if (m_core.Settings().hideJudgesScores != 0)
    for (std::string& judge : judges) judge.assign(1, '*');  // not = "*": a false -Wrestrict of GCC 12
  return judges;
}

void Competition::SetChoices(ResultChoices choices) {
  const std::size_t entries = m_list.entries.size();
  // Awards naming an entry past the list or an award past awardNames are dropped before comparing.
  choices.awards.erase(std::remove_if(choices.awards.begin(), choices.awards.end(),
                                      [&](const auto& a) { return a.first >= entries || a.second >= choices.awardNames.size(); }),
                       choices.awards.end());
  if (choices == m_choices) return;
  m_choices = std::move(choices);
  RecordProgress();
  Changed();
}

void Competition::AddTo(JournalState& state) const {
  state.competitionEntries.clear();
  state.competitionProgress.clear();
  if (!m_open) return;
  state.competitionEntries = EncodeEntriesRecord(m_list, m_order);
  state.competitionProgress = EncodeProgressRecord(Progress());
}

Competition::Restored Competition::Restore(const JournalState& saved) {
  const bool hide = m_core.Settings().hideJudgesScores != 0;
  m_rows.clear();
  for (const JournalRow& row : saved.rows)
    m_rows.push_back({{kNoEntry, row.special, 0}, ListCellsOfLine(row.line, hide), row.line});
  m_open = false;
  ForgetResults();
  // No entries record: closed, no results, and no listener call.
  if (saved.competitionEntries.empty()) return Restored::kNone;

  std::optional<SavedEntries> entries = DecodeEntriesRecord(saved.competitionEntries);
  std::optional<CompetitionProgress> progress;
  if (entries && !saved.competitionProgress.empty()) {
    progress = DecodeProgressRecord(saved.competitionProgress, entries->list.entries.size());
  } else if (entries) {
    // Cut off between its two records: the entries were just opened, nothing went to them yet.
    progress.emplace();
    progress->cursor = entries->order.empty() ? kNoEntry : entries->order.front();
    progress->choices = m_choices;
  }
  // Undecodable records or an empty list leave it closed, its rows without entries.
  if (!entries || !progress || entries->list.entries.empty()) {
    Changed();
    return Restored::kDamaged;
  }
  m_list = std::move(entries->list);
  m_order = std::move(entries->order);
  IndexPlaces();
  m_open = true;
  m_cursor = progress->cursor;
  m_round = progress->round;
  m_rounds = std::move(progress->rounds);
  m_choices = std::move(progress->choices);

  const std::size_t known = std::min(progress->rows.size(), m_rows.size());
  for (std::size_t i = 0; i < known; ++i) {
    if (m_rows[i].target.special) continue;
    m_rows[i].target.entry = progress->rows[i].entry;
    // A row without an entry gets round 0.
    m_rows[i].target.round = progress->rows[i].entry == kNoEntry ? 0 : progress->rows[i].round;
  }
  // Votes that the journal holds but its last progress does not: each went to the cursor then.
  for (std::size_t i = known; i < m_rows.size(); ++i) {
    if (m_rows[i].target.special || m_cursor == kNoEntry) continue;
    m_rows[i].target = {m_cursor, false, m_round};
    // Moves the cursor on as Decided does, so the next extra row goes to the following entry.
    MoveOn(m_rows[i].target);
  }
  // Votes that the progress holds but the journal revoked since: the cursor went back to them.
  for (std::size_t i = progress->rows.size(); i > known; --i) {
    // From the last down, so the cursor ends at the earliest revoked vote. Example: progress 6
    // rows, journal 4: rows 5 then 4 apply, and row 4 wins.
    const RowTarget& revoked = progress->rows[i - 1];
    if (revoked.entry == kNoEntry) continue;
    m_cursor = revoked.entry;
    m_round = revoked.round;
  }
  // Corrections of votes revoked since went with them.
  for (Correction& c : progress->corrections)
    if (c.row < m_rows.size() && m_rows[c.row].target.entry != kNoEntry) m_corrections.push_back(std::move(c));
  Changed();
  return Restored::kRestored;
}

void Competition::RecordProgress() {
  if (!m_record || !m_open) return;
  m_record(JournalRecord::CompetitionProgress(EncodeProgressRecord(Progress())));
}

CompetitionProgress Competition::Progress() const {
  CompetitionProgress progress;
  progress.cursor = m_cursor;
  for (const VotedRow& row : m_rows) progress.rows.push_back(row.target);
  progress.round = m_round;
  progress.rounds = m_rounds;
  progress.corrections = m_corrections;
  progress.choices = m_choices;
  return progress;
}

void Competition::IndexPlaces() {
  // Inverts the order. Example: order 2, 0, 1 gives places 1, 2, 0.
  m_placeOf.assign(m_order.size(), 0);
  for (std::size_t place = 0; place < m_order.size(); ++place) m_placeOf[m_order[place]] = place;
}

void Competition::Changed() {
  for (const auto& changed : m_changed) changed();
}

}  // namespace jurex
