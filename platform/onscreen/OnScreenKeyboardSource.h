#pragma once
// On-screen keypads: a window with one numeric keypad per judge in use and the operator's keyboard,
// each its own device, so that the console can be tried, rehearsed and shown with no keypads
// plugged in. Clicking a button sends its key's press and release with the key's virtual key and
// flags; each keypad keeps its own NumLock state, toggled by its NumLock button.
#include <array>
#include <memory>

#include "platform/PlatformKeyboardSource.h"

class QWidget;
class QAbstractButton;

namespace jurex {

struct OnScreenKey;

class OnScreenKeyboardSource : public PlatformKeyboardSource {
 public:
  static constexpr int kMaxKeypads = 5;

  OnScreenKeyboardSource();
  ~OnScreenKeyboardSource() override;

  std::string Name() const override { return "on-screen"; }

  // Shows keypads 1..count (1 to 5); the default is 5.
  void SetKeypadCount(int count);
  // PlatformKeyboardSource: one keypad per judge in use.
  void ShowKeypadsForJudges(int judges) override { SetKeypadCount(judges); }
  // PlatformKeyboardSource: the keypads at the bottom of the console's screen; where they would
  // cover the console, the console moves up as far as the screen allows.
  void PlaceBesideConsole(QWidget& console) override;
  int KeypadCount() const { return keypadCount_; }
  bool NumLock(int keypad) const { return numLock_.at(static_cast<std::size_t>(keypad - 1)); }

  // The window (shown when the source is first registered).
  QWidget* Window() const { return window_.get(); }
  // The button of a keypad (1-based) or, with keypad 0, of the operator's keyboard, by key name.
  QAbstractButton* Button(int keypad, const char* keyName) const;

  static DeviceHandle KeypadDevice(int keypad) { return kDeviceBase + static_cast<DeviceHandle>(keypad); }
  static DeviceHandle OperatorDevice() { return kDeviceBase; }

 protected:
  bool DoRegister(std::uint32_t flags) override;

 private:
  static constexpr DeviceHandle kDeviceBase = 0x05C0;
  void Rebuild();
  QWidget* MakePad(int keypad);
  void Send(int keypad, const OnScreenKey& key, bool released);

  std::unique_ptr<QWidget> window_;
  QWidget* content_ = nullptr;
  int keypadCount_ = kMaxKeypads;
  std::array<bool, kMaxKeypads> numLock_{true, true, true, true, true};
};

}  // namespace jurex
