#pragma once
// A log file kept to a bounded size: jurex.log takes the lines; when the next line would take it
// past its size, it becomes jurex.log.1 (jurex.log.1 becomes .2, and so on; the oldest goes) and a
// new jurex.log begins. So the newest lines are always in jurex.log, and all files together never
// hold much more than (kept + 1) times the size.
#include <cstdint>

#include <QFile>
#include <QString>

namespace jurex {

class RotatingLogFile {
 public:
  static constexpr std::int64_t kDefaultMaxBytes = 256 * 1024;
  static constexpr int kDefaultKept = 3;

  // The file is folder/name; maxBytes is the size at which it moves aside, kept the number of
  // older files that stay.
  RotatingLogFile(QString folder, QString name = QStringLiteral("jurex.log"), std::int64_t maxBytes = kDefaultMaxBytes,
                  int kept = kDefaultKept);

  // Creates the folder if need be and opens the file to append to it; false with the reason in
  // Error() when it cannot be written.
  bool Open();
  bool IsOpen() const { return m_file.isOpen(); }
  QString Error() const { return m_error; }
  // The current file: folder/name.
  QString Path() const;
  // The older file number n (1 is the newest): folder/name.n.
  QString OlderPath(int n) const;

  // Appends one line (a line break is added) and hands it to the system at once, so that a crash
  // loses none; first moves the file aside when the line would take it past its size. False when
  // the line could not be written.
  bool Append(const QByteArray& line);

 private:
  void Rotate();

  QString m_folder;
  QString m_name;
  std::int64_t m_maxBytes;
  int m_kept;
  QFile m_file;
  std::int64_t m_size = 0;
  QString m_error;
};

}  // namespace jurex
