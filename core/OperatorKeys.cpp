// Which keyboard may type into the console's windows: the operator's keyboard reaches the focused
// control and every box, a judge's keypad never does, and a key that the judging rules take (keypad
// setup's keys, the operator's space bar during voting, the key that binds a keyboard again) is not
// typed into a window as well.
#include "core/JudgingCore.h"

namespace jurex {

bool JudgingCore::IsJudgeKeypad(DeviceHandle device) const {
  if (device == kNoDevice) return false;
  for (DeviceHandle judge : m_judgeDevice)
    if (judge == device) return true;
  return false;
}

bool JudgingCore::OrdinaryKeyReachesWindows(DeviceHandle device, std::uint16_t vkey, bool boxOpen) const {
  bool judgeBound = false;
  for (DeviceHandle judge : m_judgeDevice) {
    if (judge == kNoDevice) continue;
    judgeBound = true;
    if (judge == device) return false;
  }
  if (m_mainKeyboardDevice != kNoDevice) {
    // Once the operator's keyboard is bound, it alone types.
    if (device != m_mainKeyboardDevice) return false;
  } else if (device == kNoDevice && judgeBound) {
    // A key the source cannot place may be a judge's.
    return false;
  }
  // Under a box the judging rules take no keys: everything above reaches the box.
  if (boxOpen) return true;
  // Keypad setup binds whatever keyboard a key comes from.
  if (m_keypadSetupActive != 0) return false;
  if (device != kNoDevice && device == m_incidents.bindingKeyDevice) return false;
  // During voting the operator's space bar resets the vote, and does nothing else.
  if (m_votingActive != 0 && vkey == kVkSpace && device == m_mainKeyboardDevice) return false;
  return true;
}

}  // namespace jurex
