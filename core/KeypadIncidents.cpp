/*
 * Picks the one keypad incident that the status line shows, and forgets the incidents. The lowest
 * missing slot wins, so a judge's keypad (slots 0 to 4) comes before the operator's keyboard (slot
 * 5). Any missing slot hides every NumLock warning.
 */
#include "core/KeypadIncidents.h"

#include "core/Texts.h"

namespace jurex {

int KeypadIncidents::FirstMissing() const {
  for (std::size_t slot = 0; slot < kSlotCount; ++slot)
    if (missing[slot]) return static_cast<int>(slot);
  return -1;
}

std::optional<std::string> KeypadIncidents::StatusMessage() const {
  const int slot = FirstMissing();
  // Once some keyboard has arrived, the first key pressed on it binds it: the status line asks the
  // one whose keypad it should be.
  const bool keyboardArrived = !newcomers.empty();
  // The text changes from asking to plug in again to asking for a key as soon as any newcomer is
  // known, because the first key on an unbound keyboard binds it.
  if (slot == static_cast<int>(kOperatorSlot))
    return keyboardArrived ? Tr("KeypadIncidents", "Operator keyboard: press a key on your keyboard")
                           : Tr("KeypadIncidents", "Operator keyboard unplugged - plug it in again");
  if (slot >= 0) {
    const std::string judge = std::to_string(slot + 1);
    return Arg(keyboardArrived ? Tr("KeypadIncidents", "Judge %1: press a key on your keypad")
                               : Tr("KeypadIncidents", "Judge %1 keypad unplugged - plug it in again"),
               {judge});
  }
  // Only the lowest judge with NumLock off is named: with bits 0 and 3 set, judge 1 is shown.
  for (int k = 0; k < 5; ++k)
    if (numLockOff & (1u << k))
      return Arg(Tr("KeypadIncidents", "Judge %1: NumLock is off - press NumLock"), {std::to_string(k + 1)});
  return std::nullopt;
}

void KeypadIncidents::ClearIncidents() {
  missing.fill(false);
  for (std::string& port : missingPorts) port.clear();
  newcomers.clear();
  numLockOff = 0;
  bindingKeyDevice = kNoDevice;
  bindingKeyVkey = 0;
}

}  // namespace jurex
