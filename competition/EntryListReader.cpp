/*
 * Reads an entry list from the disk with Qt and leaves the parsing to the Qt-free readers. A
 * folder's picture names go to ReadEntryFolder and a .csv file's bytes to ReadEntryCsv, each with
 * ProbePictureFile to check every picture. The list is stamped with its cleaned absolute path and
 * a SHA-256 digest in hex, taken over either the bytes or the picture names. EntryListDigest later
 * computes that digest the same way, so comparing the two shows whether the list changed.
 */
#include "competition/EntryListReader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <vector>

#include "competition/EntryLists.h"

namespace jurex {
namespace {

std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

std::string Sha256(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::optional<QByteArray> ReadBytes(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

std::vector<std::string> PictureNames(const QString& folder) {
  std::vector<std::string> names;
  // Takes readable files only, hidden ones included, sorted by name. The same names feed both
  // ReadEntryFolder and the digest, so the later digest agrees with the first.
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Readable | QDir::Hidden, QDir::Name))
    if (IsPictureFileName(ToUtf8(name))) names.push_back(ToUtf8(name));
  return names;
}

// The folder's picture names, one a line, in the order the list takes them: what a change would
// show in.
std::string FolderDigest(const std::vector<std::string>& names) {
  QByteArray bytes;
  // Ending each name with a newline keeps the bytes distinct: names "ab" and "a","b" hash
  // differently.
  for (const std::string& name : names) bytes.append(name.data(), static_cast<qsizetype>(name.size())).append('\n');
  return Sha256(bytes);
}

// Only the suffix decides, and case is ignored, so LIST.CSV counts.
bool IsCsvPath(const QString& path) { return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive); }

}  // namespace

PictureFileState ProbePictureFile(const std::string& path) {
  const QString file = QString::fromStdString(path);
  // Anything that is not a regular file, including a folder, counts as missing.
  if (!QFileInfo(file).isFile()) return PictureFileState::kMissing;
  QImageReader reader(file);
  return reader.canRead() ? PictureFileState::kReadable : PictureFileState::kUnreadable;
}

EntryListRead ReadEntryList(const QString& path) {
  EntryListRead read;
  const QFileInfo info(path);
  // Where the list is, whatever the folder the program runs in (a restore may run elsewhere).
  const std::string source = ToUtf8(QDir::cleanPath(info.absoluteFilePath()));
  // The folder test comes before the existence test because a folder exists too. The folder branch
  // never sets error, even when no picture is found.
  if (info.isDir()) {
    const std::vector<std::string> names = PictureNames(path);
    read.list = ReadEntryFolder(names, ToUtf8(QDir::cleanPath(info.absoluteFilePath())), ProbePictureFile);
    read.list.source = source;
    read.list.digest = FolderDigest(names);
    return read;
  }
  if (!info.exists()) {
    read.error = QCoreApplication::translate("EntryList", "There is no file or folder %1.").arg(path);
    return read;
  }
  if (!IsCsvPath(path)) {
    read.error = QCoreApplication::translate("EntryList",
                                             "%1 is neither a CSV entry list (a .csv file) nor a folder of pictures.")
                     .arg(path);
    return read;
  }
  QString reason;
  const std::optional<QByteArray> bytes = ReadBytes(path, &reason);
  if (!bytes) {
    read.error = QCoreApplication::translate("EntryList", "The entry list %1 cannot be read: %2").arg(path, reason);
    return read;
  }
  // Picture cells in a CSV are resolved against the folder holding the file, not the working
  // folder.
  read.list = ReadEntryCsv(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())),
                           ToUtf8(QDir::cleanPath(info.absolutePath())), ProbePictureFile);
  read.list.source = source;
  read.list.folder = false;
  // The digest covers the raw bytes, any byte-order mark included, as EntryListDigest reads them.
  read.list.digest = Sha256(*bytes);
  return read;
}

// Follows the same two paths as ReadEntryList. It returns nullopt when the folder is gone or the
// file cannot be opened.
std::optional<std::string> EntryListDigest(const std::string& source, bool folder) {
  const QString path = QString::fromStdString(source);
  if (folder) {
    if (!QFileInfo(path).isDir()) return std::nullopt;
    return FolderDigest(PictureNames(path));
  }
  const std::optional<QByteArray> bytes = ReadBytes(path, nullptr);
  if (!bytes) return std::nullopt;
  return Sha256(*bytes);
}

}  // namespace jurex
