/*
 * A process-wide LogState, guarded by one mutex, holds the open RotatingLogFile and the Qt message
 * handler that ScopedLog replaced. HandleMessage appends every message to the file under the lock.
 * Outside the lock it sends the console's own categories to stderr and passes every other message
 * to the previous handler. ScopedLog installs the handler and later restores it, and LogFilePath
 * reads the same state.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include <QDir>
#include <QStandardPaths>

#include "platform/LogFile.h"

namespace jurex {
namespace {

struct LogState {
  std::mutex mutex;
  std::unique_ptr<RotatingLogFile> file;
  QtMessageHandler previous = nullptr;
};

// A function-local static is built on first use, and C++ makes that first construction
// thread-safe.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(QtMsgType type) {
  switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
  }
  return "?";
}

// Matches on the 6-character prefix "jurex."; a null category never matches.
bool OwnCategory(const char* category) { return category && std::strncmp(category, "jurex.", 6) == 0; }

// Runs on whichever thread logs (Qt logs from its own threads too): the file is shared under the
// lock, stderr is written whole lines at a time.
void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  LogState& state = State();
  QtMessageHandler previous = nullptr;
  {
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.file) {
      // Local time, written with its offset from UTC.
      const QDateTime now = QDateTime::currentDateTime();
      state.file->Append(FormatLogLine(now.toOffsetFromUtc(now.offsetFromUtc()), type, context.category, message));
    }
    // The handler is copied out so that it is called after the lock is released, never while the
    // mutex is held.
    previous = state.previous;
  }
  if (OwnCategory(context.category)) {
    std::fprintf(stderr, "jurex: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
  } else if (previous) {
    previous(type, context, message);
  }
}

}  // namespace

QString StateLogFolder(const QString& xdgStateHome, const QString& home) {
  // Example: ("", "/home/a") and ("state", "/home/a") both give "/home/a/.local/state/jurex",
  // because a relative value is ignored.
  const QString base = !xdgStateHome.isEmpty() && QDir::isAbsolutePath(xdgStateHome)
                           ? xdgStateHome
                           : QDir(home).filePath(QStringLiteral(".local/state"));
  return QDir(base).filePath(QStringLiteral("jurex"));
}

QString DefaultLogFolder() {
#ifdef _WIN32
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#else
  return StateLogFolder(qEnvironmentVariable("XDG_STATE_HOME"), QDir::homePath());
#endif
}

QByteArray FormatLogLine(const QDateTime& when, QtMsgType type, const char* category, const QString& message) {
  QByteArray line = when.toString(Qt::ISODateWithMs).toUtf8();
  line += ' ';
  line += LevelName(type);
  line += ' ';
  // A null or empty category is written as "default".
  line += category && *category ? category : "default";
  line += ": ";
  line += message.simplified().toUtf8();
  return line;
}

ScopedLog::ScopedLog(const QString& folder) {
  LogState& state = State();
  auto file = std::make_unique<RotatingLogFile>(folder);
  // When Open fails the file is dropped, so HandleMessage skips the file and LogFilePath returns
  // an empty string.
  if (!file->Open()) {
    std::fprintf(stderr, "jurex: no log file: %s: %s\n", file->Path().toLocal8Bit().constData(),
                 file->Error().toLocal8Bit().constData());
    file.reset();
  }
  {
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.file = std::move(file);
  }
  // Outside the lock: a message the old handler is still writing must not wait for it.
  QtMessageHandler previous = qInstallMessageHandler(HandleMessage);
  const std::lock_guard<std::mutex> lock(state.mutex);
  state.previous = previous;
}

ScopedLog::~ScopedLog() {
  LogState& state = State();
  QtMessageHandler previous = nullptr;
  {
    const std::lock_guard<std::mutex> lock(state.mutex);
    previous = state.previous;
  }
  // The old handler is put back before the file is dropped; a message already inside HandleMessage
  // finishes under the lock before the reset.
  qInstallMessageHandler(previous);
  const std::lock_guard<std::mutex> lock(state.mutex);
  state.file.reset();
  state.previous = nullptr;
}

QString LogFilePath() {
  LogState& state = State();
  const std::lock_guard<std::mutex> lock(state.mutex);
  return state.file ? state.file->Path() : QString();
}

}  // namespace jurex
