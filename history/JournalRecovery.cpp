/*
 * Decides at start-up what becomes of a journal left by an earlier run, and turns the rows the
 * operator declines into a file of recovered votes. OfferJournalRestore reads the file, treats
 * bytes that cannot be read like a bad header, and passes the parsed contents to Offer. Offer sets
 * the journal aside, removes it, or asks the restore question; a No answer goes on to
 * SaveUnrestoredVotes. The JournalFile connects these steps: SaveUnrestoredVotes checks whether
 * the journal still exists to tell whether Offer has already set it aside. Leftover saves in the
 * journal's folder are mentioned whether or not a journal was found.
 */
#include "history/JournalRecovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "core/Types.h"
#include "history/HistoryFileSave.h"
#include "history/HistoryLines.h"
#include "history/JournalTexts.h"
#include "history/LeftoverSaves.h"
#include "platform/Log.h"
#include "platform/NativePath.h"

namespace jurex {
namespace {

std::string Now(const char* format) { return QDateTime::currentDateTime().toString(format).toStdString(); }

// Reads rows.back(), so the rows must not be empty; Offer only calls this after it has returned
// for an empty journal. The date format is itself a translatable text.
std::string LastCastAt(const JournalState& saved) {
  return QDateTime::fromSecsSinceEpoch(saved.rows.back().castAt)
      .toString(QCoreApplication::translate("JournalRecovery", "yyyy-MM-dd 'at' HH:mm"))
      .toStdString();
}

std::optional<JournalState> Offer(JournalFile& file, const JournalContents& contents, IConsoleHost& host) {
  const JournalState& saved = contents.state;
  // Nothing can be offered here, so the file is set aside rather than removed and its bytes are
  // kept. SetAside returns empty when the move fails, and the message then says the journal will
  // be replaced.
  if (contents.bad || (contents.damaged && saved.rows.empty())) {
    const std::string setAside = file.SetAside();
    host.ShowMessageBox(BadJournalText(DisplayPath(setAside), LogFilePath().toStdString()),
                        Tr("JournalTexts", kJournalCaption), kMbOk | kMbIconWarning);
    return std::nullopt;
  }
  // An intact journal without rows is removed without a message, even if it holds options or
  // competition records.
  if (saved.rows.empty()) {
    file.Remove();
    return std::nullopt;
  }
  std::string question;
  if (contents.damaged) {
    // Set aside before the question: whatever the answer, the journal is written afresh or removed.
    const std::string setAside = file.SetAside();
    question = DamagedRestoreQuestionText(saved.rows.size(), LastCastAt(saved), DisplayPath(setAside));
  } else {
    question = RestoreQuestionText(saved.rows.size(), LastCastAt(saved));
  }
  // Only Yes restores the state, which is returned by value. Any other answer saves the rows as a
  // file.
  if (host.ShowMessageBox(question, Tr("JournalTexts", kRestoreCaption), kMbIconQuestion | kMbYesNo) == kIdYes) return saved;
  // On the damaged path the journal has already been set aside, so SaveUnrestoredVotes finds that
  // it no longer exists.
  SaveUnrestoredVotes(saved, file, host);
  return std::nullopt;
}

}  // namespace

std::optional<JournalState> OfferJournalRestore(JournalFile& file, IConsoleHost& host) {
  std::optional<JournalState> restored;
  // When there is no journal the result stays nullopt, but leftover saves are still looked for
  // below.
  if (file.Exists()) {
    const std::optional<std::string> bytes = file.Read();
    JournalContents contents;
    if (bytes) {
      contents = ReadJournal(*bytes);
    } else {
      // A read failure takes the same path as a foreign header: the file is set aside and the
      // operator is warned.
      contents.bad = true;
    }
    restored = Offer(file, contents, host);
  }
  // A rewrite of the journal cut short may have left its temporary file beside it.
  MentionLeftoverSaves({file.Folder()}, host);
  return restored;
}

void SaveUnrestoredVotes(const JournalState& saved, JournalFile& file, IConsoleHost& host) {
  std::vector<std::string> lines;
  for (const JournalRow& row : saved.rows) lines.push_back(row.line);
  // All rows go into the file, so the count passed is the full number of lines.
  const std::string content = BuildHistoryFileContent(lines, lines.size());

  const JudgingSettings& settings = saved.settings;
  const std::string stamp = Now("yyyy-MM-dd-HHmm");
  std::string written;
  if (!settings.historyFilePath.empty())
    written = WriteRecoveredFile(FolderOf(settings.historyFilePath), settings.historyFileName, stamp, content);
  // The journal's folder is a second try. It is used when there was no history file, or when
  // writing beside it returned empty.
  if (written.empty()) written = WriteRecoveredFile(file.Folder(), settings.historyFileName, stamp, content);

  if (written.empty()) {
    // If the journal still exists it is set aside now. Otherwise Offer moved it already, and
    // SetAsideAs gives that path. Either result can be empty, and RecoveryFailedText then leaves
    // out the line about where the journal is kept.
    const std::string keptAt = file.Exists() ? file.SetAside() : file.SetAsideAs();
    host.ShowMessageBox(RecoveryFailedText(saved.rows.size(), DisplayPath(keptAt), LogFilePath().toStdString()),
                        Tr("JournalTexts", kRecoveredCaption), kMbOk | kMbIconWarning);
    return;
  }
  host.ShowMessageBox(RecoveredFileText(saved.rows.size(), DisplayPath(written)), Tr("JournalTexts", kRecoveredCaption),
                      kMbOk | kMbIconInformation);
  file.Remove();
}

}  // namespace jurex
