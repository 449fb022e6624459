/*
 * Turns what the evdev source found at each input node into the operator's explanation of why no
 * keyboard, or not every keyboard, can be read. It also decides whether a device counts as a
 * keyboard. Both describers treat EACCES and EPERM alike as a permission problem and add the same
 * hint. The keyboard check follows udev where its classification decides, and otherwise the key
 * bitmap decoded from sysfs text.
 */
#include "platform/evdev/EvdevAccess.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>

#include "core/Texts.h"
#include "platform/evdev/EvdevKeyState.h"

namespace jurex {
namespace {

std::string PermissionNeeded() {
  return Tr("EvdevAccess",
            "Reading keyboards needs membership of the 'input' group (sudo usermod -aG input $USER, then log in "
            "again) or a udev rule that gives your user read access to keyboards.");
}

bool Denied(const EvdevNodeReport& node) { return node.error == EACCES || node.error == EPERM; }

}  // namespace

std::string DescribeEvdevProblem(const std::vector<EvdevNodeReport>& nodes, const std::string& dir) {
  std::vector<std::string> denied;
  std::vector<std::string> failed;
  std::size_t opened = 0;
  for (const EvdevNodeReport& node : nodes) {
    if (node.error == 0) {
      // One readable keyboard is enough; a keyboard whose open failed does not count here.
      if (node.keyboard) return {};
      ++opened;
    } else if (Denied(node)) {
      denied.push_back(node.path);
    } else {
      failed.push_back(node.path + " (" + std::strerror(node.error) + ")");
    }
  }
  if (nodes.empty()) return Arg(Tr("EvdevAccess", "No input devices were found in %1."), {dir});

  std::string message;
  if (!denied.empty()) {
    std::string paths;
    for (const std::string& path : denied) paths += (paths.empty() ? "" : " ") + path;
    message = Arg(Tr("EvdevAccess", "The input devices in %1 cannot be read: permission denied for %2."), {dir, paths}) +
              " " + PermissionNeeded();
  }
  if (!failed.empty()) {
    if (!message.empty()) message += " ";
    std::string paths;
    for (const std::string& path : failed) paths += (paths.empty() ? "" : " ") + path;
    message += Arg(Tr("EvdevAccess", "Some input devices cannot be opened: %1."), {paths});
  }
  const int count = static_cast<int>(opened);
  // Every node opened and none was a keyboard; %n takes the count of opened nodes, e.g. "None of
  // the 3 input devices".
  if (denied.empty() && failed.empty())
    message = Arg(Tr("EvdevAccess", "None of the %n input devices in %1 is a keyboard.", nullptr, count), {dir});
  return message;
}

std::string DescribeUnreadableKeyboards(const std::vector<EvdevNodeReport>& nodes) {
  std::string denied;
  for (const EvdevNodeReport& node : nodes)
    if (Denied(node) && node.keyboard) denied += " " + node.path;
  if (denied.empty()) return {};
  return Arg(Tr("EvdevAccess", "Some keyboards cannot be read: permission denied for%1."), {denied}) + " " +
         PermissionNeeded();
}

bool KeyBitmapLooksLikeKeyboard(const std::string& bitmap, int wordBits) {
  std::vector<std::uint64_t> words;  // the least significant first
  std::istringstream in(bitmap);
  std::string word;
  while (in >> word) {
    std::uint64_t value = 0;
    std::istringstream hex(word);
    // Any word that is not hexadecimal rejects the whole bitmap.
    if (!(hex >> std::hex >> value)) return false;
    // Inserting at the front turns sysfs's order, most significant first, into lowest word at
    // index 0. With wordBits 64, "1 fffe" gives {0xfffe, 0x1}, so code 5 is bit 5 of word 0 and
    // code 64 is bit 0 of word 1.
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
  // The callback is called only when udev is undecided, so the bitmap is read only then.
  return hasKeyboardKeys();
}

}  // namespace jurex
