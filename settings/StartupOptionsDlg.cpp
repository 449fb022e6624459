/*
 * A modal dialog that shows the startup options, stores them and hands them to the caller. The
 * constructor builds it from template 142. On the first show OnInitDialog presets the controls
 * from a preset or from the store and applies the enable and label rules, which OnCommand applies
 * again as boxes are clicked. OnOK copies the choices into member fields, saves them and accepts;
 * Escape and closing the window run OnOK as well. GetChosenOptions then reads the accepted values.
 */
#include "settings/StartupOptionsDlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QShowEvent>

#include "core/Types.h"
#include "history/HistoryFileRequest.h"
#include "platform/Prompts.h"
#include "res/DialogTemplate.h"
#include "settings/SettingsStore.h"
#include "ui/builder/DialogBuilder.h"

namespace jurex {
namespace {


// The warning names where the settings live: the registry on Windows, the INI file elsewhere, with
// the system's reason.
QString SaveSettingsWarningText() {
#ifdef _WIN32
  return QCoreApplication::translate("CStartupOptionsDlg", "\n  Warning: Could not write to the registry to save settings.  \n\n");
#else
  // %1 is the file path, and %2 is the last write error recorded by SettingsWriteError.
  return QCoreApplication::translate("CStartupOptionsDlg", "\n  Warning: Could not write to the settings file to save settings.  \n  %1: %2  \n\n")
      .arg(QString::fromStdString(SettingsFilePath()), QString::fromStdString(SettingsWriteError()));
#endif
}

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

CStartupOptionsDlg::CStartupOptionsDlg() : QDialog(nullptr) {
  // With no template the dialog stays empty and m_built stays false, so DoModal returns -1 without
  // showing it.
  if (const DialogTemplate* dialogTemplate = FindDialogTemplate(IDD_STARTUP_OPTIONS)) {
    BuildDialog(*this, *dialogTemplate);
    ConnectCommands(*this, [this](int id) { OnCommand(id); });
    m_built = true;
  }
}

CStartupOptionsDlg::~CStartupOptionsDlg() = default;

// Returns -1 when the template was missing; otherwise it runs the dialog until the dialog is
// accepted or rejected.
int CStartupOptionsDlg::DoModal() {
  if (!m_built) return -1;
  return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

void CStartupOptionsDlg::showEvent(QShowEvent* event) {
  // The controls are preset once, just before the dialog first appears.
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

// Takes effect only if called before the first show, because OnInitDialog reads m_preset then; the
// preset replaces the values read from the store.
void CStartupOptionsDlg::Preset(const JudgingSettings& settings) { m_preset = settings; }

bool CStartupOptionsDlg::OnInitDialog() {
  // A preset takes the place of the store; LoadStoredSettings falls back to the defaults when any
  // stored value is missing or invalid.
  const JudgingSettings stored = m_preset ? *m_preset : LoadStoredSettings();
  // The location shows a preset history file as if it had been chosen here.
  if (m_preset && !m_preset->historyFileName.empty()) {
    m_historyFilePath = m_preset->historyFilePath;
    m_historyFileName = m_preset->historyFileName;
    SetItemText(*this, IDC_OPT_LOCATION, m_historyFilePath);
  }

  // Only the value 1 ticks a box; any other value leaves the box as it was built.
  if (stored.hideJudgesScores == 1) SetCheck(IDC_OPT_HIDE_SCORES, true);
  if (stored.roundTotalScore == 1) SetCheck(IDC_OPT_ROUND_TOTAL, true);
  if (stored.addTotalScore == 1) SetCheck(IDC_OPT_ADD_TOTAL, true);

  // A count with no button, such as 4, leaves no judge button checked, and OnOK then falls back to
  // 3.
  switch (stored.numJudges) {
    case 1: SetCheck(IDC_OPT_JUDGES_1, true); break;
    case 2: SetCheck(IDC_OPT_JUDGES_2, true); break;
    case 3: SetCheck(IDC_OPT_JUDGES_3, true); break;
    case 5: SetCheck(IDC_OPT_JUDGES_5, true); break;
    default: break;
  }

  // Exactly one range button is checked: 1 selects 1 - 100, and any other value selects 1 - 10.
  SetCheck(stored.scoreRangeHigh == 1 ? IDC_OPT_RANGE_100 : IDC_OPT_RANGE_10, true);

  if (stored.allowDecPt == 1) SetCheck(IDC_OPT_ALLOW_DEC_PT, true);
  // Called even when the box is unticked, so the range labels match the decimal box from the
  // start.
  ApplyDecimalPointRule();

  if (stored.zeroVoteOption == 1) SetCheck(IDC_OPT_ZERO_VOTE, true);

  // With autosave off the location controls keep their template state.
  if (stored.autoSaveHistoryList == 1) {
    SetCheck(IDC_OPT_AUTOSAVE, true);
    ApplyAutoSaveRule();
  }

  // Runs last, after both add-total and round-total are set, so round-total is disabled when
  // add-total is ticked.
  ApplyAddTotalRule();
  return true;
}

void CStartupOptionsDlg::OnCommand(int id) {
  switch (id) {
    case IDC_OPT_OK: OnOK(); break;
    case IDC_OPT_BROWSE: OnChooseFile(); break;
    case IDC_OPT_AUTOSAVE: ApplyAutoSaveRule(); break;
    case IDC_OPT_ADD_TOTAL: ApplyAddTotalRule(); break;
    case IDC_OPT_ALLOW_DEC_PT: ApplyDecimalPointRule(); break;
    default: break;
  }
}

void CStartupOptionsDlg::ApplyAutoSaveRule() {
  const bool on = IsChecked(IDC_OPT_AUTOSAVE);
  EnableItem(*this, IDC_OPT_LOCATION, on);
  EnableItem(*this, IDC_OPT_BROWSE, on);
  EnableItem(*this, IDC_OPT_LOCATION_LABEL, on);
}

void CStartupOptionsDlg::ApplyAddTotalRule() {
  // A sum is not rounded on screen, but the round-total tick is kept and still saved.
  EnableItem(*this, IDC_OPT_ROUND_TOTAL, !IsChecked(IDC_OPT_ADD_TOTAL));
}

void CStartupOptionsDlg::ApplyDecimalPointRule() {
  const bool decimals = IsChecked(IDC_OPT_ALLOW_DEC_PT);
  // Only the labels change and the checked button stays, so 1 - 10 with decimals reads 1.0 - 10.0.
  SetItemText(*this, IDC_OPT_RANGE_10, Utf8(decimals ? QCoreApplication::translate("CStartupOptionsDlg", "1.0 - 10.0") : QCoreApplication::translate("CStartupOptionsDlg", "1 - 10")));
  SetItemText(*this, IDC_OPT_RANGE_100, Utf8(decimals ? QCoreApplication::translate("CStartupOptionsDlg", "1.0 - 100.0") : QCoreApplication::translate("CStartupOptionsDlg", "1 - 100")));
}

void CStartupOptionsDlg::OnChooseFile() {
  const std::optional<SaveFileChoice> choice = Prompts().ShowSaveFileDialog(this, HistoryFileRequest());
  // On cancel, the path, the name and the location text stay as they were.
  if (!choice) return;
  m_historyFilePath = choice->path;
  m_historyFileName = choice->name;
  SetItemText(*this, IDC_OPT_LOCATION, m_historyFilePath);
}

void CStartupOptionsDlg::OnOK() {
  // Cleared first; an early return below leaves them cleared, while m_numJudges keeps its last
  // value.
  m_hideJudgesScores = 0;
  m_roundTotalScore = 0;
  m_addTotalScore = 0;
  m_autoSaveHistoryList = 0;
  m_scoreRangeHigh = 0;
  m_allowDecPt = 0;
  m_zeroVoteOption = 0;

  if (IsChecked(IDC_OPT_AUTOSAVE)) {
    m_autoSaveHistoryList = 1;
    // Autosave needs a file. The name is set only by a preset or by the file chooser, and after
    // this warning the dialog stays open.
    if (m_historyFileName.empty()) {
      Prompts().ShowMessageBox(
          this, Utf8(QCoreApplication::translate("CStartupOptionsDlg", "\n  AutoSave History List has been selected. A file must be specified  \n  in the 'Location'.  \n\n")),
          Utf8(QCoreApplication::translate("CStartupOptionsDlg", "AutoSave History List")), kMbOk | kMbIconWarning);
      return;
    }
  }

  m_hideJudgesScores = IsChecked(IDC_OPT_HIDE_SCORES) ? 1 : 0;
  m_roundTotalScore = IsChecked(IDC_OPT_ROUND_TOTAL) ? 1 : 0;
  m_addTotalScore = IsChecked(IDC_OPT_ADD_TOTAL) ? 1 : 0;

  // The first checked button wins; if none is checked, as after a stored count with no button, the
  // count is 3.
  if (IsChecked(IDC_OPT_JUDGES_1))
    m_numJudges = 1;
  else if (IsChecked(IDC_OPT_JUDGES_2))
    m_numJudges = 2;
  else if (IsChecked(IDC_OPT_JUDGES_3))
    m_numJudges = 3;
  else if (IsChecked(IDC_OPT_JUDGES_5))
    m_numJudges = 5;
  else
    m_numJudges = 3;

  m_scoreRangeHigh = IsChecked(IDC_OPT_RANGE_100) ? 1 : 0;
  m_allowDecPt = IsChecked(IDC_OPT_ALLOW_DEC_PT) ? 1 : 0;
  m_zeroVoteOption = IsChecked(IDC_OPT_ZERO_VOTE) ? 1 : 0;

  // The store keeps the zero-vote tick as it is, also with one judge.
  JudgingSettings toStore;
  // Only the eight stored values are filled, and toStore's history file fields stay empty.
  toStore.numJudges = m_numJudges;
  toStore.hideJudgesScores = m_hideJudgesScores;
  toStore.roundTotalScore = m_roundTotalScore;
  toStore.addTotalScore = m_addTotalScore;
  toStore.autoSaveHistoryList = m_autoSaveHistoryList;
  toStore.scoreRangeHigh = m_scoreRangeHigh;
  toStore.allowDecPt = m_allowDecPt;
  toStore.zeroVoteOption = m_zeroVoteOption;
  // A failed save affects only the next run; the options are used all the same.
  if (!SaveStoredSettings(toStore))
    Prompts().ShowMessageBox(this, Utf8(SaveSettingsWarningText()), Utf8(QCoreApplication::translate("CStartupOptionsDlg", "Save Settings Warning")),
                             kMbOk | kMbIconWarning);

  // Until this point GetChosenOptions returns 0 and writes nothing.
  m_accepted = 1;
  QDialog::accept();
}

// Escape runs the OK path too: the choices are either saved and accepted, or the autosave warning
// keeps the dialog open.
void CStartupOptionsDlg::reject() { OnOK(); }

void CStartupOptionsDlg::closeEvent(QCloseEvent* event) {
  if (!isVisible()) {
    event->accept();
    return;
  }
  OnOK();
  // A failed autosave check keeps the dialog open.
  if (isVisible())
    event->ignore();
  else
    event->accept();
}

int CStartupOptionsDlg::GetChosenOptions(std::uint16_t* numJudges, std::uint32_t* hideJudgesScores,
                                         std::uint32_t* roundTotalScore, std::uint32_t* addTotalScore,
                                         std::uint32_t* autoSaveHistoryList, std::string& historyFilePath,
                                         std::string& historyFileName, std::uint32_t* scoreRangeHigh,
                                         std::uint32_t* allowDecPt, std::uint32_t* zeroVoteOption) const {
  // The strings are cleared and set only when autoSaveHistoryList is asked for, since the path and
  // name go with that flag.
  if (!m_accepted) return 0;
  historyFilePath.clear();
  historyFileName.clear();
  if (numJudges) *numJudges = m_numJudges;
  if (hideJudgesScores) *hideJudgesScores = m_hideJudgesScores;
  if (roundTotalScore) *roundTotalScore = m_roundTotalScore;
  if (addTotalScore) *addTotalScore = m_addTotalScore;
  if (autoSaveHistoryList) {
    *autoSaveHistoryList = m_autoSaveHistoryList;
    historyFilePath = m_historyFilePath;
    historyFileName = m_historyFileName;
  }
  if (scoreRangeHigh) *scoreRangeHigh = m_scoreRangeHigh;
  if (allowDecPt) *allowDecPt = m_allowDecPt;
  // Zero votes are never in force with a single judge.
  if (zeroVoteOption) *zeroVoteOption = m_numJudges == 1 ? 0 : m_zeroVoteOption;
  return 1;
}

int CStartupOptionsDlg::GetChosenOptions(JudgingSettings& s) const {
  return GetChosenOptions(&s.numJudges, &s.hideJudgesScores, &s.roundTotalScore, &s.addTotalScore,
                          &s.autoSaveHistoryList, s.historyFilePath, s.historyFileName, &s.scoreRangeHigh,
                          &s.allowDecPt, &s.zeroVoteOption);
}

bool CStartupOptionsDlg::IsChecked(int id) const {
  // An id with no control, or a control that is not a button, reads as unchecked.
  const auto* button = qobject_cast<const QAbstractButton*>(GetDlgItem(*this, id));
  return button && button->isChecked();
}

void CStartupOptionsDlg::SetCheck(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(*this, id))) button->setChecked(checked);
}

}  // namespace jurex
