/*
 * Ties an evening's competition to the running judging. The competition and the audience show join
 * the core's events, the journal records and restores the competition's state, and the history
 * writes a results file with each history file. Opening an entry list, or restoring a run, leads
 * through Opened, which loads the pictures, turns on the blackout and review keys, and creates the
 * audience window and its screen placement once. Most actions do nothing until the competition is
 * open. Around each modal dialog the keyboard registration is dropped and then restored.
 */
#include "ui/competition/CompetitionSession.h"

#include <QDate>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <QRandomGenerator>
#include <QWidget>

#include "competition/CompetitionTexts.h"
#include "competition/EntryListReader.h"
#include "competition/ReportDocument.h"
#include "competition/ResultsFile.h"
#include "competition/Standings.h"
#include "history/HistoryLines.h"
#include "platform/Prompts.h"
#include "ui/audience/AudienceScreens.h"
#include "ui/audience/AudienceWindow.h"
#include "ui/audience/BesideConsole.h"
#include "ui/competition/EntriesWindow.h"
#include "ui/competition/ResultsDialogs.h"
#include "ui/competition/ResultsWindow.h"

namespace jurex {
namespace {

// Message texts are given in the console's form: a line break and two blanks first, two blanks and
// a blank line last.
QString Boxed(const QString& text) { return QStringLiteral("\n  ") + text + QStringLiteral("  \n\n"); }

}  // namespace

CompetitionSession::CompetitionSession(JudgingCore& core, IConsoleHost& host, RunJournal& journal,
                                       JudgingHistory& history, IHistoryFileWriter& writer, KeyboardSource& keyboard,
                                       QWidget& console, std::optional<int> audienceScreen)
    : m_core(core),
      m_host(host),
      m_writer(writer),
      m_keyboard(keyboard),
      m_console(console),
      m_audienceScreen(audienceScreen),
      m_competition(core),
      m_show(core, m_competition) {
  // After the journal and the history: a vote is on the disk and in the list before it goes to
  // its entry; the audience follows the competition's cursor.
  core.Events().Join(m_competition);
  core.Events().Join(m_show);
  // The journal is captured by reference, so it has to outlive this session; each record is moved
  // into it.
  m_competition.SetRecorder([&journal](JournalRecord record) { journal.Record(std::move(record)); });
  // When the journal builds its state, the competition adds its own part to it.
  journal.SetCompanion([this](JournalState& state) { m_competition.AddTo(state); });
  // The history asks for a results file to go with each history file it writes; while nothing is
  // open, it gets none.
  history.AddCompanionFile([this](const std::string& path) { return ResultsFile(path); });
  m_competition.OnChange([this] { KeepNearCursor(); });
  // A slide change refreshes the kept pictures and tells the audience window, which exists only
  // once Opened has run.
  m_show.OnChange([this] {
    KeepNearCursor();
    if (m_audience) m_audience->SlideChanged();
  });
}

CompetitionSession::~CompetitionSession() {
  m_core.Events().Leave(m_show);
  m_core.Events().Leave(m_competition);
}

void CompetitionSession::AddMenuItems(QMenu& menu) {
  // Each new action goes in before the menu's first existing one, so the new actions keep the
  // order they are added here and sit above the old items; on an empty menu they are appended.
  QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().first();
  const auto add = [&](const QString& text, auto slot) {
    auto* action = new QAction(text, &menu);
    connect(action, &QAction::triggered, this, slot);
    menu.insertAction(first, action);
    return action;
  };
  add(tr("Open Entry &List..."), [this] { AskForEntryList(false); });
  add(tr("Open Entries &Folder..."), [this] { AskForEntryList(true); });
  QAction* entries = add(tr("Show &Entries"), [this] { ShowEntries(); });
  QAction* results = add(tr("&Results of the Evening..."), [this] { ShowResults(); });
  QAction* blackout = add(tr("&Blackout Audience Screen (B)"), [this] { m_show.ToggleBlackout(); });
  // What needs entries is there once they are open.
  connect(&menu, &QMenu::aboutToShow, this, [this, entries, results, blackout] {
    // Recomputed each time the menu opens, since entries can be opened or restored between
    // showings.
    for (QAction* action : {entries, results, blackout}) action->setEnabled(m_competition.IsOpen());
  });
}

void CompetitionSession::AskForEntryList(bool folder) {
  OpenRequest request;
  request.folder = folder;
  request.title = (folder ? tr("Open a Folder of Entries") : tr("Open an Entry List")).toStdString();
  request.filter = tr("CSV entry lists (*.csv)|*.csv|All files (*.*)|*.*||").toStdString();
  // Ordinary keys reach the dialog while it is open, so that a name can be typed.
  const bool registered = m_keyboard.IsRegistered();
  if (registered) m_keyboard.Register(0);
  const std::optional<std::string> chosen = Prompts().ShowOpenDialog(&m_console, request);
  // The previous registration comes back whether or not a file was chosen; when none was
  // registered, none is made.
  if (registered) m_keyboard.Register(kRidevNoLegacy);
  if (chosen) OpenEntries(QString::fromStdString(*chosen));
}

bool CompetitionSession::OpenEntries(const QString& path) {
  const EntryListRead read = ReadEntryList(path);
  // The checks run in this order: a read error, a list without entries, replacing entries that
  // have results, and too many entries. Each failure leaves the open competition as it is and
  // returns false.
  if (!read.error.isEmpty()) {
    Tell(read.error, kMbOk | kMbIconWarning);
    return false;
  }
  if (read.list.entries.empty()) {
    QStringList problems;
    for (const EntryProblem& problem : read.list.problems)
      problems << QString::fromStdString(texts::ProblemLine(problem.row, problem.text));
    Tell(tr("%1 holds no entries to vote:").arg(path) + QStringLiteral("  \n  ") +
             problems.join(QStringLiteral("  \n  ")),
         kMbOk | kMbIconWarning);
    return false;
  }
  // The question is asked only when the open entries have results; any answer but Yes keeps them.
  if (m_competition.HasResults() &&
      m_host.ShowMessageBox(Boxed(tr("Entries with results are open. Open %1 in their place?  \n"
                                     "  The history keeps every vote; the results of the entries open now "
                                     "are no longer shown.")
                                      .arg(path))
                                .toStdString(),
                            tr("Competition").toStdString(), kMbYesNo | kMbIconQuestion) != kIdYes)
    return false;
  const std::size_t count = read.list.entries.size();
  if (!m_competition.Open(read.list, ListedOrder(count))) {
    Tell(tr("%1 holds too many entries for one evening.").arg(path), kMbOk | kMbIconWarning);
    return false;
  }
  // Opened runs only after a successful Open, so the pictures and windows follow the new list.
  Opened();
  ShowEntries();
  return true;
}

void CompetitionSession::OpenAtStart(const QString& path) {
  if (!m_competition.IsOpen()) {
    OpenEntries(path);
    return;
  }
  // The path is made absolute and cleaned, then compared as UTF-8 with the open list's source.
  // Only a difference is reported; the run taken up is never replaced here.
  const std::string source = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toUtf8().toStdString();
  if (source != m_competition.List().source)
    Tell(tr("The run taken up goes on with its own entries from %1;  \n  %2 is not opened.")
             .arg(QString::fromStdString(m_competition.List().source), path),
         kMbOk | kMbIconInformation);
}

bool CompetitionSession::Restore(const JournalState& saved) {
  switch (m_competition.Restore(saved)) {
    case Competition::Restored::kNone:
      return false;
    case Competition::Restored::kDamaged:
      // A damaged part is reported, and false is returned, as when there is nothing to restore.
      Tell(QString::fromStdString(texts::CompetitionNotRestored()).trimmed(), kMbOk | kMbIconWarning);
      return false;
    case Competition::Restored::kRestored:
      break;
  }
  const EntryList& list = m_competition.List();
  const std::optional<std::string> digest = EntryListDigest(list.source, list.folder);
  // A missing or changed list only warns. The restored competition stays open with its journaled
  // entries, and true is still returned.
  if (!digest) {
    Tell(QString::fromStdString(texts::ListGoneSince(list.source)).trimmed(), kMbOk | kMbIconWarning);
  } else if (*digest != list.digest) {
    Tell(QString::fromStdString(texts::ListChangedSince(list.source)).trimmed(), kMbOk | kMbIconWarning);
  }
  Opened();
  return true;
}

void CompetitionSession::Opened() {
  std::vector<QString> paths;
  for (const Entry& entry : m_competition.List().entries) paths.push_back(QString::fromStdString(entry.path));
  m_pictures.SetFiles(paths);
  m_core.SetBlackoutKey(true);
  m_core.SetReviewKeys(true);
  // The audience window and its screen placement are made once and reused for every later list;
  // each open still refreshes them.
  if (!m_audience) {
    m_audience = std::make_unique<AudienceWindow>(m_show, m_competition, m_pictures);
    m_screens = std::make_unique<AudienceScreens>(*m_audience, m_console, m_audienceScreen);
    connect(m_screens.get(), &AudienceScreens::Placed, this, &CompetitionSession::KeepOperatorOffAudience);
  }
  m_audience->ListChanged();
  m_screens->Place();
  if (m_entries) m_entries->ListChanged();
  KeepNearCursor();
}

void CompetitionSession::ShowEntries() {
  if (!m_competition.IsOpen()) return;
  if (!m_entries) {
    m_entries = std::make_unique<EntriesWindow>(*this, m_console);
    if (m_screens) m_screens->KeepClearOf(m_entries.get());
  }
  m_entries->ShowBesideConsole();
}

void CompetitionSession::OnBlackoutKey(DeviceHandle device) {
  // Only keys from the operator's keyboard act, and only while entries are open; the same holds
  // for the review keys.
  if (m_competition.IsOpen() && m_core.IsOperatorKeyboard(device)) m_show.ToggleBlackout();
}

void CompetitionSession::OnReviewKey(DeviceHandle device, std::uint16_t vkey) {
  if (m_competition.IsOpen() && m_core.IsOperatorKeyboard(device)) m_show.OnReviewKey(vkey);
}

void CompetitionSession::ShowResults() {
  if (!m_competition.IsOpen()) return;
  if (!m_results) {
    m_results = std::make_unique<ResultsWindow>(m_competition, m_show, &m_console);
    connect(m_results.get(), &ResultsWindow::RoundAsked, this, [this](const QString& category, int place) {
      // A negative place becomes 0 before the unsigned conversion, so -1 gives 0.
      AskForRound(category.toUtf8().toStdString(), static_cast<std::size_t>(std::max(place, 0)));
    });
    connect(m_results.get(), &ResultsWindow::CorrectionAsked, this, &CompetitionSession::AskForCorrection);
    connect(m_results.get(), &ResultsWindow::SettingsAsked, this, &CompetitionSession::AskForSettings);
    connect(m_results.get(), &ResultsWindow::ExportAsked, this, &CompetitionSession::ExportReport);
    if (m_screens) m_screens->KeepClearOf(m_results.get());
  }
  // The window is placed beside the console only when it is hidden, so a window the operator moved
  // stays where it is when shown again.
  if (!m_results->isVisible())
    PlaceBesideConsole(*m_results, m_console, QSize(1040, 640), QSize(640, 420), {m_audience.get()});
  m_results->show();
  m_results->raise();
}

void CompetitionSession::AskForRound(const std::string& category, std::size_t place) {
  if (!m_competition.IsOpen()) return;
  // Only one tie-break round runs at a time; a nonzero ActiveRound blocks a new one.
  if (m_competition.ActiveRound() != 0) {
    TellAbout(QString::fromStdString(texts::RoundUnderWay(m_competition.ActiveRound())), texts::RoundCaption());
    return;
  }
  const Standings standings = ComputeStandings(m_competition);
  // The empty category is shown by its text name in the messages, but StartRound still gets the
  // empty string.
  const std::string name = category.empty() ? texts::NoCategory() : category;
  const std::vector<EntryIndex> tied = TiedAcrossCutoff(standings, category, place);
  if (tied.empty()) {
    TellAbout(QString::fromStdString(texts::NoTieAcross(place, name)), texts::RoundCaption());
    return;
  }
  std::vector<std::string> labels;
  for (EntryIndex entry : tied) {
    const Entry& e = m_competition.List().entries[entry];
    // Each label is the entry id followed by its quoted title, for example 12 "Dawn".
    labels.push_back(e.id + " \"" + e.title + "\"");
  }
  const EntryStanding* first = standings.Of(tied.front());
  // The rank comes from the first tied entry; when the standings hold none for it, the question
  // gets an empty rank.
  const std::string question = texts::TieBreakQuestion(labels, first ? first->rank : std::string(), place, name);
  if (m_host.ShowMessageBox(question, texts::RoundCaption(), kMbYesNo | kMbIconQuestion) != kIdYes)
    return;
  m_competition.StartRound(category, place, tied);
}

void CompetitionSession::AskForCorrection(EntryIndex entry) {
  const std::optional<FinalResult> result = m_competition.FinalResultOf(entry);
  if (!result) return;
  // The settings are copied into the scoring callback, so the dialog scores by the settings in
  // force when it opened.
  const JudgingSettings settings = m_core.Settings();
  CorrectionDialog dialog(m_competition.List().entries[entry], *result,
                          [settings](const std::vector<std::string>& judges) { return ScoreOfJudges(judges, settings); },
                          m_results ? static_cast<QWidget*>(m_results.get()) : &m_console);
  if (!RunTyped(dialog)) return;
  m_competition.Correct(entry, dialog.Judges(), dialog.Reason(), QDateTime::currentSecsSinceEpoch());
}

void CompetitionSession::AskForSettings() {
  ResultsSettingsDialog dialog(m_competition.Choices(), JudgesInUse(m_core.Settings().numJudges),
                               m_results ? static_cast<QWidget*>(m_results.get()) : &m_console);
  if (RunTyped(dialog)) m_competition.SetChoices(dialog.Choices());
}

bool CompetitionSession::ExportReport() {
  if (!m_competition.IsOpen()) return false;
  SaveFileRequest request;
  request.title = tr("Export the Report").toStdString();
  request.filter = tr("PDF reports (*.pdf)|*.pdf||").toStdString();
  request.defaultSuffix = "pdf";
  request.backupSuffix = kBackupSuffix;
  const bool registered = m_keyboard.IsRegistered();
  if (registered) m_keyboard.Register(0);
  const std::optional<SaveFileChoice> chosen =
      Prompts().ShowSaveFileDialog(m_results ? static_cast<QWidget*>(m_results.get()) : &m_console, request);
  if (registered) m_keyboard.Register(kRidevNoLegacy);
  // False when nothing is open, the save dialog is cancelled, or writing fails.
  return chosen && WriteReport(chosen->path);
}

bool CompetitionSession::WriteReport(const std::string& pdfPath) {
  ReportOptions options;
  const QLocale locale;
  options.date = locale.toString(QDate::currentDate(), QLocale::LongFormat).toUtf8().toStdString();
  options.numJudges = m_core.Settings().numJudges;
  options.hideJudgesScores = m_core.Settings().hideJudgesScores != 0;
  options.timeText = [&locale](std::int64_t time) {
    return locale.toString(QDateTime::fromSecsSinceEpoch(time), QLocale::ShortFormat).toUtf8().toStdString();
  };
  const ReportFiles files = MakeReport(m_competition, ComputeStandings(m_competition), options);
  std::string htmlPath = pdfPath;
  const std::size_t name = htmlPath.find_last_of("/\\");
  const std::size_t dot = htmlPath.find_last_of('.');
  // The extension is cut only when its dot lies after the last separator: /r/report.pdf gives
  // /r/report.html, and /r.d/report gives /r.d/report.html.
  if (dot != std::string::npos && (name == std::string::npos || dot > name)) htmlPath.resize(dot);
  htmlPath += ".html";
  // The PDF is written first. The first failed save is reported and ends the export, so when the
  // PDF fails, no HTML is tried.
  for (const auto& [path, bytes] : {std::pair{pdfPath, files.pdf}, std::pair{htmlPath, files.html}}) {
    const SaveOutcome outcome = m_writer.Save(path, bytes.toStdString());
    if (outcome.saved) continue;
    Tell(tr("The report could not be written to %1.  \n  %2: %3")
             .arg(QString::fromStdString(path), QString::fromStdString(outcome.folder),
                  QString::fromStdString(outcome.reason)),
         kMbOk | kMbIconWarning);
    return false;
  }
  return true;
}

void CompetitionSession::TellAbout(const QString& boxed, const std::string& caption) {
  // Shows the text as given, unlike Tell, which boxes it and always uses the Competition caption.
  m_host.ShowMessageBox(boxed.toStdString(), caption, kMbOk | kMbIconInformation);
}

bool CompetitionSession::RunTyped(QDialog& dialog) {
  // The prompt scope lasts for the whole modal run, and the keyboard is released for it as in
  // AskForEntryList.
  const PromptScope prompt;
  const bool registered = m_keyboard.IsRegistered();
  if (registered) m_keyboard.Register(0);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (registered) m_keyboard.Register(kRidevNoLegacy);
  return accepted;
}

void CompetitionSession::KeepNearCursor() {
  if (!m_competition.IsOpen()) return;
  const EntryIndex cursor = m_competition.Cursor();
  const EntryIndex next = m_competition.NextWithoutResult(cursor);
  const EntryIndex afterNext = next == kNoEntry ? kNoEntry : m_competition.NextWithoutResult(next);
  std::vector<EntryIndex> keep;
  // The order is slide picture, cursor, next, last voted, after next, without kNoEntry and
  // duplicates. For example, slide 3, cursor 3, next 5, last voted 2 and after next 7 keep 3, 5,
  // 2, 7.
  for (EntryIndex entry : {m_show.Slide().Picture(), cursor, next, m_competition.LastVoted(), afterNext})
    if (entry != kNoEntry && std::find(keep.begin(), keep.end(), entry) == keep.end()) keep.push_back(entry);
  m_pictures.Keep(keep);
}

void CompetitionSession::KeepOperatorOffAudience() {
  // A negative or out-of-range chosen screen index leaves every window where it is.
  if (!m_screens || m_screens->Chosen() < 0) return;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (m_screens->Chosen() >= screens.size()) return;
  const QRect audience = screens[m_screens->Chosen()]->geometry();
  const QRect console = m_console.frameGeometry();
  if (console.intersects(audience) && m_console.screen()) {
    const QRect area = m_console.screen()->availableGeometry();
    // The console is clamped into its own screen's available area: an area 1920 wide from 0 and a
    // console 800 wide at left 1500 give left 1120. The max keeps a console wider than the area at
    // the area's left edge.
    const QPoint at(std::clamp(console.left(), area.left(), std::max(area.left(), area.right() + 1 - console.width())),
                    std::clamp(console.top(), area.top(), std::max(area.top(), area.bottom() + 1 - console.height())));
    m_console.move(at);
  }
  // The entries window is placed again only when it is visible and overlaps the audience screen.
  if (m_entries && m_entries->isVisible() && m_entries->frameGeometry().intersects(audience)) m_entries->PlaceAgain();
}

void CompetitionSession::Tell(const QString& text, unsigned type) {
  m_host.ShowMessageBox(Boxed(text).toStdString(), tr("Competition").toStdString(), type);
}

std::optional<CompanionFile> CompetitionSession::ResultsFile(const std::string& historyPath) const {
  // With nothing open, this history file gets no companion file.
  if (!m_competition.IsOpen()) return std::nullopt;
  return CompanionFile{ResultsFilePath(historyPath), ResultsFileContent(m_competition, m_core.Settings().numJudges)};
}

}  // namespace jurex
