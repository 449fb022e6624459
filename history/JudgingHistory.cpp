/*
 * Keeps the history list, its file lines and the history file in step with the judging core. Run
 * events from the core drive the list: a shown vote adds a row, which may autosave; a revoke drops
 * the last row; a clear empties the list. m_historyCount, m_historyLines and the list's items grow
 * and shrink together. m_savedRows and m_savedPath record how much of the list the current history
 * file holds, which UnsavedVotes turns into the count handed to EndRun on exit. File choice goes
 * through the save dialog, and writing goes through the writer and any companion sources. Restore
 * refills the list from a journal and resumes the core.
 */
#include "history/JudgingHistory.h"

#include <algorithm>

#include "core/ControlIds.h"
#include "core/Texts.h"
#include "core/Types.h"
#include "history/HistoryFileRequest.h"
#include "history/JournalTexts.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace jurex {
namespace {

const char* const kRevokeQuestion = TrNoop("JudgingHistory", "\n  Are you sure you want to revoke the last vote?  \n\n");
const char* const kRestartQuestion = TrNoop("JudgingHistory",
    "\n  Are you sure you want to restart the voting process?  \n"
    "  This will clear the history list, set the picture count to 1,  \n"
    "  and reset the filename that the history list is saved to.  \n\n"
    "  If AutoSave is set for the History List, you will be prompted \n"
    "  next to select a new filename. \n");
const char* const kExitQuestion = TrNoop("JudgingHistory", "\n  Are you sure you want to exit?  \n");
const char* const kNoFileForSave =
    TrNoop("JudgingHistory", "\n  No history filename was selected. History list will not be saved.");
const char* const kAutosaveShutOff =
    TrNoop("JudgingHistory", "\n  No history filename was selected. Autosave will be shut off.");

// A text of this file in the operator's language.
std::string Text(const char* text) { return Tr("JudgingHistory", text); }

}  // namespace

JudgingHistory::JudgingHistory(JudgingCore& core, IConsoleHost& host, ILabel& header, ILabel& statusLine,
                               IHistoryListView& list, KeyboardSource& keyboard, IHistoryFileWriter& writer)
    : m_core(core),
      m_host(host),
      m_historyHeader(header),
      m_statusLine(statusLine),
      m_historyList(list),
      m_keyboard(keyboard),
      m_writer(writer) {}

// Event kinds other than these three are ignored.
void JudgingHistory::OnRunEvent(const RunEvent& event) {
  if (const auto* shown = std::get_if<VoteShown>(&event)) {
    const DecidedVote& vote = shown->vote;
    AddHistoryRow(vote.picture, vote.result, vote.judges, vote.special);
  } else if (std::holds_alternative<VoteRevoked>(event)) {
    RemoveLastRow();
  } else if (std::holds_alternative<RunCleared>(event)) {
    ClearHistory();
  }
}

void JudgingHistory::ApplyHeaderLook(const HeaderLook& look) {
  // The fill is always applied. The caption is applied only when the look carries one, so a look
  // without a caption keeps the caption already shown.
  m_historyHeader.SetFill(look.fill, 0, false);
  if (look.caption) m_historyHeader.SetCaption(*look.caption);
}

// --- the list ---

void JudgingHistory::InitHistoryList() {
  // The columns come from the number of judges in force at this call.
  for (const HistoryColumn& column : HistoryColumns(m_core.Settings().numJudges))
    m_historyList.InsertColumn(column.index, column.heading, column.centred, column.width);
  m_historyList.SetBackgroundColours(kHistoryListBackground, kHistoryListBackground);
}

void JudgingHistory::AddHistoryRow(std::uint16_t picture, const std::string& result,
                                   const std::array<std::string, 5>& judges, bool special) {
  const JudgingSettings& settings = m_core.Settings();
  // The row's cells and file line follow the options and mode in force now: the number of judges,
  // numeric or IN/OUT, and hidden scores.
  const HistoryRow row = BuildHistoryRow(picture, result, judges, special, settings.numJudges,
                                         m_core.NumericMode(), settings.hideJudgesScores != 0);

  AppendRow(row.cells, row.line);

  // The header follows the autosave option as it was when the row came, even when a file dialog
  // of the autosave switched it off meanwhile.
  const bool autoSave = settings.autoSaveHistoryList != 0;
  // IsAutosaveRow is given the count after the append. Because of the &&, a row that is not due
  // for autosave never counts as a failed save.
  const bool autosaveFailed = IsAutosaveRow(m_historyCount, autoSave) && !SaveHistory();
  ApplyHeaderLook(HeaderAfterRowAdded(autoSave, m_historyCount, settings.historyFileName, autosaveFailed));
}

void JudgingHistory::AppendRow(const std::vector<std::string>& cells, const std::string& line) {
  // The item goes in at index m_historyCount with an empty first column, and the cells fill
  // columns 1 onward.
  const int item = m_historyList.InsertItem(m_historyCount, "");
  for (std::size_t column = 0; column < cells.size(); ++column)
    m_historyList.SetItemText(m_historyCount, static_cast<int>(column) + 1, cells[column]);
  m_historyLines.push_back(line);
  m_historyList.EnsureVisible(item);

  ++m_historyCount;
  // The Save button is enabled only when the first row arrives. ClearHistory and RemoveLastRow
  // disable it again when the count reaches 0.
  if (m_historyCount == 1) m_host.EnableControl(IDC_SAVE_HISTORY, true);
}

void JudgingHistory::ClearHistory() {
  m_savedRows = 0;
  m_historyList.DeleteAllItems();
  m_historyLines.clear();
  // shrink_to_fit lets the vector's storage go along with its contents after a clear.
  m_historyLines.shrink_to_fit();
  m_host.EnableControl(IDC_SAVE_HISTORY, false);
  m_historyCount = 0;
}

void JudgingHistory::OnRevokeLastVote() {
  // Only an explicit No cancels; any other answer goes on.
  if (m_host.ShowMessageBox(Text(kRevokeQuestion), Tr("JudgingHistory", "Revoke Last Vote"), kMbIconQuestion | kMbYesNo) == kIdNo) return;
  // The button is disabled whenever there is nothing to revoke; never step below an empty history.
  if (m_historyCount == 0) return;
  // No row is changed here. Rows are removed only by RemoveLastRow, which OnRunEvent calls for
  // VoteRevoked.
  m_core.RevokeLastVote();
}

void JudgingHistory::RemoveLastRow() {
  if (m_historyCount == 0) return;
  m_historyCount -= 1;
  // Keeps m_savedRows no larger than the row count. For example, with 5 rows saved, a revoke
  // leaves 4 rows and m_savedRows becomes 4, so UnsavedVotes gives 0.
  m_savedRows = std::min<std::size_t>(m_savedRows, m_historyCount);
  m_historyList.DeleteItem(m_historyCount);
  // The new count is the index of the last line, so this erases the revoked row's line.
  m_historyLines.erase(m_historyLines.begin() + m_historyCount);
  if (m_historyCount == 0) m_host.EnableControl(IDC_SAVE_HISTORY, false);

  ApplyHeaderLook(HeaderAfterRevoke(m_core.Settings().autoSaveHistoryList != 0));
}

// --- the file ---

void JudgingHistory::ResetHistoryHeader() {
  const JudgingSettings& settings = m_core.Settings();
  const HeaderLook look = HeaderAfterReset(settings.autoSaveHistoryList != 0, settings.historyFileName);
  // Unlike ApplyHeaderLook, a look without a caption clears the caption here, through
  // value_or("").
  m_historyHeader.SetPointSize(7)
      .SetFaceName("Arial", 0)
      .SetBold(false)
      .SetTextColour(kBlack)
      .SetFill(look.fill, 0, false)
      .SetCaption(look.caption.value_or(""));
}

void JudgingHistory::OnSaveHistory() { SaveHistory(); }

bool JudgingHistory::SaveHistory() {
  // Without a path the operator is asked for one. Any false result from ChooseHistoryFile shows
  // the warning and skips the write.
  if (m_core.Settings().historyFilePath.empty() && !ChooseHistoryFile()) {
    m_host.ShowMessageBox(Text(kNoFileForSave), Tr("JudgingHistory", "Save History List"), kMbIconWarning);
    return false;
  }
  // The settings are read again because ChooseHistoryFile may just have set the path and name.
  const std::string path = m_core.Settings().historyFilePath;
  const std::string name = m_core.Settings().historyFileName;
  if (!WriteHistoryFile(path, name)) return false;
  ApplyHeaderLook(HeaderAfterSave(m_core.Settings().autoSaveHistoryList != 0, m_core.Settings().historyFileName));
  return true;
}

void JudgingHistory::OnSaveHistoryClicked() {
  const JudgingSettings& settings = m_core.Settings();
  // A plain save runs unless the last write failed and a path exists. In that case the operator
  // chooses a new file first.
  if (!m_lastSaveFailed || settings.historyFilePath.empty()) {
    OnSaveHistory();
    return;
  }
  SaveFileChoice choice;
  bool restored = false;
  // If no dialog could be shown, or it was cancelled, a warning is shown and the file setting is
  // left unchanged.
  if (AskForHistoryFile(choice, restored) != FileAsk::kChosen) {
    m_host.ShowMessageBox(Text(kNoFileForSave), Tr("JudgingHistory", "Save History List"), kMbIconWarning);
    return;
  }
  if (!WriteHistoryFile(choice.path, choice.name)) return;
  // The core switches to the new file only after the write succeeded, so a failed write keeps the
  // old path.
  m_core.SetHistoryFile(choice.path, choice.name, settings.autoSaveHistoryList != 0);
  ApplyHeaderLook(HeaderAfterSave(settings.autoSaveHistoryList != 0, settings.historyFileName));
}

bool JudgingHistory::WriteHistoryFile(const std::string& path, const std::string& name) {
  // The number of rows is taken from the list's item count.
  const std::size_t rows = static_cast<std::size_t>(m_historyList.GetItemCount());
  // Every write sets m_lastSaveFailed, and OnSaveHistoryClicked reads that flag to decide whether
  // to ask for a new file.
  m_lastSaveFailed = !WriteFile(path, name, BuildHistoryFileContent(m_historyLines, rows));
  if (m_lastSaveFailed) return false;
  // The saved count and path change only on success. UnsavedVotes compares m_savedPath with the
  // path in force.
  m_savedRows = m_historyCount;
  m_savedPath = path;
  // The files written with the history follow it; the history file itself is saved either way.
  for (const CompanionSource& source : m_companions) {
    // Each companion source is asked with the history path, and a nullopt means nothing to write.
    // The name shown on failure is the part after the last slash or backslash. A companion failure
    // changes neither the result nor m_lastSaveFailed.
    if (const std::optional<CompanionFile> file = source(path)) {
      const std::size_t slash = file->path.find_last_of("/\\");
      WriteFile(file->path, slash == std::string::npos ? file->path : file->path.substr(slash + 1), file->content);
    }
  }
  return true;
}

bool JudgingHistory::WriteFile(const std::string& path, const std::string& name, const std::string& content) {
  const SaveOutcome outcome = m_writer.Save(path, content);
  if (outcome.saved) return true;
  // One message at a time: a save that fails while it is open has nothing new to tell.
  if (!m_writeErrorOpen) {
    m_writeErrorOpen = true;
    m_host.ShowMessageBox(FileWriteErrorText(name, outcome.folder, outcome.reason, LogFilePath().toStdString()),
                          Tr("JudgingHistory", "File Write Error"), kMbIconWarning);
    // The flag is cleared when the message closes, so the next failure is shown again.
    m_writeErrorOpen = false;
  }
  return false;
}

void JudgingHistory::AddCompanionFile(CompanionSource source) { m_companions.push_back(std::move(source)); }

JudgingHistory::FileAsk JudgingHistory::AskForHistoryFile(SaveFileChoice& choice, bool& restored) {
  // The keyboard source is registered with 0 before the dialog; if that fails, no dialog is shown.
  // It is registered with kRidevNoLegacy afterwards, and restored reports whether that second call
  // succeeded.
  if (!m_keyboard.Register(0)) return FileAsk::kNoDialog;
  std::optional<SaveFileChoice> chosen;
  // The dialog is shown again as long as it returns a choice with an empty path; a cancel
  // (nullopt) ends the loop.
  while (!chosen || chosen->path.empty()) {
    chosen = Prompts().ShowSaveFileDialog(nullptr, HistoryFileRequest());
    if (!chosen) break;
  }
  restored = m_keyboard.Register(kRidevNoLegacy);
  if (!chosen) return FileAsk::kCancelled;
  choice = *chosen;
  return FileAsk::kChosen;
}

bool JudgingHistory::ChooseHistoryFile() {
  SaveFileChoice choice;
  bool restored = false;
  const FileAsk asked = AskForHistoryFile(choice, restored);
  if (asked == FileAsk::kNoDialog) return false;
  // A cancel clears the file name. It also turns autosave off, with a message when autosave was
  // on. kNoDialog returns before this and changes nothing.
  if (asked == FileAsk::kCancelled) {
    bool autoSave = m_core.Settings().autoSaveHistoryList != 0;
    if (autoSave) {
      m_host.ShowMessageBox(Text(kAutosaveShutOff), Tr("JudgingHistory", "Set History List Filename"),
                            kMbIconInformation);
      autoSave = false;
    }
    m_core.SetHistoryFile("", "", autoSave);
    return false;
  }
  m_core.SetHistoryFile(choice.path, choice.name, m_core.Settings().autoSaveHistoryList != 0);
  // The file is set even when restored is false, but the result is then false.
  return restored;
}

// --- start, restart and exit ---

void JudgingHistory::OnStartVoting() {
  const JudgingSettings& settings = m_core.Settings();
  // On a restart the old list is autosaved before the question, so it is written even if the
  // operator answers No.
  if (m_core.VotingActive()) {
    if (settings.autoSaveHistoryList != 0) OnSaveHistory();
    if (m_host.ShowMessageBox(Text(kRestartQuestion), Tr("JudgingHistory", "Restart Voting"), kMbIconQuestion | kMbYesNo) == kIdNo) return;
    // The list, the file name and the journal go; a new journal starts with the run below.
    m_core.ClearRun();
    // The cleared run starts with no failed write to repeat, so the Save button goes back to a
    // plain save.
    m_lastSaveFailed = false;
    if (settings.autoSaveHistoryList != 0) ChooseHistoryFile();
  } else {
    // The first start only renames the button; there is no list to clear yet.
    m_host.SetControlText(IDC_START_VOTING, Tr("JudgingHistory", "Restart Voting"));
  }

  m_core.StartRun();
  m_statusLine.SetPointSize(11).SetBold(false).SetCaption("");
  m_host.EnableControl(IDC_SETUP_KEYPADS, false);
  m_host.EnableControl(IDC_RESET_VOTE, true);
  // The votes since the numbering last started at 1 can be revoked.
  m_host.EnableControl(IDC_REVOKE_LAST_VOTE, m_core.PictureNumber() > 1);
  ResetHistoryHeader();
  m_core.OpenVote();
  // The IN/OUT and numeric mode buttons are enabled only with more than two judges.
  const bool modeChoice = settings.numJudges > 2;
  m_host.EnableControl(IDC_IN_OUT, modeChoice);
  m_host.EnableControl(IDC_NUMERIC, modeChoice);
}

bool JudgingHistory::OnExit() {
  // The autosave runs before the question, so the unsaved count in the question already reflects
  // it.
  if (m_core.Settings().autoSaveHistoryList != 0) OnSaveHistory();
  if (!ConfirmExit()) return false;
  // Votes that are in no saved history file stay in the journal for the next start.
  m_core.EndRun(UnsavedVotes());
  return true;
}

bool JudgingHistory::ConfirmExit() {
  std::string question = Text(kExitQuestion);
  if (const std::size_t unsaved = UnsavedVotes()) {
    const int count = static_cast<int>(unsaved);
    question += count == 1 ? Tr("JudgingHistory", "  1 vote is not in a saved history file.  \n")
                           : Tr("JudgingHistory", "  %n votes are not in a saved history file.  \n", nullptr, count);
  }
  // Every answer except No exits.
  return m_host.ShowMessageBox(question + "\n", Tr("JudgingHistory", "Exit Vantor Judging System"),
                               kMbIconQuestion | kMbYesNo) != kIdNo;
}

std::size_t JudgingHistory::UnsavedVotes() const {
  // Saved to another file than the history file now in use: none of the rows is in this one.
  if (m_savedPath.empty() || m_savedPath != m_core.Settings().historyFilePath) return m_historyCount;
  // The min keeps the subtraction from going below zero.
  return m_historyCount - std::min<std::size_t>(m_savedRows, m_historyCount);
}

// --- taking a run up again ---

void JudgingHistory::Restore(const JournalState& saved) {
  const JudgingSettings& settings = m_core.Settings();
  // The list hides or shows the judges' scores as the options now in force say.
  const bool sameLook = (saved.settings.hideJudgesScores != 0) == (settings.hideJudgesScores != 0);
  for (const JournalRow& row : saved.rows)
    AppendRow(sameLook ? row.cells : ListCellsOfLine(row.line, settings.hideJudgesScores != 0), row.line);
  // AppendRow does not change m_savedRows. A nonzero numericMode resumes the core in numeric mode,
  // at the journal's next picture number.
  m_core.ResumeRun(saved.numericMode != 0, saved.pictureNumber);
}

}  // namespace jurex
