#pragma once
// Several keyboard sources as one, so that one console reads them side by side: the platform's
// keyboards (USB keypads and the operator's keyboard) and the judges' phones. Every part's events
// and device changes pass through unchanged, and everything the window asks of the source reaches
// every part. The parts' device handles must not meet: each source hands out handles of its own
// kind (the phones' carry a top byte that no platform keyboard has).
//
// Registration is the first part's: its name and its success are the combined source's, so a
// console whose other parts have nothing to report runs exactly as with the first part alone.
#include <vector>

#include "core/KeyboardDeviceChange.h"
#include "platform/PlatformKeyboardSource.h"

namespace jurex {

class CombinedKeyboardSource : public PlatformKeyboardSource {
 public:
  // The parts are not owned; they outlive the combined source. The first is the main one.
  explicit CombinedKeyboardSource(std::vector<PlatformKeyboardSource*> parts);
  ~CombinedKeyboardSource() override;

  std::string Name() const override { return parts_.front()->Name(); }
  void SetTargetWindow(NativeWindow window) override;
  void ShowKeypadsForJudges(int judges) override;
  void PlaceBesideConsole(QWidget& console) override;
  void FollowRun(JudgingCore* core) override;
  // The first part's docked keypads (the phones have none).
  QWidget* DockedKeypads() override;
  // The part that can tell which keyboard typed an ordinary key: the phones type none.
  std::optional<KeyboardEvent> RawEventOf(const OrdinaryKeyEvent& key) override;
  bool ReadsNoOrdinaryKeyboard() const override { return parts_.front()->ReadsNoOrdinaryKeyboard(); }

 protected:
  bool DoRegister(std::uint32_t flags) override;
  void AnnouncePresentDevices() override;

 private:
  // A part's change, passed on through this source's own bookkeeping.
  void Report(const KeyboardDeviceChange& change);

  std::vector<PlatformKeyboardSource*> parts_;
  // Device changes that the parts reported while this source was not yet registered (their
  // keyboards present, reported as they registered): reported when it is.
  std::vector<KeyboardDeviceChange> early_;
};

}  // namespace jurex
