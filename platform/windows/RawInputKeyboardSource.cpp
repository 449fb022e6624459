#ifdef _WIN32
#include <windows.h>

#include "platform/windows/RawInputKeyboardSource.h"

#include <QCoreApplication>

#include <cstddef>
#include <vector>

#include "platform/windows/RawInputRecord.h"

namespace jurex {

static_assert(sizeof(RawInputHeaderRecord) == sizeof(RAWINPUTHEADER));
static_assert(offsetof(RawInputHeaderRecord, hDevice) == offsetof(RAWINPUTHEADER, hDevice));
static_assert(sizeof(RawKeyboardRecord) == sizeof(RAWKEYBOARD));
static_assert(offsetof(RawKeyboardRecord, Flags) == offsetof(RAWKEYBOARD, Flags));
static_assert(offsetof(RawKeyboardRecord, VKey) == offsetof(RAWKEYBOARD, VKey));
static_assert(offsetof(RAWINPUT, data) == sizeof(RAWINPUTHEADER));
static_assert(sizeof(RawInputDeviceRecord) == sizeof(RAWINPUTDEVICE));
static_assert(offsetof(RawInputDeviceRecord, dwFlags) == offsetof(RAWINPUTDEVICE, dwFlags));
static_assert(offsetof(RawInputDeviceRecord, hwndTarget) == offsetof(RAWINPUTDEVICE, hwndTarget));

RawInputKeyboardSource::RawInputKeyboardSource() { QCoreApplication::instance()->installNativeEventFilter(this); }

RawInputKeyboardSource::~RawInputKeyboardSource() {
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool RawInputKeyboardSource::DoRegister(std::uint32_t flags) {
  const RawInputDeviceRecord record = KeyboardRegistration(flags, target_);
  RAWINPUTDEVICE device{};
  device.usUsagePage = record.usUsagePage;
  device.usUsage = record.usUsage;
  device.dwFlags = record.dwFlags;
  device.hwndTarget = reinterpret_cast<HWND>(record.hwndTarget);
  return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

bool RawInputKeyboardSource::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message != WM_INPUT) return false;
  const auto handle = reinterpret_cast<HRAWINPUT>(msg->lParam);
  UINT size = 0;
  if (GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size == 0) return false;
  std::vector<unsigned char> buffer(size);
  if (GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
    return false;  // the data cannot be fetched: the event is dropped
  if (auto event = TranslateRawInput(buffer.data(), size)) Deliver(*event);
  return false;  // DefWindowProc still runs for WM_INPUT
}

}  // namespace jurex
#endif
