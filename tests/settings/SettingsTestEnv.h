#pragma once
// Points the settings store at a fresh temporary configuration folder for one test, and restores
// the environment afterwards.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <string>

namespace jurex::test {

class TempConfigHome {
 public:
  TempConfigHome() : m_hadValue(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
                     m_oldValue(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", ConfigFolder().toLocal8Bit());
  }
  ~TempConfigHome() {
    if (m_hadValue)
      qputenv("XDG_CONFIG_HOME", m_oldValue);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  TempConfigHome(const TempConfigHome&) = delete;
  TempConfigHome& operator=(const TempConfigHome&) = delete;

  QString Root() const { return m_dir.path(); }
  // Not created until the store writes.
  QString ConfigFolder() const { return m_dir.path() + "/config"; }
  QString IniPath() const { return ConfigFolder() + "/VantorJudgingSystemsK42.ini"; }

  // Writes the file by hand, as another program or an older run might have left it.
  void WriteIni(const QByteArray& content) const {
    QDir().mkpath(ConfigFolder());
    QFile file(IniPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(content);
  }
  QByteArray ReadIni() const {
    QFile file(IniPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  // The value text stored under [General], or an empty string.
  QString StoredText(const char* name) const {
    QSettings ini(IniPath(), QSettings::IniFormat);
    return ini.value(QString::fromLatin1(name)).toString();
  }
  // Makes the configuration folder impossible to create, even for root: its parent is a file.
  void MakeUnwritable() {
    QFile blocker(m_dir.path() + "/blocker");
    if (blocker.open(QIODevice::WriteOnly)) blocker.write("x");
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/blocker/config").toLocal8Bit());
  }

 private:
  QTemporaryDir m_dir;
  bool m_hadValue;
  QByteArray m_oldValue;
};

}  // namespace jurex::test
