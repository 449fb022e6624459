#include "history/VoteJournal.h"

#include <chrono>
#include <utility>

namespace jurex {

VoteJournal::VoteJournal(IJournalStorage& storage, std::function<std::int64_t()> clock)
    : m_storage(storage), m_clock(std::move(clock)) {}

bool VoteJournal::Start(const JournalState& state) {
  m_state = state;
  return Rewrite();
}

bool VoteJournal::Record(JournalRecord record) {
  if (!m_state) return true;
  record.time = m_clock();
  // The state follows every change, written or not, so that a later rewrite is complete. A change
  // that does not fit the journal's run is not appended, which would make the file unreadable:
  // the journal is written whole instead.
  if (!ApplyJournalRecord(*m_state, record)) return Rewrite();
  if (m_fileMatches && m_storage.Append(EncodeJournalRecord(record))) return true;
  return Rewrite();
}

void VoteJournal::Remove() {
  m_state.reset();
  m_fileMatches = false;
  m_storage.Remove();
}

bool VoteJournal::Rewrite() {
  m_fileMatches = m_storage.Replace(EncodeJournal(*m_state, m_clock()));
  // A journal that misses changes would restore a history that never was: better none at all.
  if (!m_fileMatches) m_storage.Remove();
  return m_fileMatches;
}

std::int64_t SystemClockSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace jurex
