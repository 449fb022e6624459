/*
 * Builds and keeps up the operator's entries window: a tree of the entries in running order with
 * thumbnails, score, judges' cells and the current marker; the list's problems; and buttons, check
 * boxes and a screen chooser that forward to the session's Competition, AudienceShow and
 * AudienceScreens. The constructor wires the widgets, subscribes to the competition's and the
 * show's change callbacks, and ends with ListChanged. ListChanged reloads what belongs to a new
 * list (thumbnail files, problems, screens) and then calls Refresh, which rewrites every row from
 * the competition's order and results, rebuilding rows only when their count changed. Thumbnails
 * come from the window's own PictureCache through its Ready signal and land in the place column's
 * icon.
 */
#include "ui/competition/EntriesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "competition/CompetitionTexts.h"
#include "ui/audience/AudienceScreens.h"
#include "ui/audience/AudienceWindow.h"
#include "ui/audience/BesideConsole.h"
#include "ui/competition/CompetitionSession.h"

namespace jurex {
namespace {

// kColumns is the column count (nine), used for setColumnCount and the font loop; the header
// labels below must stay in this order, with an empty label for kState.
enum Column { kPlace, kId, kTitle, kAuthor, kClub, kCategory, kScore, kJudges, kState, kColumns };
// Logical size of a thumbnail: the tree's icon size, the failed placeholder's size, and, scaled by
// the device pixel ratio, the box the cache decodes into.
const QSize kThumbnail(72, 48);

}  // namespace

// Parented to the console and non-modal, so the operator keeps using the console while the list is
// open.
EntriesWindow::EntriesWindow(CompetitionSession& session, QWidget& console)
    : QDialog(&console), m_session(session), m_console(console) {
  setWindowTitle(tr("Entries"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  m_heading = new QLabel(this);
  m_heading->setWordWrap(true);
  layout->addWidget(m_heading);

  m_list = new QTreeWidget(this);
  m_list->setColumnCount(kColumns);
  m_list->setHeaderLabels({tr("#"), tr("Entry"), tr("Title"), tr("Author"), tr("Club"), tr("Category"), tr("Score"),
                           tr("Judges"), QString()});
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setIconSize(kThumbnail);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_list->header()->setStretchLastSection(false);
  // Stretch 3 against the problems list's 1: the entries get three quarters of the spare height.
  layout->addWidget(m_list, 3);

  m_problemsHeading = new QLabel(this);
  layout->addWidget(m_problemsHeading);
  m_problems = new QListWidget(this);
  layout->addWidget(m_problems, 1);

  auto* commands = new QHBoxLayout();
  m_pick = new QPushButton(tr("Vote Selected Entry Next"), this);
  m_shuffle = new QPushButton(tr("Shuffle Order"), this);
  m_blackout = new QPushButton(tr("Blackout (B)"), this);
  // Checkable so it shows the blackout state; Refresh and the show's callback set it from the
  // slide.
  m_blackout->setCheckable(true);
  commands->addWidget(m_pick);
  commands->addWidget(m_shuffle);
  commands->addWidget(m_blackout);
  commands->addStretch();
  layout->addLayout(commands);

  auto* titles = new QHBoxLayout();
  m_titlesWhileVoting = new QCheckBox(tr("Show titles while voting"), this);
  m_titlesAfterVote = new QCheckBox(tr("Show title and author after the vote"), this);
  titles->addWidget(m_titlesWhileVoting);
  titles->addWidget(m_titlesAfterVote);
  titles->addStretch();
  layout->addLayout(titles);
  auto* audience = new QHBoxLayout();
  m_screen = new QComboBox(this);
  m_screen->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Keeps the chooser at least 16 characters wide even though screen names can be long.
  m_screen->setMinimumContentsLength(16);
  audience->addWidget(new QLabel(tr("Audience screen:"), this));
  audience->addWidget(m_screen, 1);

  auto* results = new QPushButton(tr("Results..."), this);
  auto* close = new QPushButton(tr("Close"), this);
  audience->addStretch();
  audience->addWidget(results);
  audience->addWidget(close);
  layout->addLayout(audience);

  Competition& competition = m_session.GetCompetition();
  AudienceShow& show = m_session.Show();
  // The UserRole data on the place column holds the entry's EntryIndex (set in Refresh), not its
  // place, so Pick gets the entry itself; with no current item nothing happens.
  connect(m_pick, &QPushButton::clicked, this, [this, &competition] {
    if (QTreeWidgetItem* item = m_list->currentItem())
      competition.Pick(item->data(kPlace, Qt::UserRole).value<qulonglong>());
  });
  connect(m_shuffle, &QPushButton::clicked, this,
          [&competition] { competition.Shuffle(QRandomGenerator::system()->generate64()); });
  // Connected to clicked rather than toggled, so the setChecked calls that mirror the show never
  // call SetBlackout back.
  connect(m_blackout, &QPushButton::clicked, this, [&show](bool black) { show.SetBlackout(black); });
  connect(m_titlesWhileVoting, &QCheckBox::toggled, this, [&show](bool on) { show.SetTitlesWhileVoting(on); });
  connect(m_titlesAfterVote, &QCheckBox::toggled, this, [&show](bool on) { show.SetTitlesAfterVote(on); });
  // Item 0 is Automatic (no screen asked), item i is screen i-1: index 2 asks for screen 1.
  // Without an AudienceScreens yet, the choice is dropped.
  connect(m_screen, &QComboBox::activated, this, [this](int index) {
    if (AudienceScreens* screens = m_session.Screens())
      screens->SetAsked(index <= 0 ? std::nullopt : std::optional<int>(index - 1));
  });
  connect(results, &QPushButton::clicked, this, [this] { m_session.ShowResults(); });
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  connect(&m_thumbnails, &PictureCache::Ready, this, &EntriesWindow::ThumbnailReady);
  // Screens coming and going change the items, so the chooser is rebuilt from scratch each time.
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  connect(app, &QGuiApplication::screenAdded, this, &EntriesWindow::FillScreens);
  connect(app, &QGuiApplication::screenRemoved, this, &EntriesWindow::FillScreens);

  competition.OnChange([this] { Refresh(); });
  // A change of the show only touches the blackout button; rows are redrawn by the competition's
  // callback.
  show.OnChange([this, &show] { m_blackout->setChecked(show.Slide().blackout); });
  ListChanged();
}

void EntriesWindow::ShowBesideConsole() {
  // Placed only when hidden, so a visible window the operator moved stays where it is.
  if (!isVisible()) PlaceAgain();
  show();
  raise();
}

void EntriesWindow::PlaceAgain() {
  // Clear of the audience window too, when it is an ordinary window beside the console.
  PlaceBesideConsole(*this, m_console, QSize(860, 560), QSize(420, 300), {m_session.Audience()});
}

void EntriesWindow::ListChanged() {
  const EntryList& list = m_session.GetCompetition().List();
  std::vector<QString> paths;
  // Paths in list order, so the cache's file index equals the EntryIndex used everywhere else.
  for (const Entry& entry : list.entries) paths.push_back(QString::fromStdString(entry.path));
  m_thumbnails.SetFiles(paths);
  // Decoded at physical pixels: at a ratio of 2 the box is 144 x 96.
  m_thumbnails.SetBox(kThumbnail * devicePixelRatioF());
  m_problems->clear();
  for (const EntryProblem& problem : list.problems)
    m_problems->addItem(QString::fromStdString(texts::ProblemLine(problem.row, problem.text)));
  m_problemsHeading->setText(list.problems.empty() ? tr("No problems found in the list.")
                                                   : tr("Problems found in the list: %1 (none stops the evening)")
                                                         .arg(list.problems.size()));
  FillScreens();
  Refresh();
  std::vector<EntryIndex> all = m_session.GetCompetition().Order();
  // Every entry in the running order is kept decoded, so all rows can keep their thumbnails.
  m_thumbnails.Keep(all);
}

void EntriesWindow::FillScreens() {
  m_screen->clear();
  // activated is emitted only by the user, so clearing and refilling never changes the asked
  // screen.
  m_screen->addItem(tr("Automatic"));
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int i = 0; i < screens.size(); ++i) {
    const QRect g = screens[i]->geometry();
    m_screen->addItem(tr("Screen %1: %2 (%3 x %4)").arg(i).arg(screens[i]->name()).arg(g.width()).arg(g.height()));
  }
  const AudienceScreens* audience = m_session.Screens();
  const std::optional<int> asked = audience ? audience->Asked() : std::nullopt;
  // An asked screen that no longer exists shows as Automatic: asked 2 with two screens selects
  // item 0.
  m_screen->setCurrentIndex(asked && *asked < screens.size() ? *asked + 1 : 0);
}

void EntriesWindow::Refresh() {
  const Competition& competition = m_session.GetCompetition();
  const EntryList& list = competition.List();
  const RunningOrder& order = competition.Order();
  // Any order that differs from the listed order of the same size counts as shuffled.
  const bool shuffled = order != ListedOrder(order.size());
  m_heading->setText((shuffled ? tr("%1 entries from %2, in a shuffled order (no author twice in a row where "
                                    "possible).")
                                 : tr("%1 entries from %2, in the listed order."))
                         .arg(list.entries.size())
                         .arg(QString::fromStdString(list.source)));
  // The selection is remembered by entry, not by row, so it follows the entry after a shuffle or a
  // rebuild.
  const EntryIndex selected =
      m_list->currentItem() ? m_list->currentItem()->data(kPlace, Qt::UserRole).value<qulonglong>() : kNoEntry;
  // Rows are rebuilt only when their number differs; otherwise the existing items are rewritten in
  // place.
  if (m_list->topLevelItemCount() != static_cast<int>(order.size())) {
    m_list->clear();
    for (std::size_t place = 0; place < order.size(); ++place) new QTreeWidgetItem(m_list);
  }
  for (std::size_t place = 0; place < order.size(); ++place) {
    const EntryIndex index = order[place];
    const Entry& entry = list.entries[index];
    QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(place));
    item->setData(kPlace, Qt::UserRole, QVariant::fromValue<qulonglong>(index));
    item->setText(kPlace, QString::number(place + 1));
    item->setText(kId, QString::fromStdString(entry.id));
    item->setText(kTitle, QString::fromStdString(entry.title));
    item->setText(kAuthor, QString::fromStdString(entry.author));
    item->setText(kClub, QString::fromStdString(entry.club));
    item->setText(kCategory, QString::fromStdString(entry.category));
    const VotedRow* result = competition.ResultOf(index);
    QStringList judges;
    if (result)
      for (std::size_t k = 2; k < result->cells.size(); ++k) judges << QString::fromStdString(result->cells[k]);
    item->setText(kScore, result && result->cells.size() > 1 ? QString::fromStdString(result->cells[1]) : QString());
    item->setText(kJudges, judges.join(QStringLiteral(" ")));
    const bool current = index == competition.Cursor();
    item->setText(kState, current ? tr("Current") : QString());
    QFont font = item->font(kTitle);
    font.setBold(current);
    // The current entry's row is bold in every column, starting from the title column's font.
    for (int c = 0; c < kColumns; ++c) item->setFont(c, font);
    if (index == selected) m_list->setCurrentItem(item);
    // Only rows without an icon ask the cache, which covers rows just rebuilt by clear.
    if (item->icon(kPlace).isNull()) ThumbnailReady(index);
  }
  m_shuffle->setEnabled(!competition.HasResults());
  m_blackout->setChecked(m_session.Show().Slide().blackout);
}

void EntriesWindow::ThumbnailReady(EntryIndex entry) {
  const Competition& competition = m_session.GetCompetition();
  // The row is found through the entry's place in the running order; topLevelItem gives null for a
  // place past the rows, and then nothing is drawn.
  const std::size_t place = competition.PlaceOf(entry);
  QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(place));
  if (!item) return;
  switch (m_thumbnails.StateOf(entry)) {
    case PictureCache::State::kReady: {
      QPixmap pixmap = QPixmap::fromImage(m_thumbnails.Picture(entry));
      // The ratio makes the physical-pixel image show at the logical 72 x 48.
      pixmap.setDevicePixelRatio(devicePixelRatioF());
      item->setIcon(kPlace, QIcon(pixmap));
      break;
    }
    case PictureCache::State::kFailed: {
      // The placeholder the audience would see, small: grey, crossed.
      QPixmap pixmap(kThumbnail);
      pixmap.fill(QColor(60, 60, 60));
      QPainter painter(&pixmap);
      painter.setPen(QColor(140, 140, 140));
      painter.drawLine(0, 0, kThumbnail.width(), kThumbnail.height());
      painter.drawLine(kThumbnail.width(), 0, 0, kThumbnail.height());
      painter.end();
      item->setIcon(kPlace, QIcon(pixmap));
      item->setToolTip(kPlace, tr("Picture not available"));
      break;
    }
    // Other states leave the icon as it is; the cache's Ready signal calls again once the picture
    // is decoded or fails.
    default:
      break;
  }
}

}  // namespace jurex
