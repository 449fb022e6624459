#pragma once
// A source of per-device keyboard events. The main window registers with kRidevNoLegacy (ordinary
// key events are withheld from its windows) or with 0 (they pass, e.g. while a file dialog is open)
// and receives every KeyboardEvent through the sink.
#include <cstdint>
#include <functional>
#include <string>

#include "core/KeyboardEvent.h"

namespace jurex {

class KeyboardSource {
 public:
  using Sink = std::function<void(const KeyboardEvent&)>;
  virtual ~KeyboardSource() = default;

  // Registers (again) with the given flags; returns false when the source cannot serve.
  bool Register(std::uint32_t flags) {
    if (!DoRegister(flags)) return false;
    registered_ = true;
    flags_ = flags;
    return true;
  }
  bool IsRegistered() const { return registered_; }
  std::uint32_t RegisteredFlags() const { return flags_; }
  // True while ordinary key events must not reach the application's windows.
  bool LegacyKeysWithheld() const { return registered_ && (flags_ & kRidevNoLegacy) == kRidevNoLegacy; }

  void SetSink(Sink sink) { sink_ = std::move(sink); }
  // A short name for messages ("X11", "evdev", ...).
  virtual std::string Name() const = 0;

 protected:
  virtual bool DoRegister(std::uint32_t flags) = 0;
  void Deliver(const KeyboardEvent& event) const {
    if (sink_ && registered_) sink_(event);
  }

 private:
  Sink sink_;
  bool registered_ = false;
  std::uint32_t flags_ = 0;
};

}  // namespace jurex
