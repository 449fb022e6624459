#pragma once
// The judging state of the console and the handlers that drive it: keypad assignment, vote
// collection, score entry, the vote control commands. It works against the label interface and
// the console host, so the whole judging flow runs without a window. The main window owns one
// JudgingCore and forwards its messages and commands to it.
#include <array>
#include <cstdint>
#include <string>

#include "core/ConsoleHost.h"
#include "core/JudgingSettings.h"
#include "core/KeyboardDeviceChange.h"
#include "core/KeyboardEvent.h"
#include "core/KeypadDecoder.h"
#include "core/KeypadIncidents.h"
#include "core/Label.h"
#include "core/LogFont.h"
#include "core/Types.h"

namespace jurex {

class JudgingCore {
 public:
  // panels: judge panels 1..5 in judge order (controls 1008, 1009, 1010, 1016, 1014).
  JudgingCore(IConsoleHost& host, std::array<ILabel*, 5> panels, ILabel& display, ILabel& statusLine);

  // Dispatches one posted private message to its handler (UWM_KEYPAD_SETUP, UWM_KEYPAD_KEY,
  // UWM_KEYPAD_SPACE); other messages are ignored. Returns the handler's result.
  int Dispatch(const PostedMessage& message);

  // Keypad assignment.
  void OnSetupKeypads();
  int OnKeypadSetup(DeviceHandle device);

  // Vote collection; also called directly with (0, 0) to open a vote.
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

  // Vote control commands.
  void OnResetVote();
  int OnKeypadSpace(DeviceHandle device);
  void OnNumeric();
  void OnInOut();
  void ClearPanels(std::uint16_t judgeMask, bool display);

  // Applies the chosen options: m_settings, m_judgeMask, m_rangeLow and m_rangeHigh
  // (zeroVoteOption is forced to 0 with one judge).
  void ApplySettings(const JudgingSettings& settings);

  ILabel& JudgePanel(int judge) const { return *m_panels[static_cast<std::size_t>(judge - 1)]; }

  // Puts a text on the status line. While a keypad incident stands, its message shows instead, and
  // the text comes back once the incident is over. Returns the status line for chaining.
  ILabel& ShowStatus(const std::string& text);

  // --- judging state: the main window and the history read and set it directly as well ---
  JudgingSettings m_settings;
  std::uint32_t m_keypadSetupActive = 0;
  std::uint32_t m_votingActive = 0;
  std::uint32_t m_numericMode = 1;
  std::uint16_t m_step = 0;
  std::uint16_t m_pictureNumber = 0;
  double m_rangeLow = 1.0;
  double m_rangeHigh = 10.0;
  std::uint16_t m_judgeMask = 0;
  std::array<DeviceHandle, 5> m_judgeDevice{};
  DeviceHandle m_mainKeyboardDevice = kNoDevice;
  std::array<std::string, 5> m_judgeEntry;
  std::uint16_t m_votedMask = 0;
  std::array<std::uint16_t, 5> m_inOut{};
  std::array<LogFont, 7> m_judgeFonts{};    // entry k-1: judge-panel font for k characters
  std::array<LogFont, 5> m_displayFonts{};  // entry k-1: display font for k characters
  KeypadIncidents m_incidents;

 private:
  void CompleteNumericVote();
  void CompleteSpecialVote();
  void AdvancePicture();
  void SwitchMode(std::uint32_t numericMode);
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

  IConsoleHost& m_host;
  std::array<ILabel*, 5> m_panels;
  ILabel& m_display;
  ILabel& m_statusLine;
  std::string m_statusText;  // what the status line shows when no incident stands
};

}  // namespace jurex
