#pragma once
// The key events of one evdev keyboard turned into raw keyboard events, with the keyboard's NumLock
// state kept from its NumLock LED (set by whoever owns the keyboard: the console's kernel keyboard
// handler, the compositor or the X server, which keep the keyboards of a seat in step) and, for a
// keyboard whose LED nobody drives, from its own NumLock key.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/KeyboardEvent.h"
#include "core/Types.h"

struct input_event;  // <linux/input.h>

namespace jurex {

class EvdevKeyState {
 public:
  EvdevKeyState(DeviceHandle device, bool numLock) : device_(device), numLock_(numLock) {}

  // One input event of the device (type, code, value as in struct input_event). Key presses
  // (value 1), kernel auto-repeats (value 2) and releases (value 0) of keyboard keys give an event;
  // everything else gives none.
  std::optional<KeyboardEvent> OnInputEvent(std::uint16_t type, std::uint16_t code, std::int32_t value);

  // Reads the next event as libevdev_next_event does: (read flags, event) -> read status or -errno.
  using NextEvent = std::function<int(unsigned flags, input_event& event)>;
  using Sink = std::function<void(const KeyboardEvent&)>;
  // Reads the device until it has nothing more (-EAGAIN), handing every key event to deliver. After
  // the kernel dropped events (SYN_DROPPED), libevdev replays the key and LED changes that were
  // lost, so that no key stays pressed whose release was dropped; they are read to the end of the
  // replay and go through the same state. A replayed NumLock key is the key's state, not a press: it
  // does not toggle NumLock (how often it was pressed meanwhile is unknown; the replayed LED, where
  // it changed, sets NumLock). A read interrupted by a signal (-EINTR) is made again. Returns false
  // when the device is gone (unplugged: -ENODEV) or cannot be read (any other error).
  bool ReadEvents(const NextEvent& next, const Sink& deliver);

  bool NumLock() const { return numLock_; }
  DeviceHandle Device() const { return device_; }

 private:
  std::optional<KeyboardEvent> Translate(std::uint16_t type, std::uint16_t code, std::int32_t value, bool replayed);
  // Reads libevdev's replay after SYN_DROPPED to its end; false when the device is gone meanwhile.
  bool Resynchronise(const NextEvent& next, const Sink& deliver);

  DeviceHandle device_;
  bool numLock_;
};

// True for a device that reports the keys a keypad or keyboard has: digits, keypad digits, Enter
// or space. Power buttons, lid switches, mice and the like are not keyboards here.
bool LooksLikeKeyboard(const std::function<bool(std::uint16_t code)>& hasKey);

}  // namespace jurex
