#include "history/RunJournal.h"

#include <utility>

#include "history/HistoryLines.h"
#include "history/JournalTexts.h"

namespace jurex {

RunJournal::RunJournal(const JudgingCore& core, IConsoleHost& host, VoteJournal& journal, std::string logPath)
    : m_core(core), m_host(host), m_journal(journal), m_logPath(std::move(logPath)) {}

void RunJournal::OnRunEvent(const RunEvent& event) {
  if (const auto* started = std::get_if<VotingStarted>(&event)) {
    // A resumed run's journal was written afresh when it was taken up.
    if (started->resumed) return;
    JournalState state;
    state.settings = m_core.Settings();
    state.numericMode = m_core.NumericMode() ? 1 : 0;
    state.pictureNumber = started->picture;
    if (m_companion) m_companion(state);
    Journaled(m_journal.Start(state));
  } else if (const auto* decided = std::get_if<VoteDecided>(&event)) {
    // Written before the vote is shown, so that a result on the screen is on the disk as well.
    const DecidedVote& vote = decided->vote;
    const JudgingSettings& settings = m_core.Settings();
    HistoryRow row = BuildHistoryRow(vote.picture, vote.result, vote.judges, vote.special, settings.numJudges,
                                     m_core.NumericMode(), settings.hideJudgesScores != 0);
    Record(JournalRecord::RowAdded(vote.picture, vote.special, std::move(row.cells), std::move(row.line)));
  } else if (std::holds_alternative<VoteRevoked>(event)) {
    Record(JournalRecord::RowRevoked());
  } else if (const auto* switched = std::get_if<ModeSwitched>(&event)) {
    Record(JournalRecord::VoteState(switched->numeric ? 1 : 0, switched->picture));
  } else if (const auto* options = std::get_if<OptionsChanged>(&event)) {
    Record(JournalRecord::Options(options->settings));
  } else if (std::holds_alternative<RunCleared>(event)) {
    // Restarted: a new journal comes with the start.
    m_journal.Remove();
  } else if (const auto* ended = std::get_if<RunEnded>(&event)) {
    // Ended as the operator wants: nothing is left to restore, unless votes are in no saved
    // history file. Those stay in the journal, and the next start offers them as after a kill.
    if (ended->unsavedVotes == 0) m_journal.Remove();
  }
}

void RunJournal::Resume(const JournalState& saved) {
  JournalState state = saved;
  state.settings = m_core.Settings();
  if (m_companion) m_companion(state);
  Journaled(m_journal.Start(state));
}

void RunJournal::SetCompanion(std::function<void(JournalState&)> addState) { m_companion = std::move(addState); }

void RunJournal::Record(JournalRecord record) { Journaled(m_journal.Record(std::move(record))); }

void RunJournal::Journaled(bool written) {
  if (written || m_failureShown) return;
  m_failureShown = true;
  m_host.ShowMessageBox(JournalWriteFailedText(m_journal.Location(), m_logPath), Tr("JournalTexts", kJournalCaption),
                        kMbOk | kMbIconWarning);
}

}  // namespace jurex
