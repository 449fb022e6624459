// The keyboards a source reports: each once while it is there, whatever the platform repeats, and
// nothing before the first registration (the announcement then reports what is there).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/KeyboardSource.h"

namespace jurex {
namespace {

// What the platform tells a source: a keyboard there (port "port <handle>") or gone; or the source
// is registered, and announces the keyboards the platform has then.
struct Step {
  enum Kind { kRegister, kArrive, kRemove } kind;
  DeviceHandle device = kNoDevice;
};
Step Registered() { return {Step::kRegister}; }
Step Arrives(DeviceHandle device) { return {Step::kArrive, device}; }
Step Goes(DeviceHandle device) { return {Step::kRemove, device}; }

std::string PortOf(DeviceHandle device) { return "port " + std::to_string(device); }

class PlatformSource : public KeyboardSource {
 public:
  std::string Name() const override { return "platform"; }
  void Play(const Step& step) {
    switch (step.kind) {
      case Step::kRegister:
        Register(kRidevNoLegacy);
        break;
      case Step::kArrive:
        there_.insert(step.device);
        ReportArrived(step.device, PortOf(step.device));
        break;
      case Step::kRemove:
        there_.erase(step.device);
        ReportRemoved(step.device);
        break;
    }
  }

 protected:
  bool DoRegister(std::uint32_t) override { return true; }
  void AnnouncePresentDevices() override {
    for (DeviceHandle device : there_) ReportArrived(device, PortOf(device));
  }

 private:
  std::set<DeviceHandle> there_;
};

TEST(KeyboardSource, EachKeyboardIsReportedOnceWhileItIsThere) {
  const KeyboardDeviceChange arrived1 = DeviceArrived(1, PortOf(1));
  const KeyboardDeviceChange arrived2 = DeviceArrived(2, PortOf(2));
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<KeyboardDeviceChange> reported;
  } const cases[] = {
      {"arrivals and removals pass", {Registered(), Arrives(1), Arrives(2), Goes(1)}, {arrived1, arrived2, DeviceRemoved(1)}},
      {"an arrival repeated", {Registered(), Arrives(1), Arrives(1)}, {arrived1}},
      {"a removal repeated", {Registered(), Arrives(1), Goes(1), Goes(1)}, {arrived1, DeviceRemoved(1)}},
      {"a removal of a keyboard never reported", {Registered(), Goes(2)}, {}},
      {"back after a removal", {Registered(), Arrives(1), Goes(1), Arrives(1)}, {arrived1, DeviceRemoved(1), arrived1}},
      {"before registration: announced once, at it", {Arrives(1), Arrives(1), Registered(), Arrives(1)}, {arrived1}},
      {"gone before registration: never reported", {Arrives(1), Goes(1), Registered(), Goes(1)}, {}},
      {"registered again: nothing announced again", {Arrives(1), Registered(), Registered(), Arrives(2)}, {arrived1, arrived2}},
  };
  for (const Case& c : cases) {
    PlatformSource source;
    std::vector<KeyboardDeviceChange> reported;
    source.SetDeviceSink([&](const KeyboardDeviceChange& change) { reported.push_back(change); });
    for (const Step& step : c.steps) source.Play(step);
    EXPECT_EQ(reported, c.reported) << c.what;
  }
}

}  // namespace
}  // namespace jurex
