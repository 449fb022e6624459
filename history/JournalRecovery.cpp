#include "history/JournalRecovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Types.h"
#include "history/HistoryLines.h"
#include "history/JournalTexts.h"
#include "history/DurableFile.h"

namespace jurex {
namespace {

constexpr int kMaxNameAttempts = 100;

std::string Local8Bit(const QString& text) { return text.toLocal8Bit().toStdString(); }

// A new file in the folder, named for the history file and the time; empty when none could be written.
QString WriteRecoveredFile(const QString& folder, const std::string& historyFileName, const std::string& content) {
  if (folder.isEmpty() || !QDir(folder).exists()) return {};
  const std::string stamp = Local8Bit(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
  for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
    const QString path =
        QDir(folder).filePath(QString::fromLocal8Bit(RecoveredFileName(historyFileName, stamp, attempt).c_str()));
    if (QFileInfo::exists(path)) continue;
    return WriteFileDurably(path, content) ? QDir::toNativeSeparators(path) : QString();
  }
  return {};
}

}  // namespace

std::optional<JournalState> OfferJournalRestore(JournalFile& file, IConsoleHost& host) {
  if (!file.Exists()) return std::nullopt;
  const std::optional<std::string> bytes = file.Read();
  const JournalContents contents = bytes ? ReadJournal(*bytes) : JournalContents{true, {}, 0, false};
  if (contents.bad) {
    const QString setAside = file.SetAside();
    host.ShowMessageBox(BadJournalText(Local8Bit(QDir::toNativeSeparators(setAside))), Tr("JournalTexts", kJournalCaption),
                        kMbOk | kMbIconWarning);
    return std::nullopt;
  }
  const JournalState& saved = contents.state;
  if (saved.rows.empty()) {
    file.Remove();
    return std::nullopt;
  }
  const QString lastCast = QDateTime::fromSecsSinceEpoch(saved.rows.back().castAt)
                               .toString(QCoreApplication::translate("JournalRecovery", "yyyy-MM-dd 'at' HH:mm"));
  if (host.ShowMessageBox(RestoreQuestionText(saved.rows.size(), Local8Bit(lastCast)), Tr("JournalTexts", kRestoreCaption),
                          kMbIconQuestion | kMbYesNo) == kIdYes)
    return saved;
  SaveUnrestoredVotes(saved, file, host);
  return std::nullopt;
}

void SaveUnrestoredVotes(const JournalState& saved, JournalFile& file, IConsoleHost& host) {
  std::vector<std::string> lines;
  for (const JournalRow& row : saved.rows) lines.push_back(row.line);
  const std::string content = BuildHistoryFileContent(lines, lines.size());

  const JudgingSettings& settings = saved.settings;
  QString written;
  if (!settings.historyFilePath.empty())
    written = WriteRecoveredFile(QFileInfo(QString::fromLocal8Bit(settings.historyFilePath.c_str())).absolutePath(),
                                 settings.historyFileName, content);
  if (written.isEmpty()) written = WriteRecoveredFile(file.Folder(), settings.historyFileName, content);

  if (written.isEmpty()) {
    const QString keptAt = file.SetAside();
    host.ShowMessageBox(RecoveryFailedText(saved.rows.size(), Local8Bit(QDir::toNativeSeparators(keptAt))),
                        Tr("JournalTexts", kRecoveredCaption), kMbOk | kMbIconWarning);
    return;
  }
  host.ShowMessageBox(RecoveredFileText(saved.rows.size(), Local8Bit(written)), Tr("JournalTexts", kRecoveredCaption),
                      kMbOk | kMbIconInformation);
  file.Remove();
}

}  // namespace jurex
