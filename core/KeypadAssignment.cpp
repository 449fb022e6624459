// Keypad assignment: binds one keyboard device to each judge in turn, then the operator's keyboard.
#include <string>

#include "core/ControlIds.h"
#include "core/JudgingCore.h"
#include "core/Texts.h"

namespace jurex {
namespace {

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

std::string JudgePrompt(int judge) {
  return Arg(Tr("KeypadAssignment", "Press Judge %1 Keypad"), {std::to_string(judge)});
}

void StyleAssigned(ILabel& label) {
  label.SetCaption(Tr("KeypadAssignment", "Keypad Assigned")).FlashText(false).SetFill(kPanelGreen, 0, false);
}

}  // namespace

void JudgingCore::SetSetupStep(SetupStep step) {
  m_setupStep = step;
  // The main-keyboard prompt is shown within the call that bound the last judge: not a step to wait in.
  if (step != SetupStep::kShowMainPrompt) m_events.Tell(SetupStepChanged{step});
}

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
  ClearPanels(kAllJudgesMask, true);
  m_setupStep = SetupStep::kIdle;
  OnKeypadSetup(kNoDevice);
}

int JudgingCore::OnKeypadSetup(DeviceHandle device) {
  const unsigned judges = m_settings.numJudges;
  if (m_setupStep == SetupStep::kIdle) {
    StylePrompt(JudgePanel(1), JudgePrompt(1));
    SetSetupStep(SetupStep::kJudge1);
    return 1;
  }

  if (m_setupStep >= SetupStep::kJudge1 && m_setupStep <= SetupStep::kJudge5) {
    const int judge = static_cast<int>(m_setupStep);
    // Judge n's keypad must differ from the keypads of judges 1 to n-1.
    for (int k = 1; k < judge; ++k)
      if (m_judgeDevice[static_cast<std::size_t>(k - 1)] == device) return 1;
    m_judgeDevice[static_cast<std::size_t>(judge - 1)] = device;
    StyleAssigned(JudgePanel(judge));
    if (judge < kMaxJudges && judges > static_cast<unsigned>(judge)) {
      StylePrompt(JudgePanel(judge + 1), JudgePrompt(judge + 1));
      SetSetupStep(SetupStepForJudge(judge + 1));
      return 1;
    }
    SetSetupStep(SetupStep::kShowMainPrompt);
  }

  if (m_setupStep == SetupStep::kShowMainPrompt) {
    StylePrompt(m_display, Tr("KeypadAssignment", "Press Main Computer Keyboard"));
    SetSetupStep(SetupStep::kMainKeyboard);
    return 1;
  }

  if (m_setupStep == SetupStep::kMainKeyboard) {
    // All five slots count, so with fewer judges the null handle of an unused slot is refused too.
    for (DeviceHandle judgeDevice : m_judgeDevice)
      if (judgeDevice == device) return 1;
    m_mainKeyboardDevice = device;
    ShowStatus(Tr("KeypadAssignment", "Setup Is Complete - Click 'Start Voting'"));
    m_keypadSetupActive = 0;
    ClearPanels(kAllJudgesMask, true);
    m_host.EnableControl(IDC_START_VOTING, true);
    SetSetupStep(SetupStep::kComplete);
  }
  return 1;
}

void JudgingCore::ReturnSetupToJudge(int judge) {
  // Judges judge..5 are unbound and their panels cleared, and so is the main-keyboard prompt.
  std::uint16_t mask = 0;
  for (int k = judge; k <= kMaxJudges; ++k) {
    m_judgeDevice[static_cast<std::size_t>(k - 1)] = kNoDevice;
    mask = static_cast<std::uint16_t>(mask | (1u << (k - 1)));
  }
  ClearPanels(mask, m_setupStep == SetupStep::kMainKeyboard);
  StylePrompt(JudgePanel(judge), JudgePrompt(judge));
  SetSetupStep(SetupStepForJudge(judge));
}

}  // namespace jurex
