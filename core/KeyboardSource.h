#pragma once
// A source of per-device keyboard events. The main window registers with kRidevNoLegacy (ordinary
// key events are withheld from its windows) or with 0 (they pass, e.g. while a file dialog is open)
// and receives every KeyboardEvent through the sink, and every keyboard that arrives or goes away
// through the device sink: at the first registration each keyboard present is reported as arrived.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/KeyboardDeviceChange.h"
#include "core/KeyboardEvent.h"

namespace jurex {

class KeyboardSource {
 public:
  using Sink = std::function<void(const KeyboardEvent&)>;
  using DeviceSink = std::function<void(const KeyboardDeviceChange&)>;
  virtual ~KeyboardSource() = default;

  // Registers (again) with the given flags; returns false when the source cannot serve.
  bool Register(std::uint32_t flags) {
    if (!DoRegister(flags)) return false;
    const bool first = !registered_;
    registered_ = true;
    flags_ = flags;
    if (first) AnnouncePresentDevices();
    return true;
  }
  bool IsRegistered() const { return registered_; }
  std::uint32_t RegisteredFlags() const { return flags_; }
  // True while ordinary key events must not reach the application's windows.
  bool LegacyKeysWithheld() const { return registered_ && (flags_ & kRidevNoLegacy) == kRidevNoLegacy; }

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  void SetDeviceSink(DeviceSink sink) { deviceSink_ = std::move(sink); }
  // A short name for messages ("X11", "evdev", ...).
  virtual std::string Name() const = 0;

 protected:
  virtual bool DoRegister(std::uint32_t flags) = 0;
  void Deliver(const KeyboardEvent& event) const {
    if (sink_ && registered_) sink_(event);
  }

  // A keyboard that the platform says is there (with its port, where known) or is gone. The
  // receiver hears of each keyboard once while it is there, whatever the platform repeats: an
  // arrival of a keyboard already reported present and a removal of one not reported present
  // change nothing. Before the first registration nothing is reported; AnnouncePresentDevices
  // reports the keyboards there at that moment.
  void ReportArrived(DeviceHandle device, std::string port = {}) {
    if (!registered_ || !present_.insert(device).second) return;
    DeliverDeviceChange(DeviceArrived(device, std::move(port)));
  }
  void ReportRemoved(DeviceHandle device) {
    if (present_.erase(device) == 0) return;
    DeliverDeviceChange(DeviceRemoved(device));
  }
  // Runs once, after the first successful registration: reports every keyboard present as arrived
  // (with its port), so that the receiver knows them before their first key.
  virtual void AnnouncePresentDevices() {}

 private:
  void DeliverDeviceChange(const KeyboardDeviceChange& change) const {
    if (deviceSink_ && registered_) deviceSink_(change);
  }

  Sink sink_;
  DeviceSink deviceSink_;
  bool registered_ = false;
  std::uint32_t flags_ = 0;
  std::set<DeviceHandle> present_;  // the keyboards reported as arrived and not since as removed
};

}  // namespace jurex
