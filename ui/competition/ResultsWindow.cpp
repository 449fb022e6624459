/*
 * Builds the operator's results dialog: a tree of each category's ranked and unscored entries with
 * the correction trail under it, and a fixed-width column of commands for tie-break rounds, awards
 * and corrections, and the audience screen. Refresh is the one redraw path. The constructor hooks
 * it to the change callbacks of both the competition and the show, so a change made from a button
 * returns as a full repaint. FillTable rebuilds the tree from freshly computed standings. It
 * restores the selection through the entry index kept as user data in the rank column, while
 * m_filling mutes SelectionChanged. Commands that need typing or a file are only emitted as
 * signals.
 */
#include "ui/competition/ResultsWindow.h"

#include <algorithm>

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "competition/CompetitionTexts.h"
#include "competition/Standings.h"
#include "core/NumberFormat.h"

namespace jurex {
namespace {

// An empty category is shown with the NoCategory text, while the combo keeps the raw, possibly
// empty, string as its data so it still matches the entries' category.
QString CategoryName(const std::string& category) {
  return QString::fromStdString(category.empty() ? texts::NoCategory() : category);
}

// kColumns must stay last: it is the column count given to the tree and the bound of the greying
// loop for unscored entries.
enum Column { kRank, kEntry, kTitle, kAuthor, kClub, kScore, kTieBreak, kAward, kAccepted, kColumns };

// The object name lets the constructor find the awardsByRank button again with findChild. A
// checkable button's clicked signal carries its new checked state, which the review, reveal, grid
// and by-score handlers read.
QPushButton* Button(const QString& text, const char* name, QWidget* parent, bool checkable = false) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setCheckable(checkable);
  return button;
}

// A wrapping note of a fixed number of lines, so that the panel does not jump as its text changes.
QLabel* Note(int lines, QWidget* parent) {
  auto* note = new QLabel(parent);
  note->setWordWrap(true);
  // The height is line spacing times the line count, for example 16 px × 3 = 48 px; longer text
  // does not grow the label.
  note->setFixedHeight(note->fontMetrics().lineSpacing() * lines);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return note;
}

}  // namespace

ResultsWindow::ResultsWindow(Competition& competition, AudienceShow& show, QWidget* parent)
    : QDialog(parent), m_competition(competition), m_show(show) {
  setWindowTitle(tr("Results of the Evening"));
  // Non-modal: the rest of the application keeps taking input while the window is open.
  setModal(false);
  auto* layout = new QHBoxLayout(this);

  // The table with the correction trail under it, and the names and the report below them; the
  // commands at the right.
  auto* left = new QVBoxLayout();
  m_heading = new QLabel(this);
  m_heading->setWordWrap(true);
  left->addWidget(m_heading);
  m_table = new QTreeWidget(this);
  m_table->setColumnCount(kColumns);
  m_table->setHeaderLabels({tr("Rank"), tr("Entry"), tr("Title"), tr("Author"), tr("Club"), tr("Score"),
                            tr("Tie-break"), tr("Award"), tr("Accepted")});
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setUniformRowHeights(true);
  // Columns size to their contents, and the last one does not stretch, so a wide table scrolls
  // instead of squeezing columns.
  m_table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->header()->setStretchLastSection(false);
  left->addWidget(m_table, 1);
  left->addWidget(new QLabel(tr("Corrections:"), this));
  m_trail = new QListWidget(this);
  m_trail->setFixedHeight(80);
  left->addWidget(m_trail);
  auto* bottom = new QHBoxLayout();
  QPushButton* settings = Button(tr("Names and Acceptances..."), "settings", this);
  QPushButton* exportReport = Button(tr("Export Report..."), "export", this);
  QPushButton* close = Button(tr("Close"), "close", this);
  bottom->addWidget(settings);
  bottom->addWidget(exportReport);
  bottom->addStretch(1);
  bottom->addWidget(close);
  left->addLayout(bottom);
  layout->addLayout(left, 1);

  // The commands, in a column of fixed width: they stay where they are whatever the table holds.
  auto* sidePanel = new QWidget(this);
  sidePanel->setFixedWidth(340);
  auto* side = new QVBoxLayout(sidePanel);
  side->setContentsMargins(0, 0, 0, 0);
  // The tie-break round: a cut-off in a category, and the entries tied across it voted again.
  auto* round = new QGroupBox(tr("Tie-break round"), this);
  auto* roundLayout = new QVBoxLayout(round);
  auto* placeRow = new QHBoxLayout();
  m_category = new QComboBox(round);
  m_category->setObjectName(QStringLiteral("category"));
  placeRow->addWidget(m_category, 1);
  placeRow->addWidget(new QLabel(tr("cut off after place"), round));
  m_place = new QSpinBox(round);
  m_place->setObjectName(QStringLiteral("cutoff"));
  // SetCutoffTo writes into this range: the last-award preset is never below 1.
  m_place->setRange(1, 9999);
  placeRow->addWidget(m_place);
  roundLayout->addLayout(placeRow);
  auto* presets = new QHBoxLayout();
  QPushButton* lastAward = Button(tr("Last Award Place"), "lastAwardPlace", round);
  // Kept as a member because Refresh enables it only under a rate acceptance rule; the last-award
  // preset stays local since it is never disabled.
  m_acceptanceLine = Button(tr("Acceptance Line"), "acceptanceLine", round);
  presets->addWidget(lastAward);
  presets->addWidget(m_acceptanceLine);
  roundLayout->addLayout(presets);
  auto* roundRow = new QHBoxLayout();
  m_offerRound = Button(tr("Vote the Tied Again..."), "offerRound", round);
  m_endRound = Button(tr("End the Round"), "endRound", round);
  roundRow->addWidget(m_offerRound);
  roundRow->addWidget(m_endRound);
  roundLayout->addLayout(roundRow);
  m_roundState = Note(2, round);
  roundLayout->addWidget(m_roundState);
  side->addWidget(round);

  // Awards by rank; the selected entry's award by hand, and its score corrected.
  auto* awards = new QGroupBox(tr("Awards and corrections"), this);
  auto* awardsLayout = new QVBoxLayout(awards);
  awardsLayout->addWidget(Button(tr("Give Awards by Rank"), "awardsByRank", awards));
  auto* awardRow = new QHBoxLayout();
  awardRow->addWidget(new QLabel(tr("Selected entry:"), awards));
  m_award = new QComboBox(awards);
  m_award->setObjectName(QStringLiteral("award"));
  awardRow->addWidget(m_award, 1);
  awardsLayout->addLayout(awardRow);
  m_correct = Button(tr("Correct the Selected Score..."), "correct", awards);
  awardsLayout->addWidget(m_correct);
  m_awardNote = Note(3, awards);
  awardsLayout->addWidget(m_awardNote);
  side->addWidget(awards);

  // The audience screen between votes.
  auto* audience = new QGroupBox(tr("Audience screen"), this);
  auto* audienceLayout = new QVBoxLayout(audience);
  auto* reviewRow = new QHBoxLayout();
  m_review = Button(tr("Review (R)"), "review", audience, true);
  m_grid = Button(tr("Grid (G)"), "grid", audience, true);
  m_byScore = Button(tr("By Score (O)"), "byScore", audience, true);
  reviewRow->addWidget(m_review);
  reviewRow->addWidget(m_grid);
  reviewRow->addWidget(m_byScore);
  audienceLayout->addLayout(reviewRow);
  auto* stepRow = new QHBoxLayout();
  QPushButton* previous = Button(tr("< Back"), "previous", audience);
  QPushButton* next = Button(tr("On >"), "next", audience);
  QPushButton* nextCategory = Button(tr("Category (C)"), "nextCategory", audience);
  stepRow->addWidget(previous);
  stepRow->addWidget(next);
  stepRow->addWidget(nextCategory);
  audienceLayout->addLayout(stepRow);
  m_reveal = Button(tr("Reveal the Awards (A)"), "reveal", audience, true);
  audienceLayout->addWidget(m_reveal);
  side->addWidget(audience);
  side->addStretch(1);
  layout->addWidget(sidePanel);

  // This fires too while FillTable clears and refills the tree; m_filling turns those calls into
  // no-ops.
  connect(m_table, &QTreeWidget::currentItemChanged, this, &ResultsWindow::SelectionChanged);
  connect(lastAward, &QPushButton::clicked, this, [this] { SetCutoffTo(false); });
  connect(m_acceptanceLine, &QPushButton::clicked, this, [this] { SetCutoffTo(true); });
  // The window only announces the round: the raw category data string and the spin box place go
  // out, and whoever handles RoundAsked starts it.
  connect(m_offerRound, &QPushButton::clicked, this,
          [this] { emit RoundAsked(QString::fromStdString(CutoffCategory()), CutoffPlace()); });
  // The competition's change callback then runs Refresh, which disables End and enables the offer
  // again.
  connect(m_endRound, &QPushButton::clicked, this, [this] { m_competition.EndRound(); });
  // The group box parents this button, so findChild finds it by the name the Button helper gave
  // it.
  connect(awards->findChild<QPushButton*>(QStringLiteral("awardsByRank")), &QPushButton::clicked, this,
          &ResultsWindow::GiveAwardsByRank);
  // activated fires only on a user's choice, not on the setCurrentIndex in SelectionChanged, so
  // refilling the combo gives no award.
  connect(m_award, &QComboBox::activated, this, &ResultsWindow::GiveAward);
  connect(m_correct, &QPushButton::clicked, this, [this] {
    if (Selected() != kNoEntry) emit CorrectionAsked(Selected());
  });
  // The click's new state decides between starting the mode and going back to voting. The Refresh
  // right after resets the checked states from the show's actual mode.
  connect(m_review, &QPushButton::clicked, this, [this](bool on) {
    if (on) {
      m_show.StartReview();
    } else {
      m_show.BackToVoting();
    }
    Refresh();
  });
  connect(m_reveal, &QPushButton::clicked, this, [this](bool on) {
    if (on) {
      m_show.StartReveal();
    } else {
      m_show.BackToVoting();
    }
    Refresh();
  });
  // These pass straight to the show without a Refresh; Refresh copies them back only while a
  // review slide is up.
  connect(m_grid, &QPushButton::clicked, this, [this](bool on) { m_show.SetGrid(on); });
  connect(m_byScore, &QPushButton::clicked, this, [this](bool on) { m_show.SetByScore(on); });
  connect(previous, &QPushButton::clicked, this, [this] { m_show.Step(-1); });
  connect(next, &QPushButton::clicked, this, [this] { m_show.Step(1); });
  connect(nextCategory, &QPushButton::clicked, this, [this] { m_show.NextCategory(); });
  connect(settings, &QPushButton::clicked, this, &ResultsWindow::SettingsAsked);
  connect(exportReport, &QPushButton::clicked, this, &ResultsWindow::ExportAsked);
  // Hiding keeps the window, its state and its callbacks, so it can be shown again as it was.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);

  competition.OnChange([this] { Refresh(); });
  show.OnChange([this] { Refresh(); });
  resize(1040, 640);
  // Refresh first fills the category combo, then the cut-off defaults to the last award place, for
  // example 3 with three award names.
  Refresh();
  SetCutoffTo(false);
}

EntryIndex ResultsWindow::Selected() const {
  const QTreeWidgetItem* item = m_table->currentItem();
  // Category headings carry no user data, so a selected heading reads as kNoEntry, as does no
  // selection.
  if (!item || !item->data(kRank, Qt::UserRole).isValid()) return kNoEntry;
  return item->data(kRank, Qt::UserRole).value<qulonglong>();
}

// The item's data is read, not its shown text, so the no-category item yields the empty string the
// entries carry.
std::string ResultsWindow::CutoffCategory() const { return m_category->currentData().toString().toUtf8().toStdString(); }

int ResultsWindow::CutoffPlace() const { return m_place->value(); }

void ResultsWindow::Refresh() {
  // With the competition closed nothing is redrawn, and the window keeps what it last showed.
  if (!m_competition.IsOpen()) return;
  FillCategories();
  FillTable();
  // ActiveRound is 1-based with 0 meaning no round, hence the index round - 1.
  const std::size_t round = m_competition.ActiveRound();
  if (round != 0) {
    const TieBreakRound& r = m_competition.Rounds()[round - 1];
    QStringList entries;
    std::size_t voted = 0;
    for (EntryIndex entry : r.entries) {
      entries << QString::fromStdString(m_competition.List().entries[entry].id);
      // Counts the round's entries that already have a round result: for example, 3 tied with 2
      // voted gives "(2 of 3 voted)".
      if (m_competition.RoundResultOf(entry, round)) ++voted;
    }
    // .arg(round) fills %1; the two-string arg fills the lowest remaining markers, %2 and %3; the
    // last two fill %4 and %5.
    m_roundState->setText(tr("Tie-break round %1 in %2 is being voted: %3 (%4 of %5 voted).")
                              .arg(round)
                              .arg(CategoryName(r.category), entries.join(QStringLiteral(", ")))
                              .arg(voted)
                              .arg(r.entries.size()));
  } else {
    m_roundState->setText(m_competition.Rounds().empty() ? tr("No tie-break round held.")
                                                         : tr("Tie-break rounds held: %1.").arg(m_competition.Rounds().size()));
  }
  // End is offered only during a round and a new round only outside one, so this window never asks
  // for a second round while one is voted.
  m_endRound->setEnabled(round != 0);
  m_acceptanceLine->setEnabled(m_competition.Choices().acceptance.kind == AcceptanceRule::Kind::kRate);
  m_offerRound->setEnabled(round == 0);

  // The trail is rebuilt whole on each Refresh, one line per correction in the competition's
  // order.
  m_trail->clear();
  for (const Correction& c : m_competition.Corrections()) {
    // A correction points at a row; the row's target gives the entry index.
    const Entry& entry = m_competition.List().entries[m_competition.Rows()[c.row].target.entry];
    QStringList before;
    QStringList after;
    for (const std::string& j : c.judgesBefore) before << QString::fromStdString(j);
    for (const std::string& j : c.judgesAfter) after << QString::fromStdString(j);
    // The time shows as local hours and minutes without a date; one eight-string arg fills %1 to
    // %8.
    m_trail->addItem(tr("%1  %2 \"%3\": %4 (%5) to %6 (%7): %8")
                         .arg(QDateTime::fromSecsSinceEpoch(c.time).toString(QStringLiteral("HH:mm")),
                              QString::fromStdString(entry.id), QString::fromStdString(entry.title),
                              QString::fromStdString(c.scoreBefore), before.join(QStringLiteral(", ")),
                              QString::fromStdString(c.scoreAfter), after.join(QStringLiteral(", ")),
                              QString::fromStdString(c.reason)));
  }

  const AudienceShow::Mode mode = m_show.CurrentMode();
  m_review->setChecked(mode == AudienceShow::Mode::kReview);
  // A mode's button stays enabled while that mode is active, so it can be switched off even when
  // the show no longer allows starting it.
  m_review->setEnabled(mode == AudienceShow::Mode::kReview || m_show.CanReview());
  m_reveal->setChecked(mode == AudienceShow::Mode::kReveal);
  m_reveal->setEnabled(mode == AudienceShow::Mode::kReveal || m_show.CanReveal());
  // Outside a review slide each button keeps its own checked state.
  m_grid->setChecked(m_show.Slide().kind == AudienceSlide::Kind::kReview ? m_show.Slide().grid : m_grid->isChecked());
  m_byScore->setChecked(m_show.Slide().kind == AudienceSlide::Kind::kReview ? m_show.Slide().byScore
                                                                              : m_byScore->isChecked());
  // Run here because FillTable muted the selection handler; this refills the award combo for the
  // restored selection.
  SelectionChanged();
}

void ResultsWindow::FillCategories() {
  const QString chosen = m_category->currentData().toString();
  std::vector<std::string> names;
  for (const Entry& entry : m_competition.List().entries)
    if (std::find(names.begin(), names.end(), entry.category) == names.end()) names.push_back(entry.category);
  // The combo is rebuilt only when the number of distinct categories changes; otherwise items and
  // choice stay as they are.
  if (m_category->count() == static_cast<int>(names.size())) return;
  m_category->clear();
  for (const std::string& name : names) m_category->addItem(CategoryName(name), QString::fromStdString(name));
  const int at = m_category->findData(chosen);
  // The previous choice is found again by its data; if it is gone, the first category is chosen.
  m_category->setCurrentIndex(at < 0 ? 0 : at);
}

void ResultsWindow::FillTable() {
  const Standings standings = ComputeStandings(m_competition);
  // Read before clear() removes the items, so the same entry can be selected again below.
  const EntryIndex selected = Selected();
  const bool accepting = m_competition.Choices().acceptance.kind != AcceptanceRule::Kind::kNone;
  m_filling = true;
  m_table->clear();
  QStringList heading;
  for (const CategoryStanding& category : standings.categories) {
    auto* top = new QTreeWidgetItem(m_table);
    QString text = tr("%1: %2 ranked").arg(CategoryName(category.name)).arg(category.ranked.size());
    if (accepting) {
      const Acceptance& a = category.acceptance;
      // For example "accepted 12 of 40" followed by the rate as a percentage.
      text += tr("; accepted %1 of %2 (%3 %)").arg(a.count).arg(a.ranked).arg(a.RatePercent());
      if (a.threshold) {
        int decimals = 0;
        for (const EntryStanding& s : category.ranked)
          if (s.score.find('.') != std::string::npos) decimals = 1;
        text += tr(", threshold %1").arg(QString::fromStdString(FormatFixed(*a.threshold, decimals)));
      }
      if (!a.tiedAtLine.empty()) text += tr("; %1 tied across the acceptance line").arg(a.tiedAtLine.size());
    }
    top->setText(kRank, text);
    // The heading row's text spans all columns rather than fitting the rank column.
    top->setFirstColumnSpanned(true);
    QFont bold = top->font(kRank);
    bold.setBold(true);
    top->setFont(kRank, bold);
    heading << text;
    // Adds one entry row under the heading: ranked entries first, in standing order, then unscored
    // ones (s null), greyed, with no rank and "not voted".
    const auto add = [&](EntryIndex index, const EntryStanding* s) {
      const Entry& entry = m_competition.List().entries[index];
      auto* item = new QTreeWidgetItem(top);
      // Selected reads this index back.
      item->setData(kRank, Qt::UserRole, QVariant::fromValue<qulonglong>(index));
      item->setText(kEntry, QString::fromStdString(entry.id));
      item->setText(kTitle, QString::fromStdString(entry.title));
      item->setText(kAuthor, QString::fromStdString(entry.author));
      item->setText(kClub, QString::fromStdString(entry.club));
      if (s) {
        item->setText(kRank, QString::fromStdString(s->rank));
        const QString score = QString::fromStdString(s->score);
        item->setText(kScore, s->corrected ? tr("%1 (corrected)").arg(score) : score);
        QStringList tieBreaks;
        for (const std::string& t : s->tieBreaks) tieBreaks << QString::fromStdString(t);
        item->setText(kTieBreak, tieBreaks.join(QStringLiteral(" / ")));
        item->setText(kAward, QString::fromStdString(s->award));
        // Left blank when no acceptance rule is in force, so "No" means not accepted under a rule.
        item->setText(kAccepted, accepting ? (s->accepted ? tr("Yes") : tr("No")) : QString());
      } else {
        item->setText(kScore, tr("not voted"));
        for (int c = 0; c < kColumns; ++c) item->setForeground(c, palette().color(QPalette::Disabled, QPalette::Text));
      }
      // Re-selecting fires currentItemChanged, which m_filling mutes.
      if (index == selected) m_table->setCurrentItem(item);
    };
    for (const EntryStanding& s : category.ranked) add(s.entry, &s);
    for (EntryIndex index : category.unscored) add(index, nullptr);
  }
  // Expands every category so no entry is hidden under a collapsed heading.
  m_table->expandAll();
  m_filling = false;
  m_heading->setText(tr("%1 entries in %2 categories. Select an entry to give it an award by hand or to correct "
                        "its score.")
                         .arg(m_competition.List().entries.size())
                         .arg(standings.categories.size()));
}

void ResultsWindow::SelectionChanged() {
  if (m_filling) return;
  const EntryIndex entry = Selected();
  const ResultChoices& choices = m_competition.Choices();
  m_award->clear();
  // Item 0 is "no award", so combo index = award index + 1.
  m_award->addItem(tr("(no award)"));
  for (const std::string& name : choices.awardNames) m_award->addItem(QString::fromStdString(name));
  // Only a scored entry can be awarded or corrected; headings, unscored entries and no selection
  // disable both.
  const bool scored = entry != kNoEntry && m_competition.ResultOf(entry);
  m_award->setEnabled(scored);
  m_correct->setEnabled(scored);
  if (scored) {
    const std::size_t award = choices.AwardOf(entry);
    // Any AwardOf value not below the name count means no award. With names {Gold, Silver}, 1
    // gives combo index 2 (Silver) and 2 gives index 0.
    m_award->setCurrentIndex(award < choices.awardNames.size() ? static_cast<int>(award) + 1 : 0);
  }
}

void ResultsWindow::GiveAwardsByRank() {
  std::vector<std::pair<std::string, std::size_t>> tied;
  // AwardsByRank returns the new choices and fills tied with the category places it left ungiven.
  // SetChoices then triggers Refresh through the competition's callback.
  m_competition.SetChoices(AwardsByRank(ComputeStandings(m_competition), m_competition.Choices(), &tied));
  QStringList places;
  for (const auto& [category, place] : tied) places << tr("%1 place %2").arg(CategoryName(category)).arg(place);
  // The note is set only here, so it stays until the next press; an empty tied list clears it.
  m_awardNote->setText(places.isEmpty() ? QString()
                                        : tr("Tied, so given to nobody: %1. Hold a tie-break round or give them by hand.")
                                              .arg(places.join(QStringLiteral(", "))));
}

void ResultsWindow::GiveAward(int index) {
  const EntryIndex entry = Selected();
  if (entry == kNoEntry) return;
  ResultChoices choices = m_competition.Choices();
  // The inverse of SelectionChanged's mapping: index 0 (or -1) becomes awardNames.size(), meaning
  // no award, and index k becomes award k-1.
  choices.Give(entry, index <= 0 ? choices.awardNames.size() : static_cast<std::size_t>(index - 1));
  m_competition.SetChoices(choices);
}

void ResultsWindow::SetCutoffTo(bool acceptanceLine) {
  if (!acceptanceLine) {
    // The last award place is the number of award names, at least 1: three names give 3, none
    // gives 1.
    m_place->setValue(std::max<int>(1, static_cast<int>(m_competition.Choices().awardNames.size())));
    return;
  }
  const Standings standings = ComputeStandings(m_competition);
  const CategoryStanding* category = standings.Category(CutoffCategory());
  // The place is left unchanged when the chosen category has no standing or its acceptance line is
  // 0.
  if (category && category->acceptance.line > 0) m_place->setValue(static_cast<int>(category->acceptance.line));
}

}  // namespace jurex
