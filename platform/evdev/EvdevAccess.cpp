#include "platform/evdev/EvdevAccess.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "platform/evdev/EvdevKeyState.h"

namespace jurex {
namespace {

constexpr const char* kPermissionNeeded =
    "Reading keyboards needs membership of the 'input' group (sudo usermod -aG input $USER, then log in "
    "again) or a udev rule that gives your user read access to keyboards.";

bool Denied(const EvdevNodeReport& node) { return node.error == EACCES || node.error == EPERM; }

}  // namespace

std::string DescribeEvdevProblem(const std::vector<EvdevNodeReport>& nodes, const std::string& dir) {
  std::vector<std::string> denied;
  std::vector<std::string> failed;
  std::size_t opened = 0;
  for (const EvdevNodeReport& node : nodes) {
    if (node.error == 0) {
      if (node.keyboard) return {};
      ++opened;
    } else if (Denied(node)) {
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
    message += std::string(". ") + kPermissionNeeded;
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

std::string DescribeUnreadableKeyboards(const std::vector<EvdevNodeReport>& nodes) {
  std::string denied;
  for (const EvdevNodeReport& node : nodes)
    if (Denied(node) && node.keyboard) denied += " " + node.path;
  if (denied.empty()) return {};
  return "Some keyboards cannot be read: permission denied for" + denied + ". " + kPermissionNeeded;
}

bool KeyBitmapLooksLikeKeyboard(const std::string& bitmap, int wordBits) {
  std::vector<std::uint64_t> words;  // the least significant first
  std::istringstream in(bitmap);
  std::string word;
  while (in >> word) {
    std::uint64_t value = 0;
    std::istringstream hex(word);
    if (!(hex >> std::hex >> value)) return false;
    words.insert(words.begin(), value);
  }
  return LooksLikeKeyboard([&words, wordBits](std::uint16_t code) {
    const std::size_t index = code / static_cast<unsigned>(wordBits);
    return index < words.size() && ((words[index] >> (code % static_cast<unsigned>(wordBits))) & 1u) != 0;
  });
}

bool IsKeyboardDevice(InputKeys udev, const std::function<bool()>& hasKeyboardKeys) {
  switch (udev) {
    case InputKeys::kKeyboard:
      return true;
    case InputKeys::kNone:
      return false;
    case InputKeys::kSome:
    case InputKeys::kUnknown:
      break;
  }
  return hasKeyboardKeys();
}

}  // namespace jurex
