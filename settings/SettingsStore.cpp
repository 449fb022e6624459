#include "settings/SettingsStore.h"

#include "settings/SettingsRules.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>
#endif

namespace jurex {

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
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, emptyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return 0;
  const LONG result = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
  return result == ERROR_SUCCESS ? 1 : 0;
}

#else

namespace {

QString SettingsFile() { return QString::fromLocal8Bit(SettingsFilePath().c_str()); }

}  // namespace

std::string SettingsFilePath() {
  QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
  return (folder + QStringLiteral("/VantorJudgingSystemsK42.ini")).toLocal8Bit().toStdString();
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
  if (type != kRegDword || size != sizeof(std::uint32_t)) return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::uint32_t value = 0;
  for (unsigned i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);

  const QString path = SettingsFile();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return 0;

  QSettings store(path, QSettings::IniFormat);
  if (store.status() != QSettings::NoError) return 0;
  store.setValue(QString::fromLatin1(name), QString::number(value));
  // QSettings writes lazily; force the write now so that a failure is seen here.
  store.sync();
  return store.status() == QSettings::NoError ? 1 : 0;
}

#endif

JudgingSettings LoadStoredSettings() { return LoadSettings(ReadSettingValue); }

bool SaveStoredSettings(const JudgingSettings& settings) { return SaveSettings(settings, WriteSettingValue); }

}  // namespace jurex
