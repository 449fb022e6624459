#pragma once
// The console's log: a file the operator can send with a report of a fault. While a ScopedLog
// lives, every message of the program goes to it, those of the console's own categories
// (LogCategories.h) and Qt's own warnings alike, one line each with its time, level and category.
// Messages of the console's categories also go to stderr as "jurex: <message>"; all others reach
// stderr as they did before.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace jurex {

// Where the log is kept. Linux: $XDG_STATE_HOME/jurex, or ~/.local/state/jurex when the variable is
// unset or not an absolute path. Windows: the application's local data folder
// (%LOCALAPPDATA%\VantorProducts\jurex), which needs the organisation and application names set.
QString DefaultLogFolder();
// The Linux rule alone, for a given $XDG_STATE_HOME (possibly empty) and home folder.
QString StateLogFolder(const QString& xdgStateHome, const QString& home);

// One line of the log: "2026-12-14T21:05:03.123+01:00 info jurex.files: History saved ...". The
// time is local with its offset from UTC; line breaks and runs of blanks in the message become one
// blank, so that every message is one line.
QByteArray FormatLogLine(const QDateTime& when, QtMsgType type, const char* category, const QString& message);

// Installs the log's message handler for as long as it lives (one at a time); the handler that was
// in force before comes back when it ends. The file is folder/jurex.log, rotated by size
// (RotatingLogFile). When it cannot be written, stderr says so once and the program goes on.
class ScopedLog {
 public:
  explicit ScopedLog(const QString& folder);
  ~ScopedLog();
  ScopedLog(const ScopedLog&) = delete;
  ScopedLog& operator=(const ScopedLog&) = delete;
};

// The log file being written, for texts that name it; empty while there is none.
QString LogFilePath();

}  // namespace jurex
