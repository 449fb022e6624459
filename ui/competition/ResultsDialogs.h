#pragma once
// The dialogs in which the operator types what the results need: the competition's name, the judges'
// names, the award names and the acceptance rule; and the correction of an entry's score (the judges'
// scores as they should have been keyed, and why). They only collect what is typed; the session
// checks it and hands it to the competition.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/Competition.h"
#include "competition/ScoreCorrection.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace jurex {

class ResultsSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // judges: the judges in use.
  ResultsSettingsDialog(const ResultChoices& choices, int judges, QWidget* parent);

  // The choices with what is typed now; awards given keep their places among the names.
  ResultChoices Choices() const;

  QLineEdit& Name() { return *m_name; }
  QLineEdit& AwardNames() { return *m_awards; }

 private:
  ResultChoices m_choices;
  QLineEdit* m_name = nullptr;
  std::vector<QLineEdit*> m_judges;
  QLineEdit* m_awards = nullptr;
  QComboBox* m_rule = nullptr;
  QSpinBox* m_ratePercent = nullptr;
  QDoubleSpinBox* m_thresholdScore = nullptr;
};

class CorrectionDialog : public QDialog {
  Q_OBJECT

 public:
  // score: what the judges' scores typed would make, or none when they could not be cast.
  using Scorer = std::function<std::optional<CorrectedScore>(const std::vector<std::string>& judges)>;
  CorrectionDialog(const Entry& entry, const FinalResult& result, Scorer score, QWidget* parent);

  std::vector<std::string> Judges() const;
  std::string Reason() const;

 private:
  // The new score shown as the judges' scores are typed; OK only for scores that can be cast, that
  // differ from those the entry has, and a reason.
  void Check();

  Scorer m_score;
  std::vector<std::string> m_keyed;
  std::vector<QLineEdit*> m_judges;
  QLineEdit* m_reason = nullptr;
  QLabel* m_newScore = nullptr;
  QPushButton* m_ok = nullptr;
};

}  // namespace jurex
