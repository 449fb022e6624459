#include "history/QtHistoryFileWriter.h"

#include <QFileInfo>
#include <QString>

#include "history/HistoryFileSave.h"

namespace jurex {

SaveOutcome QtHistoryFileWriter::Save(const std::string& path, const std::string& content) {
  const QFileInfo chosen(QString::fromStdString(path));
  std::string target = path;
  // Renaming the new file onto a link would replace the link itself, not the file it points to.
  if (chosen.isSymLink() && chosen.exists()) target = chosen.canonicalFilePath().toStdString();
  SaveOutcome outcome = SaveWithBackup(m_files, target, content);
  if (!outcome.saved) outcome.folder = FolderOf(path);
  return outcome;
}

}  // namespace jurex
