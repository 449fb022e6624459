/*
 * Implements the run commands of JudgingCore and routes posted keypad messages to their handlers.
 * ApplySettings derives the judge mask and score range from the options. StartRun takes up any
 * picture number that ResumeRun left. RevokeLastVote steps the picture number back and reopens its
 * vote through OpenVote.
 */
#include "core/JudgingCore.h"

#include "core/ControlIds.h"

namespace jurex {

JudgingCore::JudgingCore(IConsoleHost& host, std::array<ILabel*, 5> panels, ILabel& display, ILabel& statusLine)
    : m_host(host), m_panels(panels), m_display(display), m_statusLine(statusLine) {}

int JudgingCore::Dispatch(const PostedMessage& message) {
  // wParam carries the handle of the keyboard that produced the message.
  const DeviceHandle device = message.wParam;
  switch (message.message) {
    case UWM_KEYPAD_SETUP:
      return OnKeypadSetup(device);
    case UWM_KEYPAD_KEY:
      // Only the low 16 bits of lParam hold the keypad code.
      return OnKeypadKey(device, static_cast<KeypadCode>(message.lParam & 0xFFFF));
    case UWM_KEYPAD_SPACE:
      return OnKeypadSpace(device);
    default:
      return 0;
  }
}

void JudgingCore::ResetForStartup() {
  m_keypadSetupActive = 0;
  m_votingActive = 0;
  m_numericMode = 1;
  // Only the history file and autosave are cleared here; the other options stay until
  // ApplySettings replaces them.
  m_settings.historyFilePath.clear();
  m_settings.historyFileName.clear();
  m_settings.autoSaveHistoryList = 0;
}

void JudgingCore::ApplySettings(const JudgingSettings& settings) {
  m_settings = settings;
  // A single judge has no others whose average could stand in for a zero.
  if (m_settings.numJudges == 1) m_settings.zeroVoteOption = 0;
  // Judge k is bit k-1: 1, 3, 7 or 31 for one, two, three or five judges.
  const unsigned judges = m_settings.numJudges < kMaxJudges ? m_settings.numJudges : kMaxJudges;
  m_judgeMask = static_cast<std::uint16_t>((1u << judges) - 1u);
  m_rangeLow = 1.0;
  // Any value other than 1 selects the 1..10 range.
  m_rangeHigh = m_settings.scoreRangeHigh == 1 ? 100.0 : 10.0;
}

void JudgingCore::SetHistoryFile(const std::string& path, const std::string& name, bool autoSave, bool told) {
  m_settings.historyFilePath = path;
  m_settings.historyFileName = name;
  m_settings.autoSaveHistoryList = autoSave ? 1 : 0;
  if (told) m_events.Tell(OptionsChanged{m_settings});
}

void JudgingCore::SetPanelFonts(const JudgeFontTable& judgeFonts, const DisplayFontTable& displayFonts) {
  m_judgeFonts = judgeFonts;
  m_displayFonts = displayFonts;
}

// --- the run ---

void JudgingCore::ResumeRun(bool numeric, std::uint16_t nextPicture) {
  m_numericMode = numeric ? 1 : 0;
  m_resumedPicture = nextPicture;
}

void JudgingCore::StartRun() {
  m_keypadSetupActive = 0;
  m_votingActive = 1;
  m_step = VOTE_PROMPT;
  // A resumed run goes on with its next number; any other starts at 1.
  const bool resumed = m_resumedPicture.has_value();
  m_pictureNumber = m_resumedPicture.value_or(1);
  // Clearing it means a later StartRun, after Restart Voting, begins at 1 again unless ResumeRun
  // is called anew.
  m_resumedPicture.reset();
  m_events.Tell(VotingStarted{m_pictureNumber, resumed});
}

void JudgingCore::ClearRun() {
  m_settings.historyFilePath.clear();
  m_settings.historyFileName.clear();
  m_events.Tell(RunCleared{});
}

void JudgingCore::OpenVote() {
  ClearPanels(kAllJudgesMask, true);
  m_step = VOTE_PROMPT;
  PromptVote();
}

void JudgingCore::RevokeLastVote() {
  // Picture 1 has no earlier vote to revoke, and this also keeps the unsigned number from dropping
  // below 1.
  if (m_pictureNumber <= 1) return;
  m_pictureNumber -= 1;
  // Once back at picture 1 nothing is left to revoke, so the button is disabled.
  if (m_pictureNumber == 1) m_host.EnableControl(IDC_REVOKE_LAST_VOTE, false);
  m_events.Tell(VoteRevoked{m_pictureNumber});
  // The revoke is told before the vote reopens, so events arrive in the order they happen.
  OpenVote();
}

void JudgingCore::EndRun(std::size_t unsavedVotes) { m_events.Tell(RunEnded{unsavedVotes}); }

}  // namespace jurex
