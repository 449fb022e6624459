#pragma once
// A competition evening in the console: the competition and what the audience sees follow the run
// (joined to the core's run events after the journal and the history), the journal keeps the
// competition, the history's saves write the results file, and the windows of the evening (the
// audience screen, the operator's entry list, the results) come up once entries are open; the
// results' questions and dialogs (a tie-break round, a correction, the names and acceptances) and
// the report's export are asked here. A run without entries has none of it: no window, no record,
// no file and no key of its own.
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "competition/AudienceShow.h"
#include "competition/Competition.h"
#include "competition/PictureCache.h"
#include "core/ConsoleHost.h"
#include "core/JudgingCore.h"
#include "core/KeyboardSource.h"
#include "history/HistoryFileWriter.h"
#include "history/JudgingHistory.h"
#include "history/RunJournal.h"

class QDialog;
class QMenu;
class QWidget;

namespace jurex {

class AudienceScreens;
class AudienceWindow;
class EntriesWindow;
class ResultsWindow;

class CompetitionSession : public QObject {
  Q_OBJECT

 public:
  // audienceScreen: --audience-screen, or none (the session chooses). writer: the history's, which
  // writes the report's files the same durable way.
  CompetitionSession(JudgingCore& core, IConsoleHost& host, RunJournal& journal, JudgingHistory& history,
                     IHistoryFileWriter& writer, KeyboardSource& keyboard, QWidget& console,
                     std::optional<int> audienceScreen);
  ~CompetitionSession() override;

  // Reads the entry list at path (a .csv file or a folder) and opens it: the entries window shows
  // the list with every problem, and the audience screen comes up. Failures are told; false then.
  bool OpenEntries(const QString& path);
  // --entries: opened unless a competition was taken up from the journal, which keeps its own
  // entries (told when the path names another list).
  void OpenAtStart(const QString& path);
  // The commands of the console's context menu: a list or a folder chosen in a dialog, the entries
  // window, the blackout.
  void AddMenuItems(QMenu& menu);
  void AskForEntryList(bool folder);
  void ShowEntries();
  // The results window, beside the console.
  void ShowResults();
  // Takes the competition up from a restored run (after the history took its rows up); a list that
  // changed on disk since, or cannot be read, is told. True when a competition is open afterwards.
  bool Restore(const JournalState& saved);
  // UWM_KEYPAD_BLACKOUT: the operator's keyboard blacks the audience screen out, or back in.
  void OnBlackoutKey(DeviceHandle device);
  // UWM_KEYPAD_REVIEW: the operator's review keys step the review and the reveal.
  void OnReviewKey(DeviceHandle device, std::uint16_t vkey);

  // --- the results ---
  // A tie-break round over the entries of a category tied across the cut-off after place: asked,
  // then started. Told when there is no such tie, or a round is being voted.
  void AskForRound(const std::string& category, std::size_t place);
  // The correction of an entry's score, typed in a dialog.
  void AskForCorrection(EntryIndex entry);
  // The names, award names and acceptance rule, typed in a dialog.
  void AskForSettings();
  // The report: a PDF file chosen in a dialog, and the HTML file beside it (same name, .html),
  // each written with the history's durable save and its backup. True when both were written.
  bool ExportReport();
  // Writes the report's two files (pdfPath and the .html beside it); failures are told.
  bool WriteReport(const std::string& pdfPath);

  Competition& GetCompetition() { return m_competition; }
  AudienceShow& Show() { return m_show; }
  PictureCache& Pictures() { return m_pictures; }
  AudienceWindow* Audience() { return m_audience.get(); }
  AudienceScreens* Screens() { return m_screens.get(); }
  EntriesWindow* Entries() { return m_entries.get(); }
  ResultsWindow* Results() { return m_results.get(); }

 private:
  // A competition is open (opened or restored): the windows, the key, the pictures.
  void Opened();
  // Keeps decoded the pictures that the audience may see next: the slide's, the cursor's, the next
  // two without a result, and the last voted (a revoke goes back to it).
  void KeepNearCursor();
  // The audience window fills a screen: the console and the entry list (which shows titles and
  // authors) move off it, onto the console's own screen.
  void KeepOperatorOffAudience();
  void Tell(const QString& text, unsigned type);
  // An information box of the results: a text in the console's form already, and its caption.
  void TellAbout(const QString& boxed, const std::string& caption);
  // A dialog of the session's own in which the operator types: ordinary keys reach it while it is
  // open, and the keypads' keys wait as for any prompt. True when accepted.
  bool RunTyped(QDialog& dialog);
  // The results file beside the history file, while a competition is open.
  std::optional<CompanionFile> ResultsFile(const std::string& historyPath) const;

  JudgingCore& m_core;
  IConsoleHost& m_host;
  IHistoryFileWriter& m_writer;
  KeyboardSource& m_keyboard;
  QWidget& m_console;
  std::optional<int> m_audienceScreen;
  Competition m_competition;
  AudienceShow m_show;
  PictureCache m_pictures;
  std::unique_ptr<AudienceWindow> m_audience;
  std::unique_ptr<AudienceScreens> m_screens;
  std::unique_ptr<EntriesWindow> m_entries;
  std::unique_ptr<ResultsWindow> m_results;
};

}  // namespace jurex
