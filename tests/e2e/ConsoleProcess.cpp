/*
 * Runs the console as a child process with stdout discarded, and turns its stderr into a list of
 * complete lines plus one unfinished tail. Read is the only place that drains the pipe, and every
 * reader calls it, so lines_ only ever grows. consumed_ marks how far WaitForLine and LinesAfter
 * have looked; each match or batch moves it past what was returned, so the next wait sees only
 * lines written after it. Start must come before any reader.
 */
#include "tests/e2e/ConsoleProcess.h"

namespace jurex::testing {

// A process that has already ended is left alone; otherwise it is asked to end, given 3 s, and
// only then killed and given 3 s more.
ConsoleProcess::~ConsoleProcess() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished(3000);
  }
}

bool ConsoleProcess::Start(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment, const QString& workingDirectory) {
  process_.setProcessEnvironment(environment);
  process_.setWorkingDirectory(workingDirectory);
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  // Only stderr is ever read; stdout goes to the null device, so output nobody reads is never
  // buffered.
  process_.setStandardOutputFile(QProcess::nullDevice());
  process_.start(program, arguments);
  // False when the program could not be launched within 5 s.
  return process_.waitForStarted(5000);
}

QProcessEnvironment ConsoleProcess::Environment(const std::string& display, const QString& folder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", QString::fromStdString(display));
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("XDG_CONFIG_HOME", folder + "/config");
  environment.insert("XDG_DATA_HOME", folder + "/data");
  environment.insert("HOME", folder);
  environment.insert("JUREX_TRACE_CAPTIONS", "1");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORMTHEME");
  // The texts the tests wait for are the English ones, whatever the machine's language.
  environment.insert("LANG", "C");
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) environment.remove(name);
  return environment;
}

void ConsoleProcess::Read() {
  // Adds what stderr holds now to the unfinished tail, then moves each complete line out without
  // its newline; e.g. tail "sta" plus "tus: a\nhe" gives the line "status: a" and leaves "he".
  partial_ += process_.readAllStandardError().toStdString();
  std::size_t end;
  while ((end = partial_.find('\n')) != std::string::npos) {
    lines_.push_back(partial_.substr(0, end));
    partial_.erase(0, end + 1);
  }
}

bool ConsoleProcess::WaitForLine(const std::string& line, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Read();
    // Only lines from consumed_ on are searched, so an older identical line cannot satisfy a new
    // wait; lines before the match are passed over for good.
    for (std::size_t i = consumed_; i < lines_.size(); ++i) {
      if (lines_[i] == line) {
        consumed_ = i + 1;
        return true;
      }
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // A process that has ended writes nothing more; one last Read keeps its final output for
    // Transcript.
    if (process_.state() == QProcess::NotRunning) {
      Read();
      return false;
    }
    // Blocks at most 50 ms, so the deadline and the process state are checked again soon.
    process_.waitForReadyRead(50);
  }
}

std::size_t ConsoleProcess::Collect() {
  while (process_.waitForReadyRead(0)) Read();
  Read();
  return lines_.size();
}

std::vector<std::string> ConsoleProcess::LinesAfter(std::chrono::milliseconds settle) {
  const auto deadline = std::chrono::steady_clock::now() + settle;
  while (std::chrono::steady_clock::now() < deadline && process_.state() != QProcess::NotRunning) {
    process_.waitForReadyRead(20);
    Read();
  }
  Read();
  // All lines from consumed_ to the end are returned and marked consumed, so a following
  // WaitForLine looks only at later ones.
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(consumed_), lines_.end());
  consumed_ = lines_.size();
  return fresh;
}

bool ConsoleProcess::WaitForExit(std::chrono::milliseconds timeout, int& exitCode) {
  // A failed wait still counts as an exit when the process is no longer running.
  if (!process_.waitForFinished(static_cast<int>(timeout.count())) && process_.state() != QProcess::NotRunning)
    return false;
  Read();
  // A crash or a kill gives -1 instead of an exit code.
  exitCode = process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
  return true;
}

void ConsoleProcess::Kill() {
  process_.kill();
  process_.waitForFinished(5000);
  Read();
}

// Does not touch consumed_, so it can be called in failure messages without changing what later
// waits see.
std::string ConsoleProcess::Transcript() const {
  std::string all;
  for (const std::string& line : lines_) all += line + "\n";
  return all + partial_;
}

}  // namespace jurex::testing
