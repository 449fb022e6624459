/*
 * Reads Windows keyboards through Raw Input and turns their reports into the platform source's
 * events. The constructor installs a native event filter on the Qt application, and DoRegister
 * registers for keyboard raw input. The filter handles device-change messages as arrivals and
 * removals. For each WM_INPUT it fetches and translates the report, records the key's Qt-style
 * scan code in origins_, and delivers the event. Raw Input device handles serve directly as device
 * handles, and a keyboard's port comes from its device name.
 */
#ifdef _WIN32
#include <windows.h>

#include "platform/windows/RawInputKeyboardSource.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <vector>

#include "platform/windows/RawInputRecord.h"

namespace jurex {

// These checks tie the byte layouts in RawInputRecord.h to the Windows structures, so buffers
// translated by offset and the memcpy below read the right fields.
static_assert(sizeof(RawInputHeaderRecord) == sizeof(RAWINPUTHEADER));
static_assert(offsetof(RawInputHeaderRecord, hDevice) == offsetof(RAWINPUTHEADER, hDevice));
static_assert(sizeof(RawKeyboardRecord) == sizeof(RAWKEYBOARD));
static_assert(offsetof(RawKeyboardRecord, Flags) == offsetof(RAWKEYBOARD, Flags));
static_assert(offsetof(RawKeyboardRecord, VKey) == offsetof(RAWKEYBOARD, VKey));
// The keyboard data starts right after the header, which the memcpy relies on.
static_assert(offsetof(RAWINPUT, data) == sizeof(RAWINPUTHEADER));
static_assert(sizeof(RawInputDeviceRecord) == sizeof(RAWINPUTDEVICE));
static_assert(offsetof(RawInputDeviceRecord, dwFlags) == offsetof(RAWINPUTDEVICE, dwFlags));
static_assert(offsetof(RawInputDeviceRecord, hwndTarget) == offsetof(RAWINPUTDEVICE, hwndTarget));

// Needs the Qt application to exist already; the filter sees every native message from then on.
RawInputKeyboardSource::RawInputKeyboardSource() { QCoreApplication::instance()->installNativeEventFilter(this); }

RawInputKeyboardSource::~RawInputKeyboardSource() {
  // The application may already be gone at destruction.
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool RawInputKeyboardSource::DoRegister(std::uint32_t flags) {
  // Windows always sends the legacy key messages too: the application withholds those of the
  // judges' keypads itself (LegacyKeyFilter), keyboard by keyboard, so the operator's keys still
  // reach its windows.
  const RawInputDeviceRecord record = KeyboardRegistration(flags & ~kRidevNoLegacy, target_);
  RAWINPUTDEVICE device{};
  device.usUsagePage = record.usUsagePage;
  device.usUsage = record.usUsage;
  device.dwFlags = record.dwFlags;
  device.hwndTarget = reinterpret_cast<HWND>(record.hwndTarget);
  // Non-zero from Windows means the registration took.
  return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

bool RawInputKeyboardSource::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // Only Windows MSG structures are understood here; any other native event passes untouched.
  if (eventType != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  if (msg->message == WM_INPUT_DEVICE_CHANGE) {
    if (auto change = TranslateDeviceChange(msg->wParam, msg->lParam)) OnDeviceChange(*change);
    return false;
  }
  if (msg->message != WM_INPUT) return false;
  const auto handle = reinterpret_cast<HRAWINPUT>(msg->lParam);
  UINT size = 0;
  // The first call, with no buffer, only reports the size needed; it returns 0 on success.
  if (GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size == 0) return false;
  std::vector<unsigned char> buffer(size);
  if (GetRawInputData(handle, RID_INPUT, buffer.data(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
    return false;  // the data cannot be fetched: the event is dropped
  if (auto event = TranslateRawInput(buffer.data(), size)) {
    // The size check keeps the copy of the keyboard record inside the buffer.
    if (event->type == kRimTypeKeyboard && size >= sizeof(RawInputHeaderRecord) + sizeof(RawKeyboardRecord)) {
      RawKeyboardRecord keyboard{};
      std::memcpy(&keyboard, buffer.data() + sizeof(RawInputHeaderRecord), sizeof keyboard);
      // Qt's native scan code of a key message: the scan code with the extended bit as 0x100.
      origins_.Add(*event, keyboard.MakeCode | ((keyboard.Flags & kRiKeyE0) != 0 ? 0x100u : 0u), std::nullopt);
    }
    Deliver(*event);
  }
  return false;  // DefWindowProc still runs for WM_INPUT
}

void RawInputKeyboardSource::AnnouncePresentDevices() {
  // Registering with RIDEV_DEVNOTIFY may announce the keyboards present as well; ReportArrived
  // keeps each to one report.
  UINT count = 0;
  // The first call only counts the devices; none present means nothing to announce.
  if (GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0 || count == 0) return;
  std::vector<RAWINPUTDEVICELIST> list(count);
  const UINT got = GetRawInputDeviceList(list.data(), &count, sizeof(RAWINPUTDEVICELIST));
  if (got == static_cast<UINT>(-1)) return;
  for (UINT i = 0; i < got; ++i) {
    if (list[i].dwType != RIM_TYPEKEYBOARD) continue;
    // The raw handle itself is the device handle reported to the core.
    const auto device = reinterpret_cast<DeviceHandle>(list[i].hDevice);
    ReportArrived(device, PortOf(device));
  }
}

void RawInputKeyboardSource::OnDeviceChange(const KeyboardDeviceChange& change) {
  if (change.kind == DeviceChangeKind::kArrived) {
    ReportArrived(change.device, PortOf(change.device));
  } else {
    ReportRemoved(change.device);
  }
}

std::string RawInputKeyboardSource::PortOf(DeviceHandle device) const {
  const auto handle = reinterpret_cast<HANDLE>(device);
  UINT size = 0;  // in characters
  // The size is in characters, including the terminating null.
  if (GetRawInputDeviceInfoW(handle, RIDI_DEVICENAME, nullptr, &size) != 0 || size == 0) return {};
  std::wstring name(size, L'\0');
  const UINT got = GetRawInputDeviceInfoW(handle, RIDI_DEVICENAME, name.data(), &size);
  if (got == static_cast<UINT>(-1)) return {};
  // Trims the string at its first null, so the port is built from the name alone.
  name.resize(std::wcslen(name.c_str()));
  return RawInputDevicePort(name);
}

}  // namespace jurex
#endif
