/*
 * Starts Xvfb as a child process and waits up to 15 s for it to write its display number, ended by
 * a newline, to a pipe. On success the display is ":" plus that number; otherwise error_ says why.
 * The pid is kept unless the child is seen to have exited, so the destructor can still end it with
 * SIGTERM and reap it.
 */
#include "tests/platform/xvfb/XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace jurex::testing {

XvfbServer::XvfbServer(const std::string& screen) {
  // Xvfb takes the first free display itself and, once it accepts connections, writes its number
  // to the descriptor given with -displayfd.
  int channel[2];
  if (pipe(channel) != 0) {
    error_ = "pipe failed";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(channel[0]);
    const std::string fd = std::to_string(channel[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", screen.c_str(),
           static_cast<char*>(nullptr));
    // Reached only when execlp failed, as when Xvfb is not on the PATH.
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 once the child exits, ending the wait
  // early.
  close(channel[1]);
  if (pid_ < 0) {
    close(channel[0]);
    error_ = "fork failed";
    return;
  }

  std::string number;
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(15);
  // The number may arrive in pieces; reading stops at the newline, end of file, an error or the
  // deadline.
  while (number.empty() || number.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd wait{channel[0], POLLIN, 0};
    char buffer[16];
    ssize_t got = 0;
    if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0 ||
        (got = read(channel[0], buffer, sizeof buffer)) <= 0)
      break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);

  if (number.empty() || number.back() != '\n') {
    int status = 0;
    // WNOHANG reaps only a child that has already exited; one still starting is left running.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "Xvfb exited at start (status " + std::to_string(status) + ")";
    } else {
      error_ = "Xvfb did not name its display within 15 s";
    }
    return;
  }
  number.pop_back();
  display_ = ":" + number;
  ready_ = true;
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace jurex::testing
