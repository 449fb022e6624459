#include "competition/Competition.h"

#include <algorithm>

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
  if (m_open && !vote.special) target.entry = m_cursor;
  m_rows.push_back({target, std::move(row.cells)});
  if (!m_open) return;
  if (target.entry != kNoEntry) m_cursor = NextWithoutResult(target.entry);
  RecordProgress();
  Changed();
}

void Competition::Revoked() {
  if (m_rows.empty()) return;
  const RowTarget target = m_rows.back().target;
  m_rows.pop_back();
  if (!m_open) return;
  if (target.entry != kNoEntry) m_cursor = target.entry;
  RecordProgress();
  Changed();
}

bool Competition::Open(EntryList list, RunningOrder order) {
  if (list.entries.empty() || !IsOrderOf(order, list.entries.size())) return false;
  std::string entries = EncodeEntriesRecord(list, order);
  if (entries.size() > kMaxEntriesRecord) return false;
  m_list = std::move(list);
  m_order = std::move(order);
  IndexPlaces();
  m_open = true;
  m_cursor = FirstEntry();
  // The votes already cast belong to no entry of this list.
  for (VotedRow& row : m_rows) row.target.entry = kNoEntry;
  if (m_record) m_record(JournalRecord::CompetitionEntries(std::move(entries)));
  RecordProgress();
  Changed();
  return true;
}

bool Competition::Shuffle(std::uint64_t seed) {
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
  m_cursor = entry;
  RecordProgress();
  Changed();
  // The judges vote on the picture they see: a numeric vote open or shown opens again for this entry.
  if (m_core.VotingActive() && m_core.NumericMode()) m_core.OnResetVote();
}

EntryIndex Competition::LastVoted() const {
  for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
    if (!it->target.special) return it->target.entry;
  return kNoEntry;
}

EntryIndex Competition::NextWithoutResult(EntryIndex entry) const {
  if (!m_open) return kNoEntry;
  std::vector<bool> voted(m_list.entries.size(), false);
  for (const VotedRow& row : m_rows)
    if (row.target.entry != kNoEntry) voted[row.target.entry] = true;
  const std::size_t from = entry == kNoEntry ? m_order.size() : PlaceOf(entry) + 1;
  for (std::size_t place = from; place < m_order.size(); ++place)
    if (!voted[m_order[place]]) return m_order[place];
  return kNoEntry;
}

std::size_t Competition::PlaceOf(EntryIndex entry) const {
  return entry < m_placeOf.size() ? m_placeOf[entry] : m_order.size();
}

const VotedRow* Competition::ResultOf(EntryIndex entry) const {
  for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
    if (it->target.entry == entry && entry != kNoEntry) return &*it;
  return nullptr;
}

bool Competition::HasResults() const {
  return std::any_of(m_rows.begin(), m_rows.end(), [](const VotedRow& row) { return row.target.entry != kNoEntry; });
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
  for (const JournalRow& row : saved.rows) m_rows.push_back({{kNoEntry, row.special}, ListCellsOfLine(row.line, hide)});
  m_open = false;
  if (saved.competitionEntries.empty()) return Restored::kNone;

  std::optional<SavedEntries> entries = DecodeEntriesRecord(saved.competitionEntries);
  std::optional<CompetitionProgress> progress;
  if (entries && !saved.competitionProgress.empty()) {
    progress = DecodeProgressRecord(saved.competitionProgress, entries->list.entries.size());
  } else if (entries) {
    // Cut off between its two records: the entries were just opened, nothing went to them yet.
    progress = CompetitionProgress{entries->order.empty() ? kNoEntry : entries->order.front(), {}};
  }
  if (!entries || !progress || entries->list.entries.empty()) {
    Changed();
    return Restored::kDamaged;
  }
  m_list = std::move(entries->list);
  m_order = std::move(entries->order);
  IndexPlaces();
  m_open = true;
  m_cursor = progress->cursor;

  const std::size_t known = std::min(progress->rows.size(), m_rows.size());
  for (std::size_t i = 0; i < known; ++i)
    if (!m_rows[i].target.special) m_rows[i].target.entry = progress->rows[i].entry;
  // Votes that the journal holds but its last progress does not: each went to the cursor then.
  for (std::size_t i = known; i < m_rows.size(); ++i) {
    if (m_rows[i].target.special || m_cursor == kNoEntry) continue;
    m_rows[i].target.entry = m_cursor;
    m_cursor = NextWithoutResult(m_cursor);
  }
  // Votes that the progress holds but the journal revoked since: the cursor went back to them.
  for (std::size_t i = progress->rows.size(); i > known; --i)
    if (progress->rows[i - 1].entry != kNoEntry) m_cursor = progress->rows[i - 1].entry;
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
  return progress;
}

void Competition::IndexPlaces() {
  m_placeOf.assign(m_order.size(), 0);
  for (std::size_t place = 0; place < m_order.size(); ++place) m_placeOf[m_order[place]] = place;
}

void Competition::Changed() {
  for (const auto& changed : m_changed) changed();
}

}  // namespace jurex
