#pragma once
// What can go wrong with the keypads during an evening, as the console keeps track of it: keyboards
// unplugged (their slot is missing until the keypad is bound again), keyboards that arrived while
// one was missing, and keypads whose NumLock is off. The status line names the incident that
// stands first.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/Types.h"

namespace jurex {

// Slots of bound keyboards: 0 to 4 the judges' keypads, 5 the operator's keyboard.
constexpr std::size_t kOperatorSlot = 5;
constexpr std::size_t kSlotCount = 6;

struct KeypadIncidents {
  // The keyboards present, each with its port ("" where the platform does not tell it).
  std::map<DeviceHandle, std::string> ports;
  // Slots whose keyboard went away, and the port it was plugged into.
  std::array<bool, kSlotCount> missing{};
  std::array<std::string, kSlotCount> missingPorts;
  // Unbound keyboards that arrived while a slot was missing: the keypad may be among them.
  std::set<DeviceHandle> newcomers;
  // Judges (bit k-1 for judge k) whose keypad lost a key to NumLock being off.
  std::uint16_t numLockOff = 0;
  // The key of an unbound keyboard that bound it: its repeats and its release are not typed either.
  DeviceHandle bindingKeyDevice = kNoDevice;
  std::uint16_t bindingKeyVkey = 0;

  // The first missing slot: the lowest-numbered judge, then the operator's keyboard; none: -1.
  int FirstMissing() const;
  // The text the status line shows for the incident that stands first, if any: a missing keyboard
  // before a NumLock warning.
  std::optional<std::string> StatusMessage() const;
  // Forgets the missing slots, the newcomers, the warnings and the binding key (not the ports).
  void ClearIncidents();
};

}  // namespace jurex
