/*
 * Two dialogs that collect typed results data. ResultsSettingsDialog fills its fields from a copy
 * of the current ResultChoices, and Choices returns that copy with the name, judge names, award
 * names and acceptance rule overwritten, so members it does not show are kept. CorrectionDialog
 * shows the entry and its score with one field per keyed judge score and a reason; each edit
 * reruns Check, which asks the given Scorer for the new score and enables OK. Every typed text
 * goes through ToUtf8, trimmed.
 */
#include "ui/competition/ResultsDialogs.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace jurex {
namespace {

// Trims surrounding whitespace: " Anna " becomes "Anna", and a field of spaces only becomes empty.
std::string ToUtf8(const QString& text) { return text.trimmed().toUtf8().toStdString(); }

}  // namespace

ResultsSettingsDialog::ResultsSettingsDialog(const ResultChoices& choices, int judges, QWidget* parent)
    : QDialog(parent), m_choices(choices) {
  setWindowTitle(tr("Names and Acceptances"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout();
  m_name = new QLineEdit(QString::fromStdString(choices.name), this);
  m_name->setPlaceholderText(tr("As the report is headed"));
  form->addRow(tr("Competition:"), m_name);
  // One field per judge in use: with 3 judges and 2 stored names the third starts empty, and
  // stored names past the judges in use are not shown and are lost by Choices.
  for (int k = 0; k < judges; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    auto* judge =
        new QLineEdit(i < choices.judgeNames.size() ? QString::fromStdString(choices.judgeNames[i]) : QString(), this);
    m_judges.push_back(judge);
    form->addRow(tr("Judge %1:").arg(k + 1), judge);
  }
  QStringList names;
  for (const std::string& award : choices.awardNames) names << QString::fromStdString(award);
  // Joined with ", " so that Choices, splitting on commas and trimming, reads the same names back.
  m_awards = new QLineEdit(names.join(QStringLiteral(", ")), this);
  m_awards->setToolTip(tr("The awards from the first down, separated by commas"));
  form->addRow(tr("Awards:"), m_awards);
  layout->addLayout(form);

  // The acceptance rule: none, a share of each category at most, or a score at least.
  m_rule = new QComboBox(this);
  m_rule->addItems({tr("None"), tr("At most a share of each category"), tr("Every score at least a threshold")});
  // The items' order is taken as the Kind values, here and in Choices and the enable lambda.
  m_rule->setCurrentIndex(static_cast<int>(choices.acceptance.kind));
  form->addRow(tr("Acceptances:"), m_rule);
  m_ratePercent = new QSpinBox(this);
  m_ratePercent->setRange(1, 100);
  m_ratePercent->setSuffix(tr(" %"));
  // A stored share outside 1 to 100 is clamped by the spin box: 0 shows as 1.
  m_ratePercent->setValue(static_cast<int>(choices.acceptance.ratePercent));
  form->addRow(tr("Share at most:"), m_ratePercent);
  m_thresholdScore = new QDoubleSpinBox(this);
  m_thresholdScore->setRange(0.0, 500.0);
  m_thresholdScore->setDecimals(1);
  m_thresholdScore->setSingleStep(0.1);
  m_thresholdScore->setValue(choices.acceptance.threshold);
  form->addRow(tr("Threshold:"), m_thresholdScore);
  const auto enable = [this](int rule) {
    m_ratePercent->setEnabled(rule == static_cast<int>(AcceptanceRule::Kind::kRate));
    m_thresholdScore->setEnabled(rule == static_cast<int>(AcceptanceRule::Kind::kThreshold));
  };
  connect(m_rule, &QComboBox::currentIndexChanged, this, enable);
  // Run once by hand, since currentIndexChanged fires only on a later change.
  enable(m_rule->currentIndex());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

ResultChoices ResultsSettingsDialog::Choices() const {
  ResultChoices choices = m_choices;
  choices.name = ToUtf8(m_name->text());
  // Cleared and refilled from the fields, so there is exactly one name per judge in use, empty
  // ones included.
  choices.judgeNames.clear();
  for (const QLineEdit* judge : m_judges) choices.judgeNames.push_back(ToUtf8(judge->text()));
  choices.awardNames.clear();
  for (const QString& award : m_awards->text().split(QLatin1Char(','))) {
    const std::string name = ToUtf8(award);
    // Empty pieces are dropped: "Gold,, Silver," gives Gold and Silver.
    if (!name.empty()) choices.awardNames.push_back(name);
  }
  // The clamp maps a currentIndex of -1 (no item) to the first kind.
  choices.acceptance.kind = static_cast<AcceptanceRule::Kind>(std::clamp(m_rule->currentIndex(), 0, 2));
  // Share and threshold are stored whatever the rule, so values survive switching the rule back.
  choices.acceptance.ratePercent = static_cast<unsigned>(m_ratePercent->value());
  choices.acceptance.threshold = m_thresholdScore->value();
  return choices;
}

CorrectionDialog::CorrectionDialog(const Entry& entry, const FinalResult& result, Scorer score, QWidget* parent)
    : QDialog(parent), m_score(std::move(score)), m_keyed(result.keyed) {
  setWindowTitle(tr("Correct a Score"));
  auto* layout = new QVBoxLayout(this);
  // The multi-argument arg replaces %1 to %4 in one pass, so a title holding "%2" is not
  // substituted again.
  layout->addWidget(new QLabel(tr("Entry %1 \"%2\" by %3: score %4")
                                   .arg(QString::fromStdString(entry.id), QString::fromStdString(entry.title),
                                        QString::fromStdString(entry.author), QString::fromStdString(result.score)),
                               this));
  auto* form = new QFormLayout();
  for (std::size_t k = 0; k < result.keyed.size(); ++k) {
    auto* judge = new QLineEdit(QString::fromStdString(result.keyed[k]), this);
    m_judges.push_back(judge);
    form->addRow(tr("J%1:").arg(k + 1), judge);
    connect(judge, &QLineEdit::textChanged, this, &CorrectionDialog::Check);
  }
  m_reason = new QLineEdit(this);
  m_reason->setPlaceholderText(tr("Why the score is changed"));
  form->addRow(tr("Reason:"), m_reason);
  connect(m_reason, &QLineEdit::textChanged, this, &CorrectionDialog::Check);
  m_newScore = new QLabel(this);
  form->addRow(tr("New score:"), m_newScore);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The first judge's field gets the focus with its text selected, so typing replaces the keyed
  // score.
  if (!m_judges.empty()) {
    m_judges.front()->setFocus();
    m_judges.front()->selectAll();
  }
  // Run once so OK starts disabled: the scores are unchanged and the reason is empty.
  Check();
}

std::vector<std::string> CorrectionDialog::Judges() const {
  std::vector<std::string> judges;
  for (const QLineEdit* judge : m_judges) judges.push_back(ToUtf8(judge->text()));
  return judges;
}

std::string CorrectionDialog::Reason() const { return ToUtf8(m_reason->text()); }

void CorrectionDialog::Check() {
  const std::optional<CorrectedScore> corrected = m_score(Judges());
  m_newScore->setText(corrected ? QString::fromStdString(corrected->score) : tr("not scores the judges could cast"));
  // All three are needed; the comparison is on trimmed texts, so " 8" equals the keyed "8" while
  // "08" differs.
  m_ok->setEnabled(corrected && !Reason().empty() && Judges() != m_keyed);
}

}  // namespace jurex
