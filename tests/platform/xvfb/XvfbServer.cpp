#include "tests/platform/xvfb/XvfbServer.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace jurex::testing {
namespace {

bool DisplayTaken(int number) {
  const std::string n = std::to_string(number);
  return access(("/tmp/.X" + n + "-lock").c_str(), F_OK) == 0 ||
         access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) == 0;
}

}  // namespace

XvfbServer::XvfbServer(int firstDisplay) {
  int number = firstDisplay;
  while (DisplayTaken(number) && number < firstDisplay + 100) ++number;
  display_ = ":" + std::to_string(number);

  pid_ = fork();
  if (pid_ == 0) {
    execlp("Xvfb", "Xvfb", display_.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  if (pid_ < 0) {
    error_ = "fork failed";
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "Xvfb " + display_ + " exited at start (status " + std::to_string(status) + ")";
      return;
    }
    if (::Display* probe = XOpenDisplay(display_.c_str())) {
      XCloseDisplay(probe);
      ready_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  error_ = "Xvfb " + display_ + " did not accept connections within 15 s";
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace jurex::testing
