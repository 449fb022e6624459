#include "history/JournalFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "history/DurableFile.h"

namespace jurex {

JournalFile::JournalFile(const QString& folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) : folder) {}

QString JournalFile::Path() const { return QDir(m_folder).filePath(QStringLiteral("votes.journal")); }

bool JournalFile::Exists() const { return QFile::exists(Path()); }

std::optional<std::string> JournalFile::Read() const {
  QFile file(Path());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

QString JournalFile::SetAside() {
  const QString badPath = Path() + QStringLiteral(".bad");
  QFile::remove(badPath);
  return QFile::rename(Path(), badPath) ? badPath : QString();
}

bool JournalFile::Replace(std::string_view bytes) {
  return QDir().mkpath(m_folder) && WriteFileDurably(Path(), bytes);
}

bool JournalFile::Append(std::string_view bytes) { return AppendToFileDurably(Path(), bytes); }

std::string JournalFile::Location() const { return QDir::toNativeSeparators(m_folder).toLocal8Bit().toStdString(); }

bool JournalFile::Remove() { return !QFile::exists(Path()) || QFile::remove(Path()); }

}  // namespace jurex
