#pragma once
// Windows Raw Input: WM_INPUT records of every keyboard, taken from the application's native event
// stream and registered with RegisterRawInputDevices (usage page 1, usage 6), the flags given and
// the target window handed over by the main window. Keyboards that arrive or are removed come as
// WM_INPUT_DEVICE_CHANGE; each keyboard's port is its device interface name.
#ifdef _WIN32
#include <QAbstractNativeEventFilter>

#include <string>

#include "platform/PlatformKeyboardSource.h"

namespace jurex {

class RawInputKeyboardSource : public PlatformKeyboardSource, public QAbstractNativeEventFilter {
 public:
  RawInputKeyboardSource();
  ~RawInputKeyboardSource() override;

  std::string Name() const override { return "Raw Input"; }
  // The window that receives WM_INPUT (the main window: the registration names it as the target);
  // without one, input follows the keyboard focus among the application's windows.
  void SetTargetWindow(NativeWindow window) override { target_ = window; }
  NativeWindow TargetWindow() const { return target_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  // The raw event of a WM_KEYDOWN or WM_KEYUP: Windows posts a key's WM_INPUT before its legacy
  // message, so the keyboard whose latest change of that scan code is not yet claimed typed it.
  std::optional<KeyboardEvent> RawEventOf(const OrdinaryKeyEvent& key) override {
    return origins_.Find(key, nullptr);
  }

 protected:
  bool DoRegister(std::uint32_t flags) override;
  void AnnouncePresentDevices() override;

 private:
  void OnDeviceChange(const KeyboardDeviceChange& change);
  std::string PortOf(DeviceHandle device) const;

  NativeWindow target_ = 0;
  KeyOrigins origins_;
};

}  // namespace jurex
#endif
