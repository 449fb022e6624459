#pragma once
// The history of a judging run and the commands around it: the list of finished votes with its file
// lines, the history header, saving to the CSV file (by hand and autosave), the choice of the file,
// revoking the last vote, starting and restarting voting, and the exit command. It follows the run
// as a listener of the core's run events (a vote shown is a row, a revoke takes the last row away,
// a restart clears the list), changes the run only through the core's commands, and reaches the
// window through the console host, the labels, the list interface and the keyboard source; the main
// window owns one and forwards its commands. The vote journal is a listener of its own (RunJournal).
#include <array>
#include <cstdint>
#include <functional>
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
#include "core/RunEvents.h"
#include "history/JournalFormat.h"
#include "platform/Prompts.h"

namespace jurex {

// A file written with the history file at each of its saves (the competition's results).
struct CompanionFile {
  std::string path;
  std::string content;
};

class JudgingHistory : public IRunListener {
 public:
  // Gives the file to write beside the history file at historyPath, or none.
  using CompanionSource = std::function<std::optional<CompanionFile>(const std::string& historyPath)>;

  JudgingHistory(JudgingCore& core, IConsoleHost& host, ILabel& header, ILabel& statusLine,
                 IHistoryListView& list, KeyboardSource& keyboard, IHistoryFileWriter& writer);

  // The run events: VoteShown adds a row, VoteRevoked removes the last one, RunCleared clears the list.
  void OnRunEvent(const RunEvent& event) override;

  // The list's columns (by the number of judges) and background colours.
  void InitHistoryList();
  // Appends a finished vote: list row, file line, header, and the autosave on every third row.
  void AddHistoryRow(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                     bool special);
  void ClearHistory();
  // Takes up a run from its journal, with the options now in force (the same number of judges):
  // the rows are back in the list and the lines, the mode is set, and the first Start Voting
  // continues with the journal's picture number instead of starting at 1.
  void Restore(const JournalState& saved);
  // Revoke Last Vote: after confirmation the core revokes the vote (its row goes) and opens it again.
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
  // Exit: the autosave, then the exit question. Returns true when the program is to end; the run
  // ends with the number of votes not saved, which the journal keeps for the next start.
  bool OnExit();
  // The exit question alone, with a line saying how many votes are not in a saved history file
  // when there are any; true unless the operator answered No.
  bool ConfirmExit();
  // The votes that are in no saved history file: those after the rows that the last save wrote to
  // the history file now in use (all of them when none was written to it). A row revoked after it
  // was saved counts for nothing.
  std::size_t UnsavedVotes() const;

  // Every save of the history file that succeeds also writes the source's file, through the same
  // save with backup; a file that cannot be written is told as the history file would be.
  void AddCompanionFile(CompanionSource source);

  const std::vector<std::string>& HistoryLines() const { return m_historyLines; }
  std::uint16_t HistoryCount() const { return m_historyCount; }

 private:
  void ApplyHeaderLook(const HeaderLook& look);
  // A row at the end of the list and the lines; the first one enables Save History.
  void AppendRow(const std::vector<std::string>& cells, const std::string& line);
  // The last vote was revoked: its row goes.
  void RemoveLastRow();

  // OnSaveHistory's work; true when the file was written.
  bool SaveHistory();
  // Writes the rows to path, then the companion files beside it. On failure shows "File Write Error"
  // with name, the folder and the reason, unless that message is open already; returns whether the
  // history file was written.
  bool WriteHistoryFile(const std::string& path, const std::string& name);
  // Writes one file with its backup; on failure shows "File Write Error" as above. True when written.
  bool WriteFile(const std::string& path, const std::string& name, const std::string& content);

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

  std::vector<std::string> m_historyLines;
  std::uint16_t m_historyCount = 0;
  // The last attempt to write the file failed; Save History then offers another place.
  bool m_lastSaveFailed = false;
  // The file that the last save wrote, and how many of the list's first rows it holds.
  std::string m_savedPath;
  std::size_t m_savedRows = 0;
  // "File Write Error" is open.
  bool m_writeErrorOpen = false;
  std::vector<CompanionSource> m_companions;
};

}  // namespace jurex
