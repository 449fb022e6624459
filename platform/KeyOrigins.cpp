#include "platform/KeyOrigins.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace jurex {
namespace {

// a before b on a millisecond clock that wraps around after 2^32.
bool Before(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) < 0; }

}  // namespace

void KeyOrigins::Add(const KeyboardEvent& event, std::uint32_t nativeCode, std::optional<std::uint32_t> time) {
  if (event.type != kRimTypeKeyboard) return;
  const Raw added{event, nativeCode, time, false};
  // Without times, a keyboard's earlier press (or release) of the key can no longer be told from
  // this one: its latest press and its latest release are kept.
  if (!time)
    std::erase_if(recent_, [&](const Raw& raw) {
      return !raw.time && raw.nativeCode == nativeCode && raw.event.device == event.device &&
             raw.Pressed() == added.Pressed();
    });
  recent_.push_back(added);
  while (recent_.size() > kKept) recent_.pop_front();
}

std::optional<KeyboardEvent> KeyOrigins::Match(const OrdinaryKeyEvent& key) {
  const auto held = held_.find(key.nativeCode);
  // A repeat of a held key, or the release that ends it.
  if (key.autoRepeat) return held != held_.end() ? std::optional<KeyboardEvent>(held->second) : std::nullopt;

  std::erase_if(recent_, [&](const Raw& raw) { return raw.time && Before(*raw.time, key.time); });
  std::vector<Raw*> candidates;
  for (Raw& raw : recent_) {
    if (raw.nativeCode != key.nativeCode || raw.Pressed() != key.pressed) continue;
    if (raw.time ? *raw.time != key.time : raw.claimed) continue;
    candidates.push_back(&raw);
  }
  std::optional<KeyboardEvent> found;
  if (!key.pressed && held != held_.end()) {
    // The release of a key whose press was matched: the same keyboard, whatever else is pending.
    found = held->second;
    found->flags = static_cast<std::uint16_t>(found->flags | kRiKeyBreak);
    for (Raw* raw : candidates)
      if (raw->event.device == found->device) raw->claimed = true;
    held_.erase(held);
    return found;
  }
  for (Raw* raw : candidates) {
    raw->claimed = true;
    if (found && found->device != raw->event.device) {
      // Two keyboards typed this key at once: neither is known to be the one.
      for (Raw* other : candidates) other->claimed = true;
      held_.erase(key.nativeCode);
      return std::nullopt;
    }
    found = raw->event;
  }
  if (found && key.pressed) held_[key.nativeCode] = *found;
  return found;
}

std::optional<KeyboardEvent> KeyOrigins::Held(std::uint32_t nativeCode) const {
  const auto held = held_.find(nativeCode);
  return held != held_.end() ? std::optional<KeyboardEvent>(held->second) : std::nullopt;
}

std::optional<KeyboardEvent> KeyOrigins::Find(const OrdinaryKeyEvent& key, const std::function<bool(int attempt)>& readMore) {
  if (key.autoRepeat) return Match(key);
  for (int attempt = 0;; ++attempt) {
    if (auto event = Match(key)) return event;
    if (!readMore || !readMore(attempt)) break;
  }
  // A press that the window system repeats without saying so (some do): the held key's keyboard.
  return key.pressed ? Held(key.nativeCode) : std::nullopt;
}

}  // namespace jurex
