#pragma once
// The startup options dialog (template 142): preset from the settings store, lets the operator
// choose the options for this run, checks the autosave choice, writes the options back to the
// store and hands them to the main window. It can end only with the options accepted: OK, Escape
// and the close box all run the same OK handling.
#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>

#include "core/JudgingSettings.h"

class QCloseEvent;
class QShowEvent;

namespace jurex {

// Control ids of template 142.
constexpr int IDC_OPT_JUDGES_1 = 1040;
constexpr int IDC_OPT_JUDGES_2 = 1041;
constexpr int IDC_OPT_JUDGES_3 = 1042;
constexpr int IDC_OPT_JUDGES_5 = 1044;
constexpr int IDC_OPT_HIDE_SCORES = 1039;
constexpr int IDC_OPT_ROUND_TOTAL = 1058;
constexpr int IDC_OPT_ADD_TOTAL = 1061;
constexpr int IDC_OPT_AUTOSAVE = 1062;
constexpr int IDC_OPT_LOCATION = 1064;
constexpr int IDC_OPT_BROWSE = 1063;
constexpr int IDC_OPT_LOCATION_LABEL = 1065;
constexpr int IDC_OPT_RANGE_10 = 1066;
constexpr int IDC_OPT_RANGE_100 = 1067;
constexpr int IDC_OPT_ALLOW_DEC_PT = 1060;
constexpr int IDC_OPT_ZERO_VOTE = 1069;
constexpr int IDC_OPT_OK = 1;

class CStartupOptionsDlg : public QDialog {
  Q_OBJECT

 public:
  CStartupOptionsDlg();  // template 142, no parent
  ~CStartupOptionsDlg() override;

  // Opens the dialog with these options and this history file (the Location) instead of the stored
  // options: a run taken up from its journal. Call before DoModal.
  void Preset(const JudgingSettings& settings);

  // Runs the dialog modally. kIdOk once the options were accepted; -1 when the template is missing
  // and the dialog could not be shown.
  int DoModal();

  // Hands out the accepted options. Every pointer may be null; the path and name are emptied and
  // then set only when autoSave is given. The zero vote option is handed out as 0 with one judge.
  // Returns 1 when options were handed out, 0 (changing nothing) when the dialog was not accepted.
  int GetChosenOptions(std::uint16_t* numJudges, std::uint32_t* hideJudgesScores, std::uint32_t* roundTotalScore,
                       std::uint32_t* addTotalScore, std::uint32_t* autoSaveHistoryList,
                       std::string& historyFilePath, std::string& historyFileName, std::uint32_t* scoreRangeHigh,
                       std::uint32_t* allowDecPt, std::uint32_t* zeroVoteOption) const;
  // The same for all ten fields of the main window's settings.
  int GetChosenOptions(JudgingSettings& settings) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape: the OK handling, as the close box.
  void reject() override;

 private:
  bool OnInitDialog();
  void OnCommand(int id);
  void OnOK();
  void OnChooseFile();
  void ApplyAutoSaveRule();
  void ApplyAddTotalRule();
  void ApplyDecimalPointRule();

  bool IsChecked(int id) const;
  void SetCheck(int id, bool checked);

  bool m_built = false;
  bool m_initialised = false;
  std::optional<JudgingSettings> m_preset;

  std::uint32_t m_accepted = 0;
  std::uint16_t m_numJudges = 0;
  std::uint32_t m_hideJudgesScores = 0;
  std::uint32_t m_roundTotalScore = 0;
  std::uint32_t m_addTotalScore = 0;
  std::uint32_t m_autoSaveHistoryList = 0;
  std::string m_historyFileName;
  std::string m_historyFilePath;
  std::uint32_t m_scoreRangeHigh = 0;
  std::uint32_t m_allowDecPt = 0;
  std::uint32_t m_zeroVoteOption = 0;
};

}  // namespace jurex
