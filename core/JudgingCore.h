#pragma once
// The judging run: its state and the handlers that drive it (keypad assignment, vote collection,
// score entry, the vote control commands). It works against the label interface and the console
// host, so the whole judging flow runs without a window. The main window owns one JudgingCore and
// forwards its messages and commands to it.
//
// The core alone changes the run's state. Everyone else reads it through the accessors, changes it
// through the commands below, and follows it through the run events (Events()), which tell every
// change in the order in which it happens.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ConsoleHost.h"
#include "core/JudgingSettings.h"
#include "core/KeyboardDeviceChange.h"
#include "core/KeyboardEvent.h"
#include "core/KeypadDecoder.h"
#include "core/KeypadIncidents.h"
#include "core/Label.h"
#include "core/LogFont.h"
#include "core/RunEvents.h"
#include "core/Types.h"

namespace jurex {

// Judge k is bit k-1 of every judge mask.
constexpr std::uint16_t kAllJudgesMask = 0x1F;
constexpr int kMaxJudges = 5;

class JudgingCore {
 public:
  // panels: judge panels 1..5 in judge order (controls 1008, 1009, 1010, 1016, 1014).
  JudgingCore(IConsoleHost& host, std::array<ILabel*, 5> panels, ILabel& display, ILabel& statusLine);

  // --- the run events ---
  RunEvents& Events() { return m_events; }

  // --- commands: the only ways to change the run ---

  // Back to the state of a fresh start: no setup, no voting, numeric votes, no history file and no
  // autosave (the startup options come next).
  void ResetForStartup();
  // Applies the chosen options: the settings, the judge mask and the score range (zeroVoteOption
  // is forced to 0 with one judge).
  void ApplySettings(const JudgingSettings& settings);
  // The history file (path and name, both empty for none) and the autosave option, as the file
  // dialog left them. Told as OptionsChanged when told is set.
  void SetHistoryFile(const std::string& path, const std::string& name, bool autoSave, bool told = true);
  // The panel font tables, built by the window from its panels' sizes.
  void SetPanelFonts(const JudgeFontTable& judgeFonts, const DisplayFontTable& displayFonts);

  // Keypad assignment: Setup Keypads, and the handler of UWM_KEYPAD_SETUP.
  void OnSetupKeypads();
  int OnKeypadSetup(DeviceHandle device);

  // A run taken up from its journal: the mode is set now, and the next StartRun continues with
  // nextPicture instead of 1.
  void ResumeRun(bool numeric, std::uint16_t nextPicture);
  // Voting starts: keypad setup ends, voting is active, the picture number is 1 (or the resumed
  // run's), the vote waits for its prompt (OpenVote). Told as VotingStarted.
  void StartRun();
  // Restart Voting, confirmed: the history file is forgotten. Told as RunCleared; StartRun follows.
  void ClearRun();
  // Opens the vote of the current picture: every panel and the display cleared, then the prompt.
  void OpenVote();
  // The last vote is revoked: the picture number goes back to it and its vote opens again. Does
  // nothing on picture 1 (nothing to revoke).
  void RevokeLastVote();
  // The operator ends the program, with unsavedVotes votes in no saved history file: told as
  // RunEnded.
  void EndRun(std::size_t unsavedVotes = 0);

  // Dispatches one posted private message to its handler (UWM_KEYPAD_SETUP, UWM_KEYPAD_KEY,
  // UWM_KEYPAD_SPACE); other messages are ignored. Returns the handler's result.
  int Dispatch(const PostedMessage& message);
  // Vote collection (UWM_KEYPAD_KEY). In the prompt step any call shows the prompt and starts
  // collecting; OpenVote is the way to open a vote.
  int OnKeypadKey(DeviceHandle device, KeypadCode code);

  // Keyboards arriving and going away, handed over by the window as the source reports them. A
  // keyboard that arrives at the port of a missing one is bound in its place at once; a removal
  // drops the device's binding at once (during keypad setup: back to that judge's prompt).
  void OnKeyboardDeviceChange(const KeyboardDeviceChange& change);
  // The messages that one raw keyboard event posts, decoded with the current flags; none for the
  // key that binds a keyboard in place of a missing one. While a keyboard is missing, the first key
  // pressed on an unbound keyboard binds it to the lowest-numbered missing judge, else to the
  // operator; that key's press, repeats and release only bind and are not typed.
  DecodedMessages MessagesOf(const KeyboardEvent& event);
  // Whether the operator's blackout key of the audience screen is decoded (UWM_KEYPAD_BLACKOUT): on
  // only while a competition is open, so a run without one decodes every key as before.
  void SetBlackoutKey(bool decoded) { m_blackoutKey = decoded; }
  // Whether the operator's review keys of the audience screen are decoded (UWM_KEYPAD_REVIEW), the
  // same way.
  void SetReviewKeys(bool decoded) { m_reviewKeys = decoded; }

  // Vote control commands: the reset button, the operator's space bar (UWM_KEYPAD_SPACE), the
  // numeric and IN/OUT mode switches.
  void OnResetVote();
  int OnKeypadSpace(DeviceHandle device);
  void OnNumeric();
  void OnInOut();
  // Gives the panels of the judges in judgeMask (those in use) and, with display, the large
  // display their neutral look.
  void ClearPanels(std::uint16_t judgeMask, bool display);

  // Whether an ordinary key event (the key as the window system hands it to the focused window,
  // beside the raw event the source reads) may reach the console's controls and boxes. device: the
  // keyboard that typed it, kNoDevice when the source cannot tell; vkey: its raw event's virtual
  // key; boxOpen: a message box or file dialog of the console is open, so the judging rules take no
  // keys. Before keypad setup any keyboard types; once keyboards are bound, only the operator's, and
  // never a judge's keypad. Keys that the judging rules take are not typed as well: every key during
  // keypad setup, the key that binds a keyboard again, and the operator's space bar during voting.
  bool OrdinaryKeyReachesWindows(DeviceHandle device, std::uint16_t vkey, bool boxOpen) const;
  // True when device is the keypad of a judge.
  bool IsJudgeKeypad(DeviceHandle device) const;

  // Puts a text on the status line. While a keypad incident stands, its message shows instead, and
  // the text comes back once the incident is over. Returns the status line for chaining.
  ILabel& ShowStatus(const std::string& text);

  // --- the run's state, read-only ---
  const JudgingSettings& Settings() const { return m_settings; }
  bool KeypadSetupActive() const { return m_keypadSetupActive != 0; }
  bool VotingActive() const { return m_votingActive != 0; }
  bool NumericMode() const { return m_numericMode != 0; }
  VoteStep Step() const { return m_step; }
  SetupStep KeypadSetupStep() const { return m_setupStep; }
  std::uint16_t PictureNumber() const { return m_pictureNumber; }
  double RangeLow() const { return m_rangeLow; }
  double RangeHigh() const { return m_rangeHigh; }
  std::uint16_t JudgeMask() const { return m_judgeMask; }
  const std::array<DeviceHandle, 5>& JudgeDevices() const { return m_judgeDevice; }
  DeviceHandle MainKeyboardDevice() const { return m_mainKeyboardDevice; }
  // True for the operator's keyboard while it is bound (never for the null handle).
  bool IsOperatorKeyboard(DeviceHandle device) const {
    return device != kNoDevice && device == m_mainKeyboardDevice;
  }
  bool BlackoutKeyDecoded() const { return m_blackoutKey; }
  bool ReviewKeysDecoded() const { return m_reviewKeys; }
  // What each judge has typed of the open vote, or his decided score once it is shown.
  const std::array<std::string, 5>& JudgeEntries() const { return m_judgeEntry; }
  std::uint16_t VotedMask() const { return m_votedMask; }
  const std::array<std::uint16_t, 5>& InOut() const { return m_inOut; }
  const JudgeFontTable& JudgeFonts() const { return m_judgeFonts; }
  const DisplayFontTable& DisplayFonts() const { return m_displayFonts; }
  const KeypadIncidents& Incidents() const { return m_incidents; }
  ILabel& JudgePanel(int judge) const { return *m_panels[static_cast<std::size_t>(judge - 1)]; }

 private:
  // The prompt of the open vote, and collecting from here on (the prompt step of OnKeypadKey).
  void PromptVote();
  void CompleteNumericVote();
  void CompleteSpecialVote();
  void AdvancePicture();
  void SwitchMode(std::uint32_t numericMode);
  void SetSetupStep(SetupStep step);
  // During keypad setup, a judge's keypad went away: that judge is asked again, and those after him.
  void ReturnSetupToJudge(int judge);
  // True for the events of the key that binds a keyboard (see MessagesOf).
  bool TakeBindingKey(const KeyboardEvent& event);
  bool IsBound(DeviceHandle device) const;
  void BindSlot(std::size_t slot, DeviceHandle device);
  void DropBindings(DeviceHandle device, const std::string& port);
  // Handles a key of judge k (0-based) that NumLock decides; true when the key goes no further.
  bool ScreenNumLock(std::size_t k, KeypadCode code);
  void RefreshStatus();
  // Tells how judge k's (0-based) panel shows his entry after a key that was taken.
  void TellEntry(std::size_t k);

  // The judging state.
  JudgingSettings m_settings;
  std::uint32_t m_keypadSetupActive = 0;
  std::uint32_t m_votingActive = 0;
  std::uint32_t m_numericMode = 1;
  VoteStep m_step = VOTE_PROMPT;
  SetupStep m_setupStep = SetupStep::kIdle;
  std::uint16_t m_pictureNumber = 0;
  double m_rangeLow = 1.0;
  double m_rangeHigh = 10.0;
  std::uint16_t m_judgeMask = 0;
  std::array<DeviceHandle, 5> m_judgeDevice{};
  DeviceHandle m_mainKeyboardDevice = kNoDevice;
  std::array<std::string, 5> m_judgeEntry;
  std::uint16_t m_votedMask = 0;
  std::array<std::uint16_t, 5> m_inOut{};
  JudgeFontTable m_judgeFonts{};
  DisplayFontTable m_displayFonts{};
  KeypadIncidents m_incidents;
  // The picture number that the next StartRun continues with, after a resume.
  std::optional<std::uint16_t> m_resumedPicture;
  bool m_blackoutKey = false;
  bool m_reviewKeys = false;

  IConsoleHost& m_host;
  std::array<ILabel*, 5> m_panels;
  ILabel& m_display;
  ILabel& m_statusLine;
  std::string m_statusText;  // what the status line shows when no incident stands
  RunEvents m_events;
};

}  // namespace jurex
