#include "history/QtHistoryFileWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include "history/HistoryLines.h"

namespace jurex {

bool QtHistoryFileWriter::Save(const std::string& path, const std::string& content) {
  const QString target = QString::fromLocal8Bit(path.c_str());
  const QString backup = QString::fromLocal8Bit(BackupPathFor(path).c_str());

  // Keep the file as it was before this save; without a file (or if the copy fails) the save goes on.
  QFile::remove(backup);
  QFile::copy(target, backup);

  // The content goes to a temporary file beside the target, which replaces the target only once
  // every byte is written; any failure discards it and leaves the target untouched.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const qint64 size = static_cast<qint64>(content.size());
  if (file.write(content.data(), size) != size) return false;  // the destructor discards it
  return file.commit();
}

}  // namespace jurex
