#pragma once
// What the evdev source found when it looked for keyboards, and the message that tells the
// operator why none could be read.
#include <string>
#include <vector>

namespace jurex {

struct EvdevNodeReport {
  std::string path;       // e.g. "/dev/input/event3"
  int error = 0;          // errno of the failed open, 0 when the node was opened
  bool keyboard = false;  // opened and reports keyboard keys
};

// Empty when at least one keyboard could be read; otherwise a message that names the cause and,
// for a permission problem, the permission needed.
std::string DescribeEvdevProblem(const std::vector<EvdevNodeReport>& nodes, const std::string& dir);

}  // namespace jurex
