#pragma once
// The vote journal of a running judging run: JudgingHistory tells it each change of the history (and
// of what a restore needs), and it writes them to its storage at once, one record per change, each
// on the disk before the call returns. It keeps the run's state beside the file, so that when an
// append fails it can write the whole journal again (and, failing that, remove the outdated file
// rather than leave one that a restore would take for the truth). Free of Qt and the OS: the storage
// is an interface, the clock a function.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "history/JournalFormat.h"

namespace jurex {

// Where the journal's bytes go. Each call returns only once the bytes are on the disk.
class IJournalStorage {
 public:
  virtual ~IJournalStorage() = default;
  // Replaces the whole journal with these bytes (the old content stays until the new is complete).
  virtual bool Replace(std::string_view bytes) = 0;
  // Appends to the existing journal; false when there is none or the bytes could not all be written
  // (the journal is then left as it was).
  virtual bool Append(std::string_view bytes) = 0;
  // Removes the journal; true when there is none afterwards.
  virtual bool Remove() = 0;
  // Where the journal lives, for messages.
  virtual std::string Location() const = 0;
};

class VoteJournal {
 public:
  // clock: seconds since 1970 (UTC), stamped on each record.
  VoteJournal(IJournalStorage& storage, std::function<std::int64_t()> clock);

  // Starts the journal afresh with this state. False when it could not be written.
  bool Start(const JournalState& state);
  // Records one change. Without a started journal nothing is written (true). False when it could
  // not be written.
  bool Record(JournalRecord record);
  // The run ended, or starts afresh: the journal goes.
  void Remove();

  bool Started() const { return m_state.has_value(); }
  std::string Location() const { return m_storage.Location(); }
  // The run as the journal holds it (empty when none is started).
  const std::optional<JournalState>& State() const { return m_state; }

 private:
  bool Rewrite();

  IJournalStorage& m_storage;
  std::function<std::int64_t()> m_clock;
  std::optional<JournalState> m_state;
  bool m_fileMatches = false;  // the file holds m_state, so records can be appended to it
};

// Seconds since 1970 (UTC) by the system clock.
std::int64_t SystemClockSeconds();

}  // namespace jurex
