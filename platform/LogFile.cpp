/*
 * RotatingLogFile keeps the current file's size in m_size, starting from the existing size at
 * Open. Append can therefore see, before writing, that a line would overflow the file and call
 * Rotate first. Rotate shifts the numbered older files up by one and reopens an empty current
 * file. Open must succeed before Append writes anything.
 */
#include "platform/LogFile.h"

#include <QDir>
#include <QFileInfo>

namespace jurex {

RotatingLogFile::RotatingLogFile(QString folder, QString name, std::int64_t maxBytes, int kept)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_maxBytes(maxBytes), m_kept(kept) {}

QString RotatingLogFile::Path() const { return QDir(m_folder).filePath(m_name); }

QString RotatingLogFile::OlderPath(int n) const { return Path() + QLatin1Char('.') + QString::number(n); }

bool RotatingLogFile::Open() {
  if (!QDir().mkpath(m_folder)) {
    m_error = QStringLiteral("cannot create the folder ") + m_folder;
    return false;
  }
  // Only a regular file is appended to: never a folder, a FIFO or a device put in its place.
  const QFileInfo existing(Path());
  if (existing.exists() && !existing.isFile()) {
    m_error = Path() + QStringLiteral(" is not a regular file");
    return false;
  }
  m_file.setFileName(Path());
  if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    m_error = m_file.errorString();
    return false;
  }
  m_size = m_file.size();
  m_error.clear();
  return true;
}

void RotatingLogFile::Rotate() {
  m_file.close();
  // Example with kept 3: remove .3, rename .2 to .3 and .1 to .2, then the current file to .1.
  QFile::remove(OlderPath(m_kept));
  for (int n = m_kept - 1; n >= 1; --n) QFile::rename(OlderPath(n), OlderPath(n + 1));
  if (m_kept > 0) {
    QFile::rename(Path(), OlderPath(1));
  } else {
    // With kept 0 no older files are kept, and the current file is simply removed.
    QFile::remove(Path());
  }
  m_file.setFileName(Path());
  // Truncate: should the rename have failed, the file starts afresh rather than growing on.
  if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    m_size = 0;
  } else {
    m_error = m_file.errorString();
  }
}

bool RotatingLogFile::Append(const QByteArray& line) {
  if (!m_file.isOpen()) return false;
  const std::int64_t bytes = line.size() + 1;
  // m_size > 0 lets a line longer than maxBytes go into an empty file instead of rotating on every
  // line. Example: maxBytes 262144, m_size 262100, a 50-byte line needs 51 bytes, which gives
  // 262151 and triggers a rotation.
  if (m_size > 0 && m_size + bytes > m_maxBytes) {
    Rotate();
    if (!m_file.isOpen()) return false;
  }
  QByteArray record = line;
  record.append('\n');
  const qint64 written = m_file.write(record);
  m_file.flush();
  if (written > 0) m_size += written;
  // A partial write still counts toward m_size, but the call returns false.
  return written == record.size();
}

}  // namespace jurex
