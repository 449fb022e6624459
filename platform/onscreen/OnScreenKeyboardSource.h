#pragma once
// On-screen keypads: a window with one numeric keypad per judge in use and the operator's keyboard,
// each its own device, so that the console can be tried, rehearsed and shown with no keypads
// plugged in. Clicking a button sends its key's press and release with the key's virtual key and
// flags; each keypad keeps its own NumLock state, toggled by its NumLock button. Each pad's
// "Unplug" button unplugs it (its keys go grey); "Plug in" brings it back as real hardware comes
// back into the same socket: at the same port, with a new device handle.
#include <array>
#include <memory>
#include <string>

#include "platform/PlatformKeyboardSource.h"

class QWidget;
class QAbstractButton;

namespace jurex {

class KeypadsPlacement;
struct OnScreenKey;

class OnScreenKeyboardSource : public PlatformKeyboardSource {
 public:
  static constexpr int kMaxKeypads = 5;

  OnScreenKeyboardSource();
  ~OnScreenKeyboardSource() override;

  std::string Name() const override { return "on-screen"; }
  // The keypads are buttons: the machine's own keyboard, which types the ordinary key events, is
  // the operator's.
  bool ReadsNoOrdinaryKeyboard() const override { return true; }

  // Shows keypads 1..count (1 to 5); the default is 5.
  void SetKeypadCount(int count);
  // PlatformKeyboardSource: one keypad per judge in use.
  void ShowKeypadsForJudges(int judges) override { SetKeypadCount(judges); }
  // PlatformKeyboardSource: the keypads at the bottom of the console's screen; where they would
  // cover the console, the console moves up as far as the screen allows, now and whenever either
  // window moves or changes its size later.
  void PlaceBesideConsole(QWidget& console) override;
  // Under Wayland, where a program cannot place its windows, the keypads are docked inside the
  // console's window instead of opening somewhere on top of it.
  QWidget* DockedKeypads() override { return docked_ ? window_.get() : nullptr; }
  void SetDockedInConsole(bool docked) { docked_ = docked; }
  int KeypadCount() const { return keypadCount_; }
  // The pads in rows of `columns` (0: one row), with smaller keys when compact.
  void Arrange(int columns, bool compact);
  int Columns() const { return columns_; }
  bool Compact() const { return compact_; }
  bool NumLock(int keypad) const { return numLock_.at(static_cast<std::size_t>(keypad - 1)); }

  // The window (shown when the source is first registered).
  QWidget* Window() const { return window_.get(); }
  // The button of a keypad (1-based) or, with keypad 0, of the operator's keyboard, by key name.
  QAbstractButton* Button(int keypad, const char* keyName) const;

  // The device handle of a keypad (1-based) or, with keypad 0, of the operator's keyboard, as it
  // is now: a pad plugged in again has a new one.
  DeviceHandle KeypadDevice(int keypad) const { return pads_.at(static_cast<std::size_t>(keypad)).device; }
  DeviceHandle OperatorDevice() const { return KeypadDevice(0); }
  // The port of a pad: it stays the same while the pad is unplugged and plugged in again.
  static std::string KeypadPort(int keypad);
  bool Plugged(int keypad) const { return pads_.at(static_cast<std::size_t>(keypad)).plugged; }
  // Unplugs a pad or plugs it in again, as its button does.
  void SetPlugged(int keypad, bool plugged);

 protected:
  bool DoRegister(std::uint32_t flags) override;
  void AnnouncePresentDevices() override;

 private:
  static constexpr DeviceHandle kDeviceBase = 0x05C0;
  struct Pad {
    DeviceHandle device = kNoDevice;
    bool plugged = true;
  };
  void Rebuild();
  QWidget* MakePad(int keypad);
  void ShowPlugged(int keypad);
  void Send(int keypad, const OnScreenKey& key, bool released);
  bool Shown(int keypad) const { return keypad <= keypadCount_; }

  std::unique_ptr<QWidget> window_;
  QWidget* content_ = nullptr;
  KeypadsPlacement* placement_ = nullptr;  // owned by window_
  int keypadCount_ = kMaxKeypads;
  int columns_ = 0;
  bool docked_ = false;
  bool compact_ = false;
  std::array<bool, kMaxKeypads> numLock_{true, true, true, true, true};
  // Index 0: the operator's keyboard; 1 to 5: the keypads.
  std::array<Pad, kMaxKeypads + 1> pads_;
  // Handles given to pads plugged in again, beyond the first handles of all pads.
  DeviceHandle nextDevice_ = kDeviceBase + 0x100;
};

}  // namespace jurex
