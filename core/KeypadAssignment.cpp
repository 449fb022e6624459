// Keypad assignment: binds one keyboard device to each judge in turn, then the operator's keyboard.
#include <string>

#include "core/ControlIds.h"
#include "core/JudgingCore.h"

namespace jurex {
namespace {

// Steps of the assignment held in m_step: 1..5 wait for judge n's keypad, 6 shows the main-keyboard
// prompt within the same call, 7 waits for the main keyboard, 8 is complete.
constexpr std::uint16_t kStepShowMainPrompt = 6;
constexpr std::uint16_t kStepMainKeyboard = 7;
constexpr std::uint16_t kStepComplete = 8;

void StylePrompt(ILabel& label, const std::string& text) {
  label.SetCaption(text)
      .SetPointSize(11)
      .SetBold(false)
      .FlashText(true)
      .SetFill(kPromptYellow, 0, false)
      .SetTextColour(kBlack)
      .SetHighlight(true, false)
      .SetHighlightColour(kHighlightGrey);
}

void StyleAssigned(ILabel& label) {
  label.SetCaption("Keypad Assigned").FlashText(false).SetFill(kPanelGreen, 0, false);
}

}  // namespace

void JudgingCore::OnSetupKeypads() {
  m_statusLine.FlashText(false);
  // Every binding starts afresh: nothing is missing any more.
  m_incidents.ClearIncidents();
  ShowStatus("");
  m_judgeDevice.fill(kNoDevice);
  m_mainKeyboardDevice = kNoDevice;
  m_keypadSetupActive = 1;
  // Start Voting stays disabled until the sequence completes again: starting with the bindings
  // just cleared would leave judges unbound, so their votes could never complete.
  m_host.EnableControl(IDC_START_VOTING, false);
  ClearPanels(31, true);
  m_step = 0;
  OnKeypadSetup(kNoDevice);
}

int JudgingCore::OnKeypadSetup(DeviceHandle device) {
  const unsigned judges = m_settings.numJudges;
  if (m_step == 0) {
    StylePrompt(JudgePanel(1), "Press Judge 1 Keypad");
    m_step = 1;
    return 1;
  }

  if (m_step >= 1 && m_step <= 5) {
    const int judge = m_step;
    // Judge n's keypad must differ from the keypads of judges 1 to n-1.
    for (int k = 1; k < judge; ++k)
      if (m_judgeDevice[static_cast<std::size_t>(k - 1)] == device) return 1;
    m_judgeDevice[static_cast<std::size_t>(judge - 1)] = device;
    StyleAssigned(JudgePanel(judge));
    if (judge < 5 && judges > static_cast<unsigned>(judge)) {
      StylePrompt(JudgePanel(judge + 1), "Press Judge " + std::to_string(judge + 1) + " Keypad");
      m_step = static_cast<std::uint16_t>(judge + 1);
      return 1;
    }
    m_step = kStepShowMainPrompt;
  }

  if (m_step == kStepShowMainPrompt) {
    StylePrompt(m_display, "Press Main Computer Keyboard");
    m_step = kStepMainKeyboard;
    return 1;
  }

  if (m_step == kStepMainKeyboard) {
    // All five slots count, so with fewer judges the null handle of an unused slot is refused too.
    for (DeviceHandle judgeDevice : m_judgeDevice)
      if (judgeDevice == device) return 1;
    m_mainKeyboardDevice = device;
    ShowStatus("Setup Is Complete - Click 'Start Voting'");
    m_step = kStepComplete;
    m_keypadSetupActive = 0;
    ClearPanels(31, true);
    m_host.EnableControl(IDC_START_VOTING, true);
  }
  return 1;
}

void JudgingCore::ReturnSetupToJudge(int judge) {
  // Judges judge..5 are unbound and their panels cleared, and so is the main-keyboard prompt.
  std::uint16_t mask = 0;
  for (int k = judge; k <= 5; ++k) {
    m_judgeDevice[static_cast<std::size_t>(k - 1)] = kNoDevice;
    mask = static_cast<std::uint16_t>(mask | (1u << (k - 1)));
  }
  ClearPanels(mask, m_step == kStepMainKeyboard);
  StylePrompt(JudgePanel(judge), "Press Judge " + std::to_string(judge) + " Keypad");
  m_step = static_cast<std::uint16_t>(judge);
}

}  // namespace jurex
