#include "history/JudgingHistory.h"

#include "core/ControlIds.h"
#include "core/Types.h"
#include "history/HistoryFileRequest.h"
#include "history/JournalTexts.h"
#include "platform/Prompts.h"

namespace jurex {
namespace {

constexpr std::uint16_t kAllJudges = 31;

const char* const kRevokeQuestion = "\n  Are you sure you want to revoke the last vote?  \n\n";
const char* const kRestartQuestion =
    "\n  Are you sure you want to restart the voting process?  \n"
    "  This will clear the history list, set the picture count to 1,  \n"
    "  and reset the filename that the history list is saved to.  \n\n"
    "  If AutoSave is set for the History List, you will be prompted \n"
    "  next to select a new filename. \n";
const char* const kExitQuestion = "\n  Are you sure you want to exit?  \n\n";
const char* const kNoFileForSave = "\n  No history filename was selected. History list will not be saved.";
const char* const kAutosaveShutOff = "\n  No history filename was selected. Autosave will be shut off.";

}  // namespace

JudgingHistory::JudgingHistory(JudgingCore& core, IConsoleHost& host, ILabel& header, ILabel& statusLine,
                               IHistoryListView& list, KeyboardSource& keyboard, IHistoryFileWriter& writer,
                               VoteJournal* journal)
    : m_core(core),
      m_host(host),
      m_historyHeader(header),
      m_statusLine(statusLine),
      m_historyList(list),
      m_keyboard(keyboard),
      m_writer(writer),
      m_journal(journal) {}

void JudgingHistory::ApplyHeaderLook(const HeaderLook& look) {
  m_historyHeader.SetFill(look.fill, 0, false);
  if (look.caption) m_historyHeader.SetCaption(*look.caption);
}

// --- the list ---

void JudgingHistory::InitHistoryList() {
  for (const HistoryColumn& column : HistoryColumns(m_core.m_settings.numJudges))
    m_historyList.InsertColumn(column.index, column.heading, column.centred, column.width);
  m_historyList.SetBackgroundColours(kHistoryListBackground, kHistoryListBackground);
}

void JudgingHistory::AddHistoryRow(std::uint16_t picture, const std::string& result,
                                   const std::array<std::string, 5>& judges, bool special) {
  const JudgingSettings& settings = m_core.m_settings;
  const HistoryRow row = BuildHistoryRow(picture, result, judges, special, settings.numJudges,
                                         m_core.m_numericMode != 0, settings.hideJudgesScores != 0);

  AppendRow(row.cells, row.line);

  // The header follows the autosave option as it was when the row came, even when a file dialog
  // of the autosave switched it off meanwhile.
  const bool autoSave = settings.autoSaveHistoryList != 0;
  const bool autosaveFailed = IsAutosaveRow(m_historyCount, autoSave) && !SaveHistory();
  ApplyHeaderLook(HeaderAfterRowAdded(autoSave, m_historyCount, settings.historyFileName, autosaveFailed));
}

void JudgingHistory::AppendRow(const std::vector<std::string>& cells, const std::string& line) {
  const int item = m_historyList.InsertItem(m_historyCount, "");
  for (std::size_t column = 0; column < cells.size(); ++column)
    m_historyList.SetItemText(m_historyCount, static_cast<int>(column) + 1, cells[column]);
  m_historyLines.push_back(line);
  m_historyList.EnsureVisible(item);

  ++m_historyCount;
  if (m_historyCount == 1) m_host.EnableControl(IDC_SAVE_HISTORY, true);
}

void JudgingHistory::ClearHistory() {
  m_historyList.DeleteAllItems();
  m_historyLines.clear();
  m_historyLines.shrink_to_fit();
  m_host.EnableControl(IDC_SAVE_HISTORY, false);
  m_historyCount = 0;
}

void JudgingHistory::OnRevokeLastVote() {
  if (m_host.ShowMessageBox(kRevokeQuestion, "Revoke Last Vote", kMbIconQuestion | kMbYesNo) == kIdNo) return;
  // The button is disabled whenever there is nothing to revoke; never step below an empty history.
  if (m_historyCount == 0) return;
  if (m_journal) Journaled(m_journal->Record(JournalRecord::RowRevoked()));

  m_core.m_pictureNumber -= 1;
  if (m_core.m_pictureNumber == 1) m_host.EnableControl(IDC_REVOKE_LAST_VOTE, false);

  m_historyCount -= 1;
  m_historyList.DeleteItem(m_historyCount);
  m_historyLines.erase(m_historyLines.begin() + m_historyCount);
  if (m_historyCount == 0) m_host.EnableControl(IDC_SAVE_HISTORY, false);

  ApplyHeaderLook(HeaderAfterRevoke(m_core.m_settings.autoSaveHistoryList != 0));

  m_core.ClearPanels(kAllJudges, true);
  m_core.m_step = VOTE_PROMPT;
  m_core.OnKeypadKey(kNoDevice, 0);
}

// --- the file ---

void JudgingHistory::ResetHistoryHeader() {
  const JudgingSettings& settings = m_core.m_settings;
  const HeaderLook look = HeaderAfterReset(settings.autoSaveHistoryList != 0, settings.historyFileName);
  m_historyHeader.SetPointSize(7)
      .SetFaceName("Arial", 0)
      .SetBold(false)
      .SetTextColour(kBlack)
      .SetFill(look.fill, 0, false)
      .SetCaption(look.caption.value_or(""));
}

void JudgingHistory::OnSaveHistory() { SaveHistory(); }

bool JudgingHistory::SaveHistory() {
  if (m_core.m_settings.historyFilePath.empty() && !ChooseHistoryFile()) {
    m_host.ShowMessageBox(kNoFileForSave, "Save History List", kMbIconWarning);
    return false;
  }
  const std::string path = m_core.m_settings.historyFilePath;
  const std::string name = m_core.m_settings.historyFileName;
  if (!WriteHistoryFile(path, name)) return false;
  ApplyHeaderLook(HeaderAfterSave(m_core.m_settings.autoSaveHistoryList != 0, m_core.m_settings.historyFileName));
  return true;
}

void JudgingHistory::OnSaveHistoryClicked() {
  JudgingSettings& settings = m_core.m_settings;
  if (!m_lastSaveFailed || settings.historyFilePath.empty()) {
    OnSaveHistory();
    return;
  }
  SaveFileChoice choice;
  bool restored = false;
  if (AskForHistoryFile(choice, restored) != FileAsk::kChosen) {
    m_host.ShowMessageBox(kNoFileForSave, "Save History List", kMbIconWarning);
    return;
  }
  if (!WriteHistoryFile(choice.path, choice.name)) return;
  settings.historyFilePath = choice.path;
  settings.historyFileName = choice.name;
  JournalOptions();
  ApplyHeaderLook(HeaderAfterSave(settings.autoSaveHistoryList != 0, settings.historyFileName));
}

bool JudgingHistory::WriteHistoryFile(const std::string& path, const std::string& name) {
  const std::size_t rows = static_cast<std::size_t>(m_historyList.GetItemCount());
  const SaveOutcome outcome = m_writer.Save(path, BuildHistoryFileContent(m_historyLines, rows));
  m_lastSaveFailed = !outcome.saved;
  if (outcome.saved) return true;
  // One message at a time: a save that fails while it is open has nothing new to tell.
  if (!m_writeErrorOpen) {
    m_writeErrorOpen = true;
    m_host.ShowMessageBox(FileWriteErrorText(name, outcome.folder, outcome.reason), "File Write Error",
                          kMbIconWarning);
    m_writeErrorOpen = false;
  }
  return false;
}

JudgingHistory::FileAsk JudgingHistory::AskForHistoryFile(SaveFileChoice& choice, bool& restored) {
  if (!m_keyboard.Register(0)) return FileAsk::kNoDialog;
  std::optional<SaveFileChoice> chosen;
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
  JudgingSettings& settings = m_core.m_settings;
  SaveFileChoice choice;
  bool restored = false;
  const FileAsk asked = AskForHistoryFile(choice, restored);
  if (asked == FileAsk::kNoDialog) return false;
  settings.historyFilePath.clear();
  settings.historyFileName.clear();
  if (asked == FileAsk::kCancelled) {
    if (settings.autoSaveHistoryList != 0) {
      m_host.ShowMessageBox(kAutosaveShutOff, "Set History List Filename", kMbIconInformation);
      settings.autoSaveHistoryList = 0;
    }
    JournalOptions();
    return false;
  }
  settings.historyFilePath = choice.path;
  settings.historyFileName = choice.name;
  JournalOptions();
  return restored;
}

// --- start, restart and exit ---

void JudgingHistory::OnStartVoting() {
  JudgingSettings& settings = m_core.m_settings;
  if (m_core.m_votingActive != 0) {
    if (settings.autoSaveHistoryList != 0) OnSaveHistory();
    if (m_host.ShowMessageBox(kRestartQuestion, "Restart Voting", kMbIconQuestion | kMbYesNo) == kIdNo) return;
    ClearHistory();
    // The journal starts afresh below, with the new file; until then there is nothing to restore.
    if (m_journal) m_journal->Remove();
    settings.historyFilePath.clear();
    settings.historyFileName.clear();
    m_lastSaveFailed = false;
    if (settings.autoSaveHistoryList != 0) ChooseHistoryFile();
  } else {
    m_host.SetControlText(IDC_START_VOTING, "Restart Voting");
  }

  m_core.ClearPanels(kAllJudges, true);
  m_core.m_keypadSetupActive = 0;
  m_core.m_votingActive = 1;
  m_core.m_step = VOTE_PROMPT;
  // A restored run goes on with its next number (its journal goes on too); any other starts at 1.
  m_core.m_pictureNumber = m_restoredPictureNumber.value_or(1);
  if (m_journal && !m_restoredPictureNumber) Journaled(m_journal->Start(FreshJournalState()));
  m_restoredPictureNumber.reset();
  m_statusLine.SetPointSize(11).SetBold(false).SetCaption("");
  m_host.EnableControl(IDC_SETUP_KEYPADS, false);
  m_host.EnableControl(IDC_RESET_VOTE, true);
  // The votes since the numbering last started at 1 can be revoked.
  m_host.EnableControl(IDC_REVOKE_LAST_VOTE, m_core.m_pictureNumber > 1);
  ResetHistoryHeader();
  m_core.OnKeypadKey(kNoDevice, 0);
  const bool modeChoice = settings.numJudges > 2;
  m_host.EnableControl(IDC_IN_OUT, modeChoice);
  m_host.EnableControl(IDC_NUMERIC, modeChoice);
}

bool JudgingHistory::OnExit() {
  if (m_core.m_settings.autoSaveHistoryList != 0) OnSaveHistory();
  if (!ConfirmExit()) return false;
  // The run ends as the operator wants: nothing is left to restore.
  if (m_journal) m_journal->Remove();
  return true;
}

bool JudgingHistory::ConfirmExit() {
  return m_host.ShowMessageBox(kExitQuestion, "Exit Vantor Judging System", kMbIconQuestion | kMbYesNo) != kIdNo;
}

// --- the vote journal ---

void JudgingHistory::JournalVote(std::uint16_t picture, const std::string& result,
                                 const std::array<std::string, 5>& judges, bool special) {
  if (!m_journal) return;
  const JudgingSettings& settings = m_core.m_settings;
  HistoryRow row = BuildHistoryRow(picture, result, judges, special, settings.numJudges, m_core.m_numericMode != 0,
                                   settings.hideJudgesScores != 0);
  Journaled(m_journal->Record(JournalRecord::RowAdded(picture, special, std::move(row.cells), std::move(row.line))));
}

void JudgingHistory::JournalVoteState() {
  if (m_journal) Journaled(m_journal->Record(JournalRecord::VoteState(m_core.m_numericMode, m_core.m_pictureNumber)));
}

void JudgingHistory::JournalOptions() {
  if (m_journal) Journaled(m_journal->Record(JournalRecord::Options(m_core.m_settings)));
}

JournalState JudgingHistory::FreshJournalState() const {
  JournalState state;
  state.settings = m_core.m_settings;
  state.numericMode = m_core.m_numericMode;
  state.pictureNumber = m_core.m_pictureNumber;
  return state;
}

void JudgingHistory::Journaled(bool written) {
  if (written || m_journalFailureShown || !m_journal) return;
  m_journalFailureShown = true;
  m_host.ShowMessageBox(JournalWriteFailedText(m_journal->Location()), kJournalCaption, kMbOk | kMbIconWarning);
}

void JudgingHistory::Restore(const JournalState& saved) {
  const JudgingSettings& settings = m_core.m_settings;
  // The list hides or shows the judges' scores as the options now in force say.
  const bool sameLook = (saved.settings.hideJudgesScores != 0) == (settings.hideJudgesScores != 0);
  for (const JournalRow& row : saved.rows)
    AppendRow(sameLook ? row.cells : ListCellsOfLine(row.line, settings.hideJudgesScores != 0), row.line);
  m_core.m_numericMode = saved.numericMode;
  m_restoredPictureNumber = saved.pictureNumber;
  if (!m_journal) return;
  JournalState state = saved;
  state.settings = settings;
  Journaled(m_journal->Start(state));
}

}  // namespace jurex
