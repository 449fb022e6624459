#include "core/JudgingCore.h"

namespace jurex {

JudgingCore::JudgingCore(IConsoleHost& host, std::array<ILabel*, 5> panels, ILabel& display, ILabel& statusLine)
    : m_host(host), m_panels(panels), m_display(display), m_statusLine(statusLine) {}

int JudgingCore::Dispatch(const PostedMessage& message) {
  const DeviceHandle device = message.wParam;
  switch (message.message) {
    case UWM_KEYPAD_SETUP:
      return OnKeypadSetup(device);
    case UWM_KEYPAD_KEY:
      return OnKeypadKey(device, static_cast<KeypadCode>(message.lParam & 0xFFFF));
    case UWM_KEYPAD_SPACE:
      return OnKeypadSpace(device);
    default:
      return 0;
  }
}

void JudgingCore::ApplySettings(const JudgingSettings& settings) {
  m_settings = settings;
  // A single judge has no others whose average could stand in for a zero.
  if (m_settings.numJudges == 1) m_settings.zeroVoteOption = 0;
  // Judge k is bit k-1: 1, 3, 7 or 31 for one, two, three or five judges.
  const unsigned judges = m_settings.numJudges < 5 ? m_settings.numJudges : 5;
  m_judgeMask = static_cast<std::uint16_t>((1u << judges) - 1u);
  m_rangeLow = 1.0;
  m_rangeHigh = m_settings.scoreRangeHigh == 1 ? 100.0 : 10.0;
}

}  // namespace jurex
