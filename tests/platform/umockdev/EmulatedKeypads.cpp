/*
 * Emulates evdev keypads inside a umockdev testbed. Add writes a file of scripted ioctl answers
 * for a node and loads it into the testbed. It then adds a udev device whose description carries
 * the port as ID_PATH, remembering its sysfs path for Remove and Uevent. Key and DropEvents write
 * raw input_event records to the node's fd through Write, which keeps any failure in error_. The
 * destructor deletes the ioctl files and the temporary folder, and Add returns false unless
 * Ready().
 */
#include "tests/platform/umockdev/EmulatedKeypads.h"

#include <linux/input.h>
#include <umockdev.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace jurex::testing {
namespace {

using Bytes = std::vector<unsigned char>;

// Gives each byte as two uppercase hex digits, the form the ioctl record uses: {0x0A, 0xFF}
// becomes "0AFF". digits holds two digits plus the terminator.
std::string Hex(const Bytes& bytes) {
  std::string text;
  char digits[3];
  for (unsigned char b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text;
}

// Builds a bitmap of the given size, lowest bit first: bit 17 sets bit 1 of byte 2. Every listed
// bit must lie below bytes * 8, so 96 bytes cover key codes up to 767.
Bytes Bits(std::size_t bytes, const std::vector<std::uint16_t>& set) {
  Bytes bits(bytes);
  for (std::uint16_t bit : set) bits[bit / 8u] |= static_cast<unsigned char>(1u << (bit % 8u));
  return bits;
}

// The answers to the ioctls that libevdev sends when it opens a node, in its order, then those it
// sends to learn the state again after SYN_DROPPED (keys, then LEDs): umockdev answers each ioctl
// with the next answer for it after the last one given. Each answer has exactly the size libevdev
// asks for; EVIOCGPHYS and EVIOCGUNIQ stay unanswered, which libevdev takes as "none".
std::string IoctlRecord(int node, const EmulatedDevice& device) {
  const std::string name = "Emulated Keypad " + std::to_string(node);
  Bytes nameBytes(255);
  std::memcpy(nameBytes.data(), name.data(), name.size());
  const Bytes none8(8);
  const Bytes keys = Bits(96, device.keys);
  const Bytes numLock = Bits(8, {LED_NUML});
  std::string r = "@DEV " + EmulatedKeypads::NodePath(node) + " (evdev)\n";
  r += "EVIOCGBIT(0) 8 " + Hex(Bits(8, {EV_SYN, EV_KEY, EV_LED})) + "\n";
  r += "EVIOCGNAME(0) " + std::to_string(name.size() + 1) + " " + Hex(nameBytes) + "\n";
  r += "EVIOCGID 0 0300A40540981001\n";
  r += "EVIOCGVERSION 0 01000100\n";
  r += "EVIOCGPROP(0) 8 " + Hex(none8) + "\n";
  r += "EVIOCGBIT(2) 8 " + Hex(none8) + "\n";                      // EV_REL
  r += "EVIOCGBIT(3) 8 " + Hex(none8) + "\n";                      // EV_ABS
  r += "EVIOCGBIT(17) 8 " + Hex(Bits(8, {LED_NUML})) + "\n";       // EV_LED
  r += "EVIOCGBIT(1) 96 " + Hex(keys) + "\n";                      // EV_KEY
  r += "EVIOCGBIT(5) 8 " + Hex(none8) + "\n";                      // EV_SW
  r += "EVIOCGBIT(4) 8 " + Hex(none8) + "\n";                      // EV_MSC
  r += "EVIOCGBIT(21) 16 " + Hex(Bytes(16)) + "\n";                // EV_FF
  r += "EVIOCGBIT(18) 8 " + Hex(none8) + "\n";                     // EV_SND
  r += "EVIOCGKEY(0) 96 " + Hex(Bytes(96)) + "\n";                 // no key held
  r += "EVIOCGLED(0) 8 " + Hex(device.numLock ? numLock : none8) + "\n";
  r += "EVIOCGSW(0) 8 " + Hex(none8) + "\n";
  r += "EVIOCGKEY(0) 96 " + Hex(Bits(96, device.heldAfterDrop)) + "\n";
  r += "EVIOCGLED(0) 8 " + Hex(device.numLockAfterDrop ? numLock : none8) + "\n";
  return r;
}

std::string Description(int node, const std::string& syspath, const std::string& port, const EmulatedDevice& device) {
  // Evdev minors start at 64 under major 13, so node 3 becomes 13:67.
  const std::string minor = std::to_string(64 + node);
  std::string d = "P: " + syspath + "\nN: input/event" + std::to_string(node) + "\nE: DEVNAME=" +
                  EmulatedKeypads::NodePath(node) + "\nE: SUBSYSTEM=input\nE: MAJOR=13\nE: MINOR=" + minor + "\n";
  // An unclassified device gets no udev properties and no ID_PATH, so it has no port.
  if (!device.unclassified) {
    for (const std::string& property : device.properties) d += "E: " + property + "\n";
    d += "E: ID_PATH=" + port + "\n";
  }
  return d + "A: dev=13:" + minor + "\n";
}

}  // namespace

EmulatedKeypads::EmulatedKeypads() {
  // Without either variable there is no testbed: testbed_ stays unset and error_ says why.
  if (std::getenv("UMOCKDEV_DIR") == nullptr && std::getenv("LD_PRELOAD") == nullptr) {
    error_ = "not running under umockdev-wrapper";
    return;
  }
  testbed_ = umockdev_testbed_new();
  // mkdtemp fills in the XXXXXX in place, so folder then holds the real path.
  char folder[] = "/tmp/jurex-keypads-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    error_ = "no temporary folder";
    return;
  }
  folder_ = folder;
}

EmulatedKeypads::~EmulatedKeypads() {
  if (testbed_) g_object_unref(testbed_);
  // The files go first because rmdir only removes an empty folder.
  for (const std::string& file : files_) std::remove(file.c_str());
  if (!folder_.empty()) rmdir(folder_.c_str());
}

EmulatedDevice EmulatedDevice::Keypad(bool numLock) {
  EmulatedDevice keypad;
  keypad.keys = {KEY_KP0, KEY_KP1, KEY_KP2,    KEY_KP3,     KEY_KP4,     KEY_KP5,     KEY_KP6,       KEY_KP7,
                 KEY_KP8, KEY_KP9, KEY_KPDOT, KEY_KPENTER, KEY_KPMINUS, KEY_NUMLOCK, KEY_BACKSPACE, KEY_SPACE};
  keypad.numLock = numLock;
  keypad.numLockAfterDrop = numLock;
  return keypad;
}

bool EmulatedKeypads::Add(int node, const std::string& port, const EmulatedDevice& device) {
  if (!Ready()) return false;
  // The ioctl answers first: the source opens the node as soon as udev's "add" reaches it.
  const std::string ioctlFile = folder_ + "/event" + std::to_string(node) + ".ioctl";
  // A file that cannot be opened is not recorded in files_ for deletion.
  if (FILE* f = std::fopen(ioctlFile.c_str(), "w")) {
    std::fputs(IoctlRecord(node, device).c_str(), f);
    std::fclose(f);
    files_.push_back(ioctlFile);
  }
  GError* error = nullptr;
  if (!umockdev_testbed_load_ioctl(testbed_, NodePath(node).c_str(), ioctlFile.c_str(), &error)) {
    error_ = error ? error->message : "cannot load the ioctl answers";
    if (error) g_error_free(error);
    return false;
  }
  const std::string syspath = "/devices/virtual/input/input" + std::to_string(node) + "/event" + std::to_string(node);
  if (!umockdev_testbed_add_from_string(testbed_, Description(node, syspath, port, device).c_str(), &error)) {
    error_ = error ? error->message : "cannot add the device";
    if (error) g_error_free(error);
    return false;
  }
  // The stored path, with the /sys prefix, is the one Remove and Uevent hand to the testbed.
  syspaths_[node] = "/sys" + syspath;
  return true;
}

void EmulatedKeypads::Remove(int node) {
  auto it = syspaths_.find(node);
  if (it == syspaths_.end()) return;
  // A removed node never reports ENODEV here, so udev's "remove" is what tells the source.
  umockdev_testbed_uevent(testbed_, it->second.c_str(), "remove");
  // The uevent is sent while the device still exists in the testbed, before it is removed.
  umockdev_testbed_remove_device(testbed_, it->second.c_str());
  syspaths_.erase(it);
}

// Nodes that were never added are ignored, as in Remove.
void EmulatedKeypads::Uevent(int node, const char* action) {
  auto it = syspaths_.find(node);
  if (it != syspaths_.end()) umockdev_testbed_uevent(testbed_, it->second.c_str(), action);
}

void EmulatedKeypads::Key(int node, std::uint16_t code, int value) {
  // The key event is followed by SYN_REPORT, so the reader sees a complete frame. In evdev, value
  // 1 is a press, 0 a release and 2 a repeat.
  input_event events[2] = {};
  events[0].type = EV_KEY;
  events[0].code = code;
  events[0].value = value;
  events[1].type = EV_SYN;
  events[1].code = SYN_REPORT;
  Write(node, events, sizeof events);
}

// SYN_DROPPED makes libevdev query keys and LEDs again, which consumes the second pair of answers
// from IoctlRecord.
void EmulatedKeypads::DropEvents(int node) {
  input_event dropped{};
  dropped.type = EV_SYN;
  dropped.code = SYN_DROPPED;
  Write(node, &dropped, sizeof dropped);
}

void EmulatedKeypads::Write(int node, const void* events, std::size_t size) {
  const int fd = umockdev_testbed_get_dev_fd(testbed_, NodePath(node).c_str());
  // A node without an fd is skipped silently. A short write only sets error_.
  if (fd < 0) return;
  if (write(fd, events, size) != static_cast<ssize_t>(size)) error_ = "cannot write an event";
}

}  // namespace jurex::testing
