#include "platform/evdev/EvdevKeyState.h"

#include <libevdev/libevdev.h>
#include <linux/input-event-codes.h>

#include <cerrno>

#include "platform/keymap/EvdevKeymap.h"

namespace jurex {

std::optional<KeyboardEvent> EvdevKeyState::OnInputEvent(std::uint16_t type, std::uint16_t code,
                                                         std::int32_t value) {
  return Translate(type, code, value, false);
}

std::optional<KeyboardEvent> EvdevKeyState::Translate(std::uint16_t type, std::uint16_t code, std::int32_t value,
                                                      bool replayed) {
  if (type == EV_LED && code == LED_NUML) {
    numLock_ = value != 0;
    return std::nullopt;
  }
  if (type != EV_KEY || !IsKeyboardKeyCode(code)) return std::nullopt;
  if (value < 0 || value > 2) return std::nullopt;
  const bool released = value == 0;
  // The NumLock key is reported with the state before it toggles, as Windows does.
  const KeyboardEvent event = MakeKeyEvent(device_, TranslateEvdevKey(code, numLock_), released);
  if (code == KEY_NUMLOCK && value == 1 && !replayed) numLock_ = !numLock_;
  return event;
}

bool EvdevKeyState::ReadEvents(const NextEvent& next, const Sink& deliver) {
  input_event ev{};
  for (;;) {
    const int rc = next(LIBEVDEV_READ_FLAG_NORMAL, ev);
    if (rc == LIBEVDEV_READ_STATUS_SUCCESS) {
      if (auto event = Translate(ev.type, ev.code, ev.value, false)) deliver(*event);
    } else if (rc == LIBEVDEV_READ_STATUS_SYNC) {
      // ev is the kernel's SYN_DROPPED: events were lost.
      if (!Resynchronise(next, deliver)) return false;
    } else if (rc == -EAGAIN) {
      return true;  // drained: the next notification tells when there is more
    } else if (rc != -EINTR) {
      return false;  // unplugged (ENODEV) or unreadable
    }
    // -EINTR: a signal interrupted the read, which is simply made again.
  }
}

bool EvdevKeyState::Resynchronise(const NextEvent& next, const Sink& deliver) {
  // libevdev compares the device's state with the state it had seen and replays every key and LED
  // that changed meanwhile, until it answers -EAGAIN: from then on it reads the device normally.
  // Stopping before that would drop the rest of the replay (a key released while events were lost
  // would stay pressed).
  input_event ev{};
  for (;;) {
    const int rc = next(LIBEVDEV_READ_FLAG_SYNC, ev);
    if (rc == LIBEVDEV_READ_STATUS_SYNC || rc == LIBEVDEV_READ_STATUS_SUCCESS) {
      if (auto event = Translate(ev.type, ev.code, ev.value, rc == LIBEVDEV_READ_STATUS_SYNC)) deliver(*event);
    } else if (rc == -EAGAIN) {
      return true;
    } else if (rc != -EINTR) {
      return false;
    }
  }
}

bool LooksLikeKeyboard(const std::function<bool(std::uint16_t code)>& hasKey) {
  for (std::uint16_t code = KEY_1; code <= KEY_0; ++code)
    if (hasKey(code)) return true;
  for (std::uint16_t code : {KEY_KP0, KEY_KP1, KEY_KP2, KEY_KP3, KEY_KP4, KEY_KP5, KEY_KP6, KEY_KP7,
                             KEY_KP8, KEY_KP9, KEY_ENTER, KEY_KPENTER, KEY_SPACE})
    if (hasKey(code)) return true;
  return false;
}

}  // namespace jurex
