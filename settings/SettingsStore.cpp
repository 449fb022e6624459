#include "settings/SettingsStore.h"

#include "core/Texts.h"

#include "settings/SettingsRules.h"

#ifdef _WIN32
#include <system_error>

#include <windows.h>
#else
#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QSettings>
#include <QString>
#include <QVariant>
#endif

namespace jurex {

namespace {
std::string g_writeError;
}  // namespace

std::string SettingsWriteError() { return g_writeError; }

#ifdef _WIN32

namespace {
constexpr const char* kSettingsKey = "Software\\VantorJudgingSystemsK42";
}

int ReadSettingValue(const char* name, std::uint32_t type, void* data, std::uint32_t size) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD valueType = type;
  DWORD dataSize = size;
  const LONG result = RegQueryValueExA(key, name, nullptr, &valueType, static_cast<BYTE*>(data), &dataSize);
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? 1 : 0;
}

int WriteSettingValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
  HKEY key = nullptr;
  char emptyClass[] = "";
  LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, emptyClass, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (result == ERROR_SUCCESS) {
    result = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
  }
  if (result != ERROR_SUCCESS) g_writeError = std::system_category().message(static_cast<int>(result));
  return result == ERROR_SUCCESS ? 1 : 0;
}

#else

namespace {

QString SettingsFile() { return QString::fromStdString(SettingsFilePath()); }

int WriteFailed(std::string reason) {
  g_writeError = std::move(reason);
  return 0;
}

std::string Text(const QString& text) { return text.toStdString(); }

// Why a file at path (not a link) cannot be written: its folder takes no new file (the store
// replaces the file by a new one), the disk is full, or the file itself cannot be opened for
// writing. Each with the system's reason.
std::string WhyFileNotWritable(const QString& path) {
  QTemporaryFile probe(QFileInfo(path).absolutePath() + QStringLiteral("/.jurex-XXXXXX"));
  if (!probe.open()) return Text(probe.errorString());
  // As many bytes as the file holds, so that a full disk shows here as it did there.
  const qint64 size = std::max<qint64>(QFileInfo(path).size(), 4096);
  if (probe.write(QByteArray(size, '\n')) != size || !probe.flush()) return Text(probe.errorString());
  QFile file(path);
  if (QFileInfo::exists(path) && !file.open(QIODevice::ReadWrite)) return Text(file.errorString());
  return Tr("SettingsStore", "The file could not be written");
}

// The reason why the store could not be written, as the operator can act on it.
std::string WhyNotWritable(const QString& path, QSettings::Status status) {
  // A file that cannot be read as INI is never written over: its content is left as it is.
  if (status == QSettings::FormatError) return Tr("SettingsStore", "Not in INI format; the file was left as it is");
  const QFileInfo file(path);
  if (file.isSymLink()) {
    const QString target = file.symLinkTarget();
    return Arg(Tr("SettingsStore", "A link to %1: %2"), {Text(target), WhyFileNotWritable(target)});
  }
  return WhyFileNotWritable(path);
}

}  // namespace

std::string SettingsFilePath() {
  QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
  return (folder + QStringLiteral("/VantorJudgingSystemsK42.ini")).toStdString();
}

int ReadSettingValue(const char* name, std::uint32_t /*type*/, void* data, std::uint32_t size) {
  const QString path = SettingsFile();
  const QFileInfo file(path);
  // Reading never creates the store.
  if (!file.exists() || !file.isFile() || !file.isReadable()) return 0;

  const QSettings store(path, QSettings::IniFormat);
  if (store.status() != QSettings::NoError) return 0;
  const QVariant stored = store.value(QString::fromLatin1(name));
  if (!stored.isValid() || stored.typeId() != QMetaType::QString) return 0;
  const auto number = ParseStoredNumber(stored.toString().toStdString());
  if (!number) return 0;
  if (size < sizeof(std::uint32_t)) return 0;  // the value does not fit

  // A 32-bit value is 4 bytes, least significant first.
  auto* bytes = static_cast<unsigned char*>(data);
  for (unsigned i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>((*number >> (8 * i)) & 0xFF);
  return 1;
}

int WriteSettingValue(const char* name, std::uint32_t type, const void* data, std::uint32_t size) {
  // The file holds 32-bit numbers only.
  if (type != kRegDword || size != sizeof(std::uint32_t)) return WriteFailed(Tr("SettingsStore", "Not a 32-bit number"));
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint32_t value = 0;
  for (unsigned i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);

  const QString path = SettingsFile();
  std::error_code folderError;
  std::filesystem::create_directories(QFile::encodeName(QFileInfo(path).absolutePath()).toStdString(), folderError);
  if (folderError) return WriteFailed(folderError.message());
  // QSettings would open whatever is there, and a FIFO's open() waits for a writer for ever.
  const QFileInfo file(path);
  if (file.exists() && !file.isFile()) return WriteFailed(Tr("SettingsStore", "Not a regular file"));

  QSettings store(path, QSettings::IniFormat);
  // Read first: QSettings reads lazily, and would write over a file that is not INI at all.
  store.allKeys();
  if (store.status() != QSettings::NoError) return WriteFailed(WhyNotWritable(path, store.status()));
  store.setValue(QString::fromLatin1(name), QString::number(value));
  // QSettings writes lazily; force the write now so that a failure is seen here.
  store.sync();
  if (store.status() != QSettings::NoError) return WriteFailed(WhyNotWritable(path, store.status()));
  return 1;
}

#endif

JudgingSettings LoadStoredSettings() { return LoadSettings(ReadSettingValue); }

bool SaveStoredSettings(const JudgingSettings& settings) { return SaveSettings(settings, WriteSettingValue); }

}  // namespace jurex
