#include "platform/evdev/EvdevAccess.h"

#include <cerrno>
#include <cstring>

namespace jurex {

std::string DescribeEvdevProblem(const std::vector<EvdevNodeReport>& nodes, const std::string& dir) {
  std::vector<std::string> denied;
  std::vector<std::string> failed;
  std::size_t opened = 0;
  for (const EvdevNodeReport& node : nodes) {
    if (node.error == 0) {
      if (node.keyboard) return {};
      ++opened;
    } else if (node.error == EACCES || node.error == EPERM) {
      denied.push_back(node.path);
    } else {
      failed.push_back(node.path + " (" + std::strerror(node.error) + ")");
    }
  }
  if (nodes.empty()) return "No input devices were found in " + dir + ".";

  std::string message;
  if (!denied.empty()) {
    message = "The input devices in " + dir + " cannot be read: permission denied for";
    for (const std::string& path : denied) message += " " + path;
    message +=
        ". Reading keyboards needs membership of the 'input' group (sudo usermod -aG input $USER, "
        "then log in again) or a udev rule that gives your user read access to keyboards.";
  }
  if (!failed.empty()) {
    if (!message.empty()) message += " ";
    message += "Some input devices cannot be opened:";
    for (const std::string& path : failed) message += " " + path;
    message += ".";
  }
  if (denied.empty() && failed.empty())
    message = "None of the " + std::to_string(opened) + " input devices in " + dir + " is a keyboard.";
  return message;
}

}  // namespace jurex
