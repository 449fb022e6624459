// evdev event streams through the key-state logic, the kernel dropping events (SYN_DROPPED) and
// libevdev replaying what was lost included. A model keyboard stands in for the kernel and libevdev:
// the bytes press, hold and release keys, switch the NumLock LED, send other events and say when
// the console reads. The kernel's buffer holds a few events only; when it overflows, what it held
// is dropped and SYN_DROPPED put in its place, as the kernel does. Reading follows
// libevdev_next_event's contract: after SYN_DROPPED the events still queued are dropped, and the
// keys and LEDs whose state changed meanwhile are replayed.
//
// A read may be interrupted by a signal (libevdev_next_event answers -EINTR): the device is still
// there, and the read goes on.
//
// Checks: every read ends, and ends as the device did (drained, or gone); every event is a keyboard
// event of the device; after a read that drained the device every keyboard key is reported pressed
// exactly when it is held down (none stuck after a dropped release); and when the keyboard's owner
// drives its NumLock LED, NumLock follows the LED.
//
// Input: one byte of set-up (bits 0-4 the buffer size less 2, bit 6 the LED at the start, bit 7 the
// LED driven on every NumLock press), then events: 0xFF unplugs; otherwise the low three bits say
// 0, 1, 2: a key of kKeys (next byte) released, pressed, repeated; 3: any key code (next two bytes,
// then its value in one); 4: the NumLock LED (next byte); 5: another event (next byte); 6: read;
// 7: read, with call 1 + (bits 3-7) of libevdev_next_event interrupted by a signal.
#include <libevdev/libevdev.h>
#include <linux/input.h>

#include <array>
#include <bitset>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/evdev/EvdevKeyState.h"
#include "platform/keymap/EvdevKeymap.h"

namespace {

using jurex::fuzz::FuzzInput;

constexpr std::array<std::uint16_t, 24> kKeys = {
    KEY_1,        KEY_5,      KEY_0,        KEY_KP0,   KEY_KP1,     KEY_KP7,    KEY_KP9,      KEY_KPDOT,
    KEY_KPENTER,  KEY_ENTER,  KEY_SPACE,    KEY_BACKSPACE, KEY_KPMINUS, KEY_MINUS, KEY_NUMLOCK, KEY_INSERT,
    KEY_DELETE,   KEY_LEFTSHIFT, KEY_RIGHTCTRL, KEY_KPSLASH, KEY_DOT, BTN_LEFT,    KEY_A,        KEY_F1};

input_event Event(std::uint16_t type, std::uint16_t code, std::int32_t value) {
  input_event ev{};
  ev.type = type;
  ev.code = code;
  ev.value = value;
  return ev;
}

// The kernel's side of one keyboard and libevdev's view of it.
class ModelKeyboard {
 public:
  ModelKeyboard(std::size_t capacity, bool led, bool ledDriven)
      : capacity_(capacity), led_(led), seenLed_(led), ledDriven_(ledDriven) {}

  // An event from the device. As the input core does, a key press or release that changes nothing
  // and a repeat of a key not held are not passed on, nor an LED that does not change.
  void Emit(input_event ev) {
    if (ev.type == EV_KEY) {
      if (ev.value == 2) {
        if (!keys_[ev.code]) return;
      } else {
        const bool down = ev.value != 0;
        if (keys_[ev.code] == down) return;
        keys_[ev.code] = down;
      }
    } else if (ev.type == EV_LED && ev.code == LED_NUML) {
      if (led_ == (ev.value != 0)) return;
      led_ = ev.value != 0;
    }
    Queue(ev);
    Queue(Event(EV_SYN, SYN_REPORT, 0));
    // The keyboard's owner switches its LED when NumLock is pressed.
    if (ledDriven_ && ev.type == EV_KEY && ev.code == KEY_NUMLOCK && ev.value == 1)
      Emit(Event(EV_LED, LED_NUML, led_ ? 0 : 1));
  }

  void Unplug() { gone_ = true; }

  // libevdev_next_event.
  int Next(unsigned flags, input_event& ev) {
    if ((flags & LIBEVDEV_READ_FLAG_SYNC) != 0) {
      if (!syncing_) return -EAGAIN;
      if (replayed_ < replay_.size()) {
        ev = replay_[replayed_++];
        See(ev);
        return LIBEVDEV_READ_STATUS_SYNC;
      }
      syncing_ = false;
      return -EAGAIN;
    }
    if (syncing_) {
      // Not synced by the caller: libevdev takes the state and drops the rest of the replay.
      while (replayed_ < replay_.size()) See(replay_[replayed_++]);
      syncing_ = false;
    }
    if (buffer_.empty()) return gone_ ? -ENODEV : -EAGAIN;
    ev = buffer_.front();
    buffer_.pop_front();
    if (ev.type == EV_SYN && ev.code == SYN_DROPPED) {
      // What is still queued is already in the device's state: drop it, replay the differences.
      buffer_.clear();
      replay_.clear();
      replayed_ = 0;
      for (std::uint16_t code = 0; code < KEY_CNT; ++code)
        if (seenKeys_[code] != keys_[code]) replay_.push_back(Event(EV_KEY, code, keys_[code] ? 1 : 0));
      if (seenLed_ != led_) replay_.push_back(Event(EV_LED, LED_NUML, led_ ? 1 : 0));
      replay_.push_back(Event(EV_SYN, SYN_REPORT, 0));
      syncing_ = true;
      return LIBEVDEV_READ_STATUS_SYNC;
    }
    See(ev);
    return LIBEVDEV_READ_STATUS_SUCCESS;
  }

  bool Held(std::uint16_t code) const { return keys_[code]; }
  bool Led() const { return led_; }
  bool LedDriven() const { return ledDriven_; }
  // The most calls of Next that one read can need.
  std::size_t ReadBound() const { return buffer_.size() + KEY_CNT + 8; }

 private:
  void Queue(const input_event& ev) {
    if (buffer_.size() + 1 >= capacity_) {
      buffer_.clear();
      buffer_.push_back(Event(EV_SYN, SYN_DROPPED, 0));
    }
    buffer_.push_back(ev);
  }

  void See(const input_event& ev) {
    if (ev.type == EV_KEY && ev.value != 2) seenKeys_[ev.code] = ev.value != 0;
    if (ev.type == EV_LED && ev.code == LED_NUML) seenLed_ = ev.value != 0;
  }

  std::size_t capacity_;
  std::bitset<KEY_CNT> keys_;
  std::bitset<KEY_CNT> seenKeys_;
  bool led_;
  bool seenLed_;
  bool ledDriven_;
  bool gone_ = false;
  std::deque<input_event> buffer_;
  bool syncing_ = false;
  std::vector<input_event> replay_;
  std::size_t replayed_ = 0;
};

constexpr jurex::DeviceHandle kHandle = 7;

struct Reader {
  ModelKeyboard& keyboard;
  jurex::EvdevKeyState& state;
  std::bitset<KEY_CNT> reported;  // the keys the console was told are down

  // Reads as the console does when the device is readable, the call interruptedCall (counted from
  // 1; 0: none) interrupted by a signal; true when it drained, false when gone.
  bool Read(std::size_t interruptedCall = 0) {
    std::size_t calls = 0;
    const std::size_t bound = keyboard.ReadBound() + (interruptedCall != 0 ? 1 : 0);
    std::uint16_t lastCode = 0;
    const bool drained = state.ReadEvents(
        [&](unsigned flags, input_event& ev) {
          FUZZ_CHECK(++calls <= bound, "a read that does not end");
          if (calls == interruptedCall) return -EINTR;
          const int rc = keyboard.Next(flags, ev);
          lastCode = ev.code;
          return rc;
        },
        [&](const jurex::KeyboardEvent& event) {
          FUZZ_CHECK(event.type == jurex::kRimTypeKeyboard && event.device == kHandle, "event of another device");
          FUZZ_CHECK((event.flags & ~(jurex::kRiKeyBreak | jurex::kRiKeyE0 | jurex::kRiKeyE1)) == 0, "flags");
          FUZZ_CHECK(jurex::IsKeyboardKeyCode(lastCode), "an event for a button that is no key");
          reported[lastCode] = (event.flags & jurex::kRiKeyBreak) == 0;
        });
    if (drained) {
      for (std::uint16_t code = 0; code < KEY_CNT; ++code)
        if (jurex::IsKeyboardKeyCode(code))
          FUZZ_CHECK(reported[code] == keyboard.Held(code), "key " + std::to_string(code) + " reported otherwise");
      if (keyboard.LedDriven()) FUZZ_CHECK(state.NumLock() == keyboard.Led(), "NumLock differs from its LED");
    }
    return drained;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::uint8_t setup = input.Byte();
  const bool led = ((setup >> 6) & 1) != 0;
  ModelKeyboard keyboard(2 + (setup & 31), led, ((setup >> 7) & 1) != 0);
  // As the source opens a device: NumLock from its LED.
  jurex::EvdevKeyState state(kHandle, led);
  Reader reader{keyboard, state, {}};

  while (!input.Empty()) {
    const std::uint8_t op = input.Byte();
    if (op == 0xFF) {
      keyboard.Unplug();
      FUZZ_CHECK(!reader.Read(), "a read of an unplugged device that did not end in an error");
      return 0;
    }
    switch (op & 7) {
      case 0:
      case 1:
      case 2:
        keyboard.Emit(Event(EV_KEY, kKeys[input.Byte() % kKeys.size()], op & 7));
        break;
      case 3: {
        const auto code = static_cast<std::uint16_t>(input.Word() % KEY_CNT);
        keyboard.Emit(Event(EV_KEY, code, input.Byte() % 3));
        break;
      }
      case 4:
        keyboard.Emit(Event(EV_LED, LED_NUML, input.Byte() & 1));
        break;
      case 5: {
        const std::uint8_t kind = input.Byte();
        const std::array<input_event, 4> others = {Event(EV_MSC, MSC_SCAN, kind), Event(EV_SYN, SYN_REPORT, 0),
                                                   Event(EV_REL, REL_X, kind - 128), Event(EV_LED, LED_CAPSL, kind & 1)};
        keyboard.Emit(others[kind % others.size()]);
        break;
      }
      case 6:
        FUZZ_CHECK(reader.Read(), "a read of a plugged device that failed");
        break;
      default:
        FUZZ_CHECK(reader.Read(1 + (op >> 3)), "an interrupted read of a plugged device that failed");
        break;
    }
  }
  FUZZ_CHECK(reader.Read(), "a read of a plugged device that failed");
  return 0;
}
