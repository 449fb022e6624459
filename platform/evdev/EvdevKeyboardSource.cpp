#include "platform/evdev/EvdevKeyboardSource.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <libudev.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/Texts.h"
#include "platform/evdev/EvdevAccess.h"
#include "platform/evdev/EvdevKeyState.h"
#include "platform/udev/InputNode.h"

namespace jurex {

struct EvdevKeyboardSource::Device {
  std::string path;
  std::string port;
  int fd = -1;
  libevdev* evdev = nullptr;
  std::unique_ptr<EvdevKeyState> state;
  std::unique_ptr<QSocketNotifier> notifier;
};

namespace {

// event0, event1, ... event10 in numeric order.
std::vector<std::string> EventNodes(const std::string& dir) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("event", 0) != 0 || name.size() == 5) continue;
    if (!std::all_of(name.begin() + 5, name.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    found.emplace_back(std::stoi(name.substr(5)), entry.path().string());
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> paths;
  for (auto& [number, path] : found) paths.push_back(std::move(path));
  return paths;
}

// Whether the device of an event node that could not be opened has a keyboard's keys: sysfs
// shows every device's key bitmap to every user (needed where udev has not classified it).
bool SysfsShowsKeyboard(const std::string& node) {
  const std::string name = std::filesystem::path(node).filename().string();
  std::ifstream keys("/sys/class/input/" + name + "/device/capabilities/key");
  std::string bitmap;
  return keys && std::getline(keys, bitmap) && KeyBitmapLooksLikeKeyboard(bitmap);
}

}  // namespace

EvdevKeyboardSource::EvdevKeyboardSource(std::string dir) : dir_(std::move(dir)) {}

EvdevKeyboardSource::~EvdevKeyboardSource() {
  while (!devices_.empty()) CloseDevice(devices_.back().get(), false);
  monitorNotifier_.reset();
  if (monitor_) udev_monitor_unref(monitor_);
  if (udev_) udev_unref(udev_);
}

std::unique_ptr<EvdevKeyboardSource> EvdevKeyboardSource::Open(std::string& message, const std::string& dir) {
  std::unique_ptr<EvdevKeyboardSource> source(new EvdevKeyboardSource(dir));
  // Without udev (some containers) the keyboards still work, without ports and hot-plug.
  source->udev_ = udev_new();
  std::vector<EvdevNodeReport> reports;
  for (const std::string& path : EventNodes(dir)) {
    EvdevNodeReport report;
    report.path = path;
    report.error = source->OpenNode(path, report.keyboard);
    if (report.error != 0) {
      report.keyboard =
          IsKeyboardDevice(InputKeysOfNode(source->udev_, path), [&path] { return SysfsShowsKeyboard(path); });
    }
    reports.push_back(report);
  }
  message = DescribeEvdevProblem(reports, dir);
  if (!message.empty()) return nullptr;
  source->StartHotplug();
  const int count = static_cast<int>(source->DeviceCount());
  message = Arg(Tr("EvdevKeyboardSource", "evdev: reading %n keyboard device(s) in %1.", nullptr, count), {dir});
  const std::string unreadable = DescribeUnreadableKeyboards(reports);
  source->someKeyboardsUnreadable_ = !unreadable.empty();
  if (source->someKeyboardsUnreadable_) message += " " + unreadable;
  return source;
}

int EvdevKeyboardSource::OpenNode(const std::string& path, bool& keyboard) {
  keyboard = false;
  for (const auto& device : devices_)
    if (device->path == path) return 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  libevdev* evdev = nullptr;
  const int rc = libevdev_new_from_fd(fd, &evdev);
  if (rc < 0) {
    ::close(fd);
    return -rc;
  }
  keyboard = IsKeyboardDevice(InputKeysOfNode(udev_, path), [evdev] {
    return libevdev_has_event_type(evdev, EV_KEY) &&
           LooksLikeKeyboard([evdev](std::uint16_t code) { return libevdev_has_event_code(evdev, EV_KEY, code) != 0; });
  });
  if (!keyboard) {
    libevdev_free(evdev);
    ::close(fd);
    return 0;
  }
  // A keyboard without a NumLock LED is taken to start with NumLock on, as keypads do.
  const bool numLock = !libevdev_has_event_code(evdev, EV_LED, LED_NUML) ||
                       libevdev_get_event_value(evdev, EV_LED, LED_NUML) != 0;
  auto device = std::make_unique<Device>();
  device->path = path;
  device->port = InputPortOfNode(udev_, path);
  device->fd = fd;
  device->evdev = evdev;
  device->state = std::make_unique<EvdevKeyState>(nextHandle_++, numLock);
  device->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  Device* raw = device.get();
  QObject::connect(device->notifier.get(), &QSocketNotifier::activated, [this, raw] { ReadDevice(raw); });
  devices_.push_back(std::move(device));
  ReportArrived(raw->state->Device(), raw->port);
  return 0;
}

void EvdevKeyboardSource::AnnouncePresentDevices() {
  for (const auto& device : devices_) ReportArrived(device->state->Device(), device->port);
}

void EvdevKeyboardSource::ReadDevice(Device* device) {
  libevdev* evdev = device->evdev;
  // The code of the input event read last: the key of the event that the state hands on next.
  std::uint16_t code = 0;
  const bool readable = device->state->ReadEvents(
      [evdev, &code](unsigned flags, input_event& ev) {
        const int status = libevdev_next_event(evdev, flags, &ev);
        code = ev.code;
        return status;
      },
      [this, &code](const KeyboardEvent& event) {
        // The display server hands evdev key code + 8 on as the key's code (X and Wayland alike).
        origins_.Add(event, code + 8u, std::nullopt);
        Deliver(event);
      });
  if (!readable) CloseDevice(device, true);  // unplugged (ENODEV) or unreadable
}

std::optional<KeyboardEvent> EvdevKeyboardSource::RawEventOf(const OrdinaryKeyEvent& key) {
  // The kernel hands a key to the display server and to this source at once: by the time the
  // window system's event for it arrives, its raw event waits in the device to be read.
  return origins_.Find(key, [this](int attempt) {
    if (attempt > 0) return false;
    std::vector<Device*> devices;
    for (const auto& device : devices_) devices.push_back(device.get());
    for (Device* device : devices) ReadDevice(device);
    return true;
  });
}

void EvdevKeyboardSource::CloseDevice(Device* device, bool report) {
  auto it = std::find_if(devices_.begin(), devices_.end(), [device](const auto& d) { return d.get() == device; });
  if (it == devices_.end()) return;
  std::unique_ptr<Device> owned = std::move(*it);
  devices_.erase(it);
  // The notifier may be the one whose signal is running: let the event loop delete it.
  owned->notifier->setEnabled(false);
  owned->notifier.release()->deleteLater();
  libevdev_free(owned->evdev);
  ::close(owned->fd);
  if (report) ReportRemoved(owned->state->Device());
}

void EvdevKeyboardSource::StartHotplug() {
  if (!udev_) return;
  monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
  if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor_) < 0) {
    // No hot-plug (e.g. no udev in a container): the keyboards found at start-up still work.
    if (monitor_) udev_monitor_unref(monitor_);
    monitor_ = nullptr;
    return;
  }
  monitorNotifier_ = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor_), QSocketNotifier::Read);
  QObject::connect(monitorNotifier_.get(), &QSocketNotifier::activated, [this] { ReadHotplug(); });
}

void EvdevKeyboardSource::ReadHotplug() {
  while (udev_device* dev = udev_monitor_receive_device(monitor_)) {
    const char* action = udev_device_get_action(dev);
    const char* node = udev_device_get_devnode(dev);
    if (action && node && std::string(node).rfind(dir_ + "/event", 0) == 0) {
      const std::string path = node;
      if (std::string(action) == "add") {
        bool keyboard = false;
        OpenNode(path, keyboard);
      } else if (std::string(action) == "remove") {
        auto it = std::find_if(devices_.begin(), devices_.end(), [&](const auto& d) { return d->path == path; });
        if (it != devices_.end()) CloseDevice(it->get(), true);
      }
    }
    udev_device_unref(dev);
  }
}

bool EvdevKeyboardSource::DoRegister(std::uint32_t) { return true; }

}  // namespace jurex
