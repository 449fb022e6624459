/*
 * Puts the JournalStore's files in the given folder or, when none is given, in Qt's per-user
 * application-local data location.
 */
#include "history/JournalFile.h"

#include <QStandardPaths>

namespace jurex {

std::string PerUserJournalFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString();
}

JournalFile::JournalFile(const QString& folder)
    : JournalStore(folder.isEmpty() ? PerUserJournalFolder() : folder.toStdString()) {}

}  // namespace jurex
