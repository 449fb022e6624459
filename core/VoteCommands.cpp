// The operator's vote commands: reset (button or main-keyboard space bar), the numeric and IN/OUT
// mode switches, and the neutral look of the panels.
#include "core/ControlIds.h"
#include "core/JudgingCore.h"

namespace jurex {
namespace {

constexpr int kResetPressMs = 80;

}  // namespace

void JudgingCore::OnResetVote() { OpenVote(); }

int JudgingCore::OnKeypadSpace(DeviceHandle device) {
  // Only the operator's space bar resets; a judge's keypad space does nothing here, and neither
  // does a space without a device while the operator's keyboard is unplugged.
  if (!IsOperatorKeyboard(device)) return 1;
  m_host.ActivateResetButton();
  m_host.ShowResetButtonPressed(kResetPressMs);
  OpenVote();
  return 1;
}

void JudgingCore::OnNumeric() { SwitchMode(1); }

void JudgingCore::OnInOut() { SwitchMode(0); }

void JudgingCore::SwitchMode(std::uint32_t numericMode) {
  m_numericMode = numericMode;
  m_pictureNumber = 1;
  // Votes recorded in the other mode can no longer be revoked.
  m_host.EnableControl(IDC_REVOKE_LAST_VOTE, false);
  m_events.Tell(ModeSwitched{m_numericMode != 0, m_pictureNumber});
  OpenVote();
}

void JudgingCore::ClearPanels(std::uint16_t judgeMask, bool display) {
  const auto clear = [](ILabel& label) {
    label.SetFill(kPanelGrey, 0, false)
        .SetBold(false)
        .SetPointSize(11)
        .FlashText(false)
        .SetTextColour(kBlack)
        .SetHighlight(false, false)
        .SetCaption("");
  };
  // Panels of judges not in use keep the look the window gave them.
  for (unsigned k = 1; k <= 5; ++k) {
    const bool selected = (judgeMask & (1u << (k - 1))) != 0;
    if (selected && (k == 1 || m_settings.numJudges >= k)) clear(JudgePanel(static_cast<int>(k)));
  }
  if (display) clear(m_display);
}

}  // namespace jurex
