#pragma once
// The real console executable, run as a child process with an environment of the test's
// choosing. Its stderr is collected line by line: with JUREX_TRACE_CAPTIONS set the console
// writes there each new text of its status line ("status: ...") and history header
// ("header: ..."), which lets the test wait for the console to have acted.
#include <chrono>
#include <string>
#include <vector>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace jurex::testing {

class ConsoleProcess {
 public:
  ConsoleProcess() = default;
  ~ConsoleProcess();
  ConsoleProcess(const ConsoleProcess&) = delete;
  ConsoleProcess& operator=(const ConsoleProcess&) = delete;

  bool Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
             const QString& workingDirectory);
  // The environment of a console on the test's X display: settings, data and home in folder
  // (settings under folder/config, the vote journal under folder/data), the caption trace on, no
  // Wayland, no desktop theme, and English.
  static QProcessEnvironment Environment(const std::string& display, const QString& folder);

  // Waits until the console has written this exact line since the last line waited for (lines
  // before that are consumed); false when the time is up or the process ended first.
  bool WaitForLine(const std::string& line, std::chrono::milliseconds timeout);
  // Collects what has been written for a while and returns the lines not yet consumed.
  std::vector<std::string> LinesAfter(std::chrono::milliseconds settle);
  // Reads what the console has written so far, without waiting (so that its pipe never fills up);
  // returns how many lines it has written in all.
  std::size_t Collect();
  // Line i of all it has written (0 is the first).
  const std::string& Line(std::size_t i) const { return lines_.at(i); }

  // Waits for the process to end by itself; true when it did, with its exit code.
  bool WaitForExit(std::chrono::milliseconds timeout, int& exitCode);
  // Ends the process at once with SIGKILL (nothing of it runs any more, as in a crash or a power
  // cut) and waits until it is gone.
  void Kill();
  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // The process id while it runs, else 0.
  qint64 Pid() const { return process_.processId(); }

  // Everything the console has written to stderr, for failure messages.
  std::string Transcript() const;

 private:
  void Read();

  QProcess process_;
  std::string partial_;
  std::vector<std::string> lines_;
  std::size_t consumed_ = 0;
};

}  // namespace jurex::testing
