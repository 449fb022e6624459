#pragma once
// A keyboard source that tests feed by hand. It records every registration with the target window
// in force at the time, and answers registrations as told.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PlatformKeyboardSource.h"

namespace jurex {

class ScriptedKeyboardSource : public PlatformKeyboardSource {
 public:
  std::string Name() const override { return "scripted"; }
  void Feed(const KeyboardEvent& event) const { Deliver(event); }
  // A keyboard arriving or going, reported as a platform source reports it.
  void FeedDeviceChange(const KeyboardDeviceChange& change) {
    if (change.kind == DeviceChangeKind::kArrived) {
      ReportArrived(change.device, change.port);
    } else {
      ReportRemoved(change.device);
    }
  }
  void SetRegisterResult(bool ok) { registerResult_ = ok; }
  // The flags of every Register call, in order.
  const std::vector<std::uint32_t>& RegisterCalls() const { return registerCalls_; }
  // The target window in force at every Register call, in order.
  const std::vector<NativeWindow>& RegisterTargets() const { return registerTargets_; }

  void SetTargetWindow(NativeWindow window) override { target_ = window; }

 protected:
  bool DoRegister(std::uint32_t flags) override {
    registerCalls_.push_back(flags);
    registerTargets_.push_back(target_);
    return registerResult_;
  }

 private:
  bool registerResult_ = true;
  NativeWindow target_ = 0;
  std::vector<std::uint32_t> registerCalls_;
  std::vector<NativeWindow> registerTargets_;
};

}  // namespace jurex
