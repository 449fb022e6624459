// The rules for keypads that are unplugged and plugged in again, and for keypads with NumLock off:
// bindings dropped at once, bound again by port or by the first key, and the status line meanwhile.
#include "core/JudgingCore.h"
#include "core/ScoreEntry.h"

#include <vector>

namespace jurex {

ILabel& JudgingCore::ShowStatus(const std::string& text) {
  m_statusText = text;
  return m_statusLine.SetCaption(m_incidents.StatusMessage().value_or(text));
}

void JudgingCore::RefreshStatus() { m_statusLine.SetCaption(m_incidents.StatusMessage().value_or(m_statusText)); }

bool JudgingCore::IsBound(DeviceHandle device) const {
  if (device == kNoDevice) return false;
  if (device == m_mainKeyboardDevice) return true;
  for (std::size_t k = 0; k < 5; ++k)
    if ((m_judgeMask & (1u << k)) != 0 && m_judgeDevice[k] == device) return true;
  return false;
}

void JudgingCore::BindSlot(std::size_t slot, DeviceHandle device) {
  if (slot == kOperatorSlot) {
    m_mainKeyboardDevice = device;
  } else {
    m_judgeDevice[slot] = device;
  }
  m_incidents.missing[slot] = false;
  m_incidents.missingPorts[slot].clear();
  m_incidents.newcomers.erase(device);
  if (m_incidents.FirstMissing() < 0) m_incidents.newcomers.clear();
  RefreshStatus();
  m_events.Tell(KeypadBack{slot == kOperatorSlot ? 0 : static_cast<int>(slot + 1)});
}

void JudgingCore::DropBindings(DeviceHandle device, const std::string& port) {
  std::vector<int> dropped;  // judge numbers, 0 for the operator's keyboard
  const auto drop = [&](std::size_t slot, DeviceHandle& bound) {
    if (bound != device) return;
    // An id that the system hands to the next keyboard must not carry this binding.
    bound = kNoDevice;
    m_incidents.missing[slot] = true;
    m_incidents.missingPorts[slot] = port;
    dropped.push_back(slot == kOperatorSlot ? 0 : static_cast<int>(slot + 1));
  };
  for (std::size_t k = 0; k < 5; ++k)
    if ((m_judgeMask & (1u << k)) != 0) drop(k, m_judgeDevice[k]);
  drop(kOperatorSlot, m_mainKeyboardDevice);
  if (dropped.empty()) return;
  RefreshStatus();
  for (int judge : dropped) m_events.Tell(KeypadGone{judge});
}

void JudgingCore::OnKeyboardDeviceChange(const KeyboardDeviceChange& change) {
  const DeviceHandle device = change.device;
  if (device == kNoDevice) return;

  if (change.kind == DeviceChangeKind::kArrived) {
    m_incidents.ports[device] = change.port;
    if (IsBound(device) || m_incidents.FirstMissing() < 0) return;
    // Back at the port it was unplugged from: the same keypad, bound again at once.
    if (!change.port.empty()) {
      for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        if (m_incidents.missing[slot] && m_incidents.missingPorts[slot] == change.port) {
          BindSlot(slot, device);
          return;
        }
      }
    }
    if (m_incidents.newcomers.insert(device).second) RefreshStatus();
    return;
  }

  std::string port;
  if (auto it = m_incidents.ports.find(device); it != m_incidents.ports.end()) {
    port = it->second;
    m_incidents.ports.erase(it);
  }
  if (m_incidents.bindingKeyDevice == device) m_incidents.bindingKeyDevice = kNoDevice;
  const bool wasNewcomer = m_incidents.newcomers.erase(device) != 0;

  if (m_keypadSetupActive != 0) {
    for (int judge = 1; judge <= 5; ++judge) {
      if (m_judgeDevice[static_cast<std::size_t>(judge - 1)] == device) {
        ReturnSetupToJudge(judge);
        break;
      }
    }
    return;
  }
  DropBindings(device, port);
  if (wasNewcomer) RefreshStatus();
}

DecodedMessages JudgingCore::MessagesOf(const KeyboardEvent& event) {
  if (TakeBindingKey(event)) return {};
  return DecodeKeyboardEvent(event, m_keypadSetupActive != 0, m_votingActive != 0, m_numericMode != 0,
                             m_blackoutKey, m_reviewKeys);
}

bool JudgingCore::TakeBindingKey(const KeyboardEvent& event) {
  if (event.type != kRimTypeKeyboard) return false;
  KeypadIncidents& in = m_incidents;
  if (in.bindingKeyDevice != kNoDevice && event.device == in.bindingKeyDevice && event.vkey == in.bindingKeyVkey) {
    if ((event.flags & kRiKeyBreak) != 0) in.bindingKeyDevice = kNoDevice;
    return true;
  }
  // Keypad setup binds keyboards by itself; a release without its press binds nothing.
  if (m_keypadSetupActive != 0 || (event.flags & kRiKeyBreak) != 0) return false;
  const int slot = in.FirstMissing();
  if (slot < 0 || event.device == kNoDevice || IsBound(event.device)) return false;
  BindSlot(static_cast<std::size_t>(slot), event.device);
  in.bindingKeyDevice = event.device;
  in.bindingKeyVkey = event.vkey;
  return true;
}

bool JudgingCore::ScreenNumLock(std::size_t k, KeypadCode code) {
  const auto bit = static_cast<std::uint16_t>(1u << k);
  const int judge = static_cast<int>(k + 1);
  if (code == KC_NUMLOCK_OFF) {
    m_incidents.numLockOff = static_cast<std::uint16_t>(m_incidents.numLockOff | bit);
    RefreshStatus();
    FlashRejected(*m_panels[k], m_judgeEntry[k]);
    m_events.Tell(JudgeEntryChanged{judge, EntryChange::kNumLockOff, 0});
    return true;
  }
  if ((m_incidents.numLockOff & bit) == 0) return false;
  // A key of the entry was lost: Enter must not cast what is left of it.
  if (code == KC_ENTER) {
    FlashRejected(*m_panels[k], m_judgeEntry[k]);
    m_events.Tell(JudgeEntryChanged{judge, EntryChange::kRefused, 0});
    return true;
  }
  // A digit or the point comes only with NumLock on again.
  if (code <= 9 || code == KC_DEL || code == KC_INS) {
    m_incidents.numLockOff = static_cast<std::uint16_t>(m_incidents.numLockOff & ~bit);
    RefreshStatus();
  }
  return false;
}

}  // namespace jurex
