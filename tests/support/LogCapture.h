#pragma once
// The log of a test: a ScopedLog writing into a folder of its own for as long as the capture
// lives, and the lines it wrote.
#include <string>
#include <vector>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/Log.h"

namespace jurex::testing {

class LogCapture {
 public:
  LogCapture() : m_log(m_folder.path()) {}

  QString Folder() const { return m_folder.path(); }

  // Every line of jurex.log as written: time, level, category and message.
  QStringList Lines() const {
    QFile file(m_folder.filePath("jurex.log"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  // "<level> <category>: <message>" of each line, without the time.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (const QString& line : Lines()) entries.push_back(line.section(' ', 1).toStdString());
    return entries;
  }

  // The messages of one category, in order.
  std::vector<std::string> Messages(const std::string& category) const {
    std::vector<std::string> messages;
    const std::string marker = " " + category + ": ";
    for (const std::string& entry : Entries()) {
      const std::size_t at = entry.find(marker);
      if (at != std::string::npos) messages.push_back(entry.substr(at + marker.size()));
    }
    return messages;
  }

 private:
  QTemporaryDir m_folder;
  ScopedLog m_log;
};

}  // namespace jurex::testing
