#pragma once
// The history of a judging run and the commands around it: the list of finished votes with its file
// lines, the history header, saving to the CSV file (by hand and autosave), the choice of the file,
// revoking the last vote, starting and restarting voting, and the exit command. It works on the
// judging state of a JudgingCore and reaches the window through the console host, the labels, the
// list interface and the keyboard source; the main window owns one and forwards its commands.
// Every change of the history, and of what taking the run up again needs, goes to the vote journal
// when there is one.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ConsoleHost.h"
#include "core/JudgingCore.h"
#include "core/KeyboardSource.h"
#include "core/Label.h"
#include "history/HistoryFileWriter.h"
#include "history/HistoryLines.h"
#include "history/HistoryListView.h"
#include "history/JournalFormat.h"
#include "history/VoteJournal.h"
#include "platform/Prompts.h"

namespace jurex {

class JudgingHistory {
 public:
  // journal: where the changes are recorded; none when null.
  JudgingHistory(JudgingCore& core, IConsoleHost& host, ILabel& header, ILabel& statusLine,
                 IHistoryListView& list, KeyboardSource& keyboard, IHistoryFileWriter& writer,
                 VoteJournal* journal = nullptr);

  // The list's columns (by the number of judges) and background colours.
  void InitHistoryList();
  // Appends a finished vote: list row, file line, header, and the autosave on every third row.
  void AddHistoryRow(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                     bool special);
  void ClearHistory();
  // A vote is decided and about to be shown: it goes to the journal first (the texts are those that
  // AddHistoryRow receives next), so that a result on the screen is on the disk as well.
  void JournalVote(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                   bool special);
  // The mode was switched (numeric or IN/OUT, numbering from 1): recorded in the journal.
  void JournalVoteState();
  // Takes up a run from its journal, with the options now in force (the same number of judges):
  // the rows are back in the list and the lines, the mode is set, and the first Start Voting
  // continues with the journal's picture number instead of starting at 1. The journal goes on.
  void Restore(const JournalState& saved);
  // Revoke Last Vote: after confirmation removes the last row and opens that vote again.
  void OnRevokeLastVote();

  void ResetHistoryHeader();
  // The save, also the autosave: asks for a file when none is chosen, then writes the file.
  void OnSaveHistory();
  // The Save History button. After a save that failed, the file dialog opens first, as if no file
  // were chosen: a save to the file chosen there makes it the history file (and the autosave
  // target); a cancelled dialog or a failed save keeps the file in use. Otherwise OnSaveHistory.
  void OnSaveHistoryClicked();
  // Asks for the history file; true when a file was chosen and the keyboard registration restored.
  bool ChooseHistoryFile();

  // Start Voting: the first start, or a confirmed restart with its save, clear and new file.
  void OnStartVoting();
  // Exit: the autosave, then the exit question. Returns true when the program is to end.
  bool OnExit();
  // The exit question alone; true unless the operator answered No.
  bool ConfirmExit();

  const std::vector<std::string>& HistoryLines() const { return m_historyLines; }
  std::uint16_t HistoryCount() const { return m_historyCount; }

 private:
  void ApplyHeaderLook(const HeaderLook& look);
  // A row at the end of the list and the lines; the first one enables Save History.
  void AppendRow(const std::vector<std::string>& cells, const std::string& line);
  // Tells the operator, once in a run, that the journal cannot be written.
  void Journaled(bool written);
  void JournalOptions();
  JournalState FreshJournalState() const;

  // OnSaveHistory's work; true when the file was written.
  bool SaveHistory();
  // Writes the rows to path. On failure shows "File Write Error" with name, the folder and the
  // reason, unless that message is open already; returns whether the file was written.
  bool WriteHistoryFile(const std::string& path, const std::string& name);

  enum class FileAsk { kNoDialog, kCancelled, kChosen };
  // The save-as dialog, with ordinary key events let through to it so that a name can be typed;
  // afterwards keypad keys reach the program only as raw input again (restored: that worked).
  // kNoDialog when the keyboard could not be registered for it.
  FileAsk AskForHistoryFile(SaveFileChoice& choice, bool& restored);

  JudgingCore& m_core;
  IConsoleHost& m_host;
  ILabel& m_historyHeader;
  ILabel& m_statusLine;
  IHistoryListView& m_historyList;
  KeyboardSource& m_keyboard;
  IHistoryFileWriter& m_writer;
  VoteJournal* m_journal;
  bool m_journalFailureShown = false;
  // The picture number the first Start Voting continues with, after a restore.
  std::optional<std::uint16_t> m_restoredPictureNumber;

  std::vector<std::string> m_historyLines;
  std::uint16_t m_historyCount = 0;
  // The last attempt to write the file failed; Save History then offers another place.
  bool m_lastSaveFailed = false;
  // "File Write Error" is open.
  bool m_writeErrorOpen = false;
};

}  // namespace jurex
