#pragma once
// Windows Raw Input: WM_INPUT records of every keyboard, taken from the application's native event
// stream and registered with RegisterRawInputDevices (usage page 1, usage 6) and the flags given.
#ifdef _WIN32
#include <QAbstractNativeEventFilter>

#include "core/KeyboardSource.h"

namespace jurex {

class RawInputKeyboardSource : public KeyboardSource, public QAbstractNativeEventFilter {
 public:
  RawInputKeyboardSource();
  ~RawInputKeyboardSource() override;

  std::string Name() const override { return "Raw Input"; }
  // The window that receives WM_INPUT (the main window); without one, input follows the keyboard
  // focus among the application's windows.
  void SetTargetWindow(void* hwnd) { target_ = hwnd; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool DoRegister(std::uint32_t flags) override;

 private:
  void* target_ = nullptr;
};

}  // namespace jurex
#endif
