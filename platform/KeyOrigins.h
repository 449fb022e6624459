#pragma once
// Which keyboard typed an ordinary key event. The window system hands the focused window its key
// events without saying which keyboard they came from; the keyboard source reads the same keys as
// raw events, each with its device. A source keeps its recent raw keys here, each with the window
// system's code of the key and, where the window system stamps the raw and the ordinary event of a
// key with one clock (the X server's time, a Windows message time), that time; an ordinary key
// event is then matched to its raw event:
//   - with times: the raw key of the same code, press or release, and time. Raw keys older than the
//     ordinary event can match no later one (both come in the order they were typed) and go.
//   - without (evdev, whose kernel clock the display server does not pass on): the raw key of the
//     same code and direction that no ordinary event has claimed yet; each keyboard keeps only its
//     latest press and its latest release of a key (a quick tap is read whole before its
//     ordinary press is matched).
// Two keyboards that could both have typed it tell nothing. A key held down repeats without raw
// events, and its repeats and its release come from the keyboard whose press was matched.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>

#include "core/KeyboardEvent.h"

namespace jurex {

// An ordinary key event as the window system hands it over.
struct OrdinaryKeyEvent {
  std::uint32_t nativeCode = 0;  // the window system's code of the key (X keycode, Windows scan code)
  bool pressed = true;
  bool autoRepeat = false;
  std::uint32_t time = 0;  // the window system's time stamp, in milliseconds
};

class KeyOrigins {
 public:
  // How many raw keys are kept at most: the oldest go first (keys typed while no window of the
  // console has the focus are never claimed).
  static constexpr std::size_t kKept = 64;

  // A raw key that the source read; time only where the ordinary events carry the same clock.
  void Add(const KeyboardEvent& event, std::uint32_t nativeCode, std::optional<std::uint32_t> time);
  // The raw event of an ordinary key event; none when no raw key matches or two keyboards could
  // have typed it.
  std::optional<KeyboardEvent> Match(const OrdinaryKeyEvent& key);
  // The raw event of the press of a key held down, by its code.
  std::optional<KeyboardEvent> Held(std::uint32_t nativeCode) const;
  // Match, with more raw keys read while none matches: readMore(attempt) reads what the source has
  // (attempt 0, 1, ...) and says whether it could read more. A press that still matches nothing is
  // taken as a repeat of the same key held down, where one is.
  std::optional<KeyboardEvent> Find(const OrdinaryKeyEvent& key, const std::function<bool(int attempt)>& readMore);

 private:
  struct Raw {
    KeyboardEvent event;
    std::uint32_t nativeCode = 0;
    std::optional<std::uint32_t> time;
    bool claimed = false;
    bool Pressed() const { return (event.flags & kRiKeyBreak) == 0; }
  };
  std::deque<Raw> recent_;
  // Keys whose press was matched, by code: their repeats and release belong to the same keyboard.
  std::unordered_map<std::uint32_t, KeyboardEvent> held_;
};

}  // namespace jurex
