#pragma once
// The vote journal as a listener of the run: every change that a restore needs (the run started,
// a vote decided, the last one revoked, the mode switched, the options changed) is written to the
// journal as it happens, and the journal goes when the run is cleared, or when it ends with every
// vote in a saved history file (otherwise it stays for the next start to offer). The first failure
// to write is told to the operator once in a run. Free of Qt.
#include <functional>
#include <string>

#include "core/ConsoleHost.h"
#include "core/JudgingCore.h"
#include "core/RunEvents.h"
#include "history/JournalFormat.h"
#include "history/VoteJournal.h"

namespace jurex {

class RunJournal : public IRunListener {
 public:
  // logPath: the log that a failure's message names (none when empty).
  RunJournal(const JudgingCore& core, IConsoleHost& host, VoteJournal& journal, std::string logPath = {});

  void OnRunEvent(const RunEvent& event) override;

  // A run taken up from its journal goes on in a journal written afresh: its rows and mode, with
  // the options now in force.
  void Resume(const JournalState& saved);

  // A companion of the run (the competition) keeps records of its own in the journal: addState puts
  // its state into every journal that starts (with the run, or when a run is taken up), and Record
  // appends each change of it. A failure is told as any other.
  void SetCompanion(std::function<void(JournalState&)> addState);
  void Record(JournalRecord record);

 private:
  // Tells the operator, once in a run, that the journal cannot be written.
  void Journaled(bool written);

  const JudgingCore& m_core;
  IConsoleHost& m_host;
  VoteJournal& m_journal;
  std::string m_logPath;
  bool m_failureShown = false;
  std::function<void(JournalState&)> m_companion;
};

}  // namespace jurex
