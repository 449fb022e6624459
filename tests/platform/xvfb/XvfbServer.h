#pragma once
// An Xvfb server of a test's own, started with -noreset so that it keeps running while clients
// come and go. The server picks the first free display itself (-displayfd).
#include <string>
#include <sys/types.h>

namespace jurex::testing {

class XvfbServer {
 public:
  // screen: the screen's width x height x depth.
  explicit XvfbServer(const std::string& screen = "1280x1024x24");
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // True once the server accepts connections.
  bool Running() const { return pid_ > 0 && ready_; }
  // ":1" and so on.
  const std::string& Display() const { return display_; }
  // Why it is not running, for test output.
  const std::string& Error() const { return error_; }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string display_;
  std::string error_;
};

}  // namespace jurex::testing
