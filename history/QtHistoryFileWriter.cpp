#include "history/QtHistoryFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include "history/HistoryLines.h"

namespace jurex {

bool QtHistoryFileWriter::Save(const std::string& path, const std::string& content) {
  const QString target = QString::fromLocal8Bit(path.c_str());
  const QString backup = QString::fromLocal8Bit(BackupPathFor(path).c_str());

  // Keep the file as it was before this save; without a file (or if the copy fails) the save goes on.
  // The older backup is replaced only by a copy that can be made: with no file to copy it stays.
  const QFileInfo source(target);
  if (source.isFile() && source.isReadable()) {
    QFile::remove(backup);
    QFile::copy(target, backup);
  }

  // The content goes to a temporary file beside the target, which replaces the target only once
  // every byte is written; any failure discards it and leaves the target untouched. The writes go
  // straight to the file: through QFileDevice's buffer a short write (disk full, size limit) is
  // lost at the flush and the commit would put an incomplete file in place.
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const char* data = content.data();
  qint64 left = static_cast<qint64>(content.size());
  while (left > 0) {
    const qint64 written = file.write(data, left);
    if (written <= 0) return false;  // the destructor discards the temporary file
    data += written;
    left -= written;
  }
  return file.commit();
}

}  // namespace jurex
