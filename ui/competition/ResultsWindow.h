#pragma once
// The operator's view of the results of the evening: every category's entries ranked with their
// scores, tie-break scores, awards and acceptances, and the acceptance figures, all live; and the
// commands: a tie-break round over the entries tied across a cut-off (the last award place, the
// acceptance line or any place), the awards by rank or by hand, the correction of a score with its
// trail, the review and the reveal on the audience screen, the names and acceptance rule, and the
// report. What needs typing or asking (a round, a correction, the names, the report's file) it asks
// the session for through its signals; the rest it asks of the competition and the audience show.
#include <QDialog>
#include <QString>

#include "competition/AudienceShow.h"
#include "competition/Competition.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace jurex {

class ResultsWindow : public QDialog {
  Q_OBJECT

 public:
  ResultsWindow(Competition& competition, AudienceShow& show, QWidget* parent);

  // The entry selected in the table, or kNoEntry.
  EntryIndex Selected() const;
  // The category of the cut-off, and its place.
  std::string CutoffCategory() const;
  int CutoffPlace() const;

  QTreeWidget& Table() { return *m_table; }
  QLabel& RoundState() { return *m_roundState; }

 signals:
  // A tie-break round over the entries of category tied across the cut-off after place.
  void RoundAsked(const QString& category, int place);
  void CorrectionAsked(jurex::EntryIndex entry);
  void SettingsAsked();
  void ExportAsked();

 private:
  void Refresh();
  void FillTable();
  void FillCategories();
  void SelectionChanged();
  void GiveAwardsByRank();
  void GiveAward(int index);
  void SetCutoffTo(bool acceptanceLine);

  Competition& m_competition;
  AudienceShow& m_show;
  QLabel* m_heading = nullptr;
  QTreeWidget* m_table = nullptr;
  QComboBox* m_category = nullptr;
  QSpinBox* m_place = nullptr;
  QPushButton* m_acceptanceLine = nullptr;
  QPushButton* m_offerRound = nullptr;
  QPushButton* m_endRound = nullptr;
  QLabel* m_roundState = nullptr;
  QComboBox* m_award = nullptr;
  QLabel* m_awardNote = nullptr;
  QPushButton* m_correct = nullptr;
  QListWidget* m_trail = nullptr;
  QPushButton* m_review = nullptr;
  QPushButton* m_grid = nullptr;
  QPushButton* m_byScore = nullptr;
  QPushButton* m_reveal = nullptr;
  bool m_filling = false;
};

}  // namespace jurex
