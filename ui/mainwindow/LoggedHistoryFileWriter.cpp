/*
 * Wraps another history file writer so that each save passes through unchanged and its outcome is
 * logged: an info line with the vote count on success, or a warning with the folder and reason on
 * failure.
 */
#include "ui/mainwindow/LoggedHistoryFileWriter.h"

#include <algorithm>

#include <QString>

#include "platform/LogCategories.h"

namespace jurex {

SaveOutcome LoggedHistoryFileWriter::Save(const std::string& path, const std::string& content) {
  const SaveOutcome outcome = m_writer.Save(path, content);
  const QString file = QString::fromStdString(path);
  if (outcome.saved) {
    // One line per vote in the file.
    const auto votes = std::count(content.begin(), content.end(), '\n');
    qCInfo(lcFiles).noquote() << QStringLiteral("History saved: %1 (%2 votes)").arg(file).arg(votes);
  } else {
    qCWarning(lcFiles).noquote() << QStringLiteral("History not saved: %1: folder %2: %3")
                                        .arg(file, QString::fromStdString(outcome.folder),
                                             QString::fromStdString(outcome.reason));
  }
  return outcome;
}

}  // namespace jurex
