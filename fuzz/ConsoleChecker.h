#pragma once
// Watches a judging console through its seams and checks, as it runs and after every step, what it
// must always do. It keeps its own account of the run from the outside: which device each judge and
// the operator were given, the mode and the picture number, what every judge has cast in the open
// vote, what each finished vote must show and record (by the plain result rules), and the history
// lines that must be in the list and in every saved file. What it checks:
//   - every vote's result, judge texts, history row and line equal the plain recomputation from the
//     entries that were cast;
//   - every history row's CSV line agrees with its list texts;
//   - no panel ever shows a text outside the set that the rules allow;
//   - a vote completes exactly when every judge in use has cast, and each cast comes from that
//     judge's own keypad;
//   - keys from devices that are not bound never change anything, nor do keys that arrive while a
//     question or dialog is open;
//   - the keypad assignment binds the devices the rules say, and a save writes the history shown;
//   - a keyboard that goes away loses its binding at once and takes nothing of the open vote with
//     it (the entries and the casts stay); a keyboard bound again, by its port or by its first key,
//     goes on where the old one stopped; the status line names the incident that stands, or else
//     shows what it showed before;
//   - a red flash that ends leaves a judge's panel in the look of the entry, and the timers ending
//     change nothing else.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/JudgingSettings.h"
#include "core/KeyboardDeviceChange.h"
#include "core/KeyboardEvent.h"
#include "fuzz/JudgingConsole.h"
#include "fuzz/ResultOracle.h"

namespace jurex::fuzz {

class ConsoleChecker {
 public:
  // Takes the watchers of console; options are those the console was set up with.
  ConsoleChecker(const JudgingConsole& console, ConsoleWatchers& watchers, const JudgingSettings& options);

  void BeforeKey(const KeyboardEvent& event);
  void BeforeClick(int controlId);
  void BeforeDeviceChange(const KeyboardDeviceChange& change);
  void BeforeTimersEnd();
  // A key that arrives while a box is open, delivered by deliver(): it must change nothing.
  void KeyWhileBoxOpen(const std::function<void()>& deliver);
  // After the step: the state of the whole console.
  void AfterStep();

 private:
  void OnCaption(int panel, const std::string& text);
  void OnJudgeCaption(int judge, const std::string& text);
  void OnStatusCaption(const std::string& text);
  void OnHeaderCaption(const std::string& text);
  void OnMessageBox(const MessageBoxSeen& box);
  void OnHistoryRow(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                    bool special);
  void OnSave(const std::string& path, const std::string& content, bool saved);
  void CheckHistory() const;
  void CheckBindings() const;
  void CheckStatusLine() const;
  void CheckFlashEnded() const;
  std::string Prompt() const;
  bool IsBound(DeviceHandle device) const;
  // Keypad incidents: the first missing slot (0-4 judges, 5 the operator), or -1; the status text
  // of the missing keyboard that stands first.
  int FirstMissing() const;
  std::optional<std::string> MissingMessage() const;
  // The key that binds an unbound keyboard in place of a missing one; true when it takes the event.
  bool TakeBindingKey(const KeyboardEvent& event);
  void Bind(int slot, DeviceHandle device);

  // What a step that must change nothing is compared with afterwards.
  struct Snapshot {
    VoteStep step = VOTE_PROMPT;
    SetupStep setupStep = SetupStep::kIdle;
    std::uint16_t votedMask = 0;
    std::uint16_t picture = 0;
    std::array<std::string, 5> entries;
    std::map<int, bool> enabled;
    std::size_t historyCount = 0;
    std::size_t journalSize = 0;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot TakeSnapshot() const;
  // Nothing changed since the snapshot: the judging state is the same, and the only operations were
  // controls disabled or enabled again as they already were (and, with statusMay, captions on the
  // status line: a keypad incident begun or ended).
  void CheckNothingChanged(const Snapshot& before, const char* what, bool statusMay = false) const;

  const JudgingConsole& console_;
  JudgingSettings settings_;
  int judges_ = 0;
  std::uint16_t judgeMask_ = 0;

  // Keypad assignment: awaiting_ is the judge whose keypad is asked for, or kMainKeyboard.
  static constexpr int kMainKeyboard = 6;
  bool setupActive_ = false;
  int awaiting_ = 0;
  std::array<DeviceHandle, 5> slots_{};
  DeviceHandle main_ = kNoDevice;

  // Keyboards present with their ports; slots (judges 0-4, operator 5) whose keyboard went away and
  // its port; unbound keyboards that arrived meanwhile; the key that bound a keyboard.
  std::map<DeviceHandle, std::string> ports_;
  std::array<bool, 6> missing_{};
  std::array<std::string, 6> missingPorts_;
  std::set<DeviceHandle> newcomers_;
  DeviceHandle bindingDevice_ = kNoDevice;
  std::uint16_t bindingVkey_ = 0;
  // What the status line shows when no keypad incident stands.
  std::string status_ = "Plug keypads in - click 'Setup Keypads'";

  bool votingActive_ = false;
  bool numeric_ = true;
  std::uint16_t picture_ = 0;

  // The open vote: who has cast what, and once everyone has, what it must come to.
  bool voteOpen_ = false;
  std::uint16_t castMask_ = 0;
  std::array<std::string, 5> cast_;
  std::optional<ExpectedVote> expected_;

  std::vector<std::string> lines_;  // the history lines there must be

  // The step under way.
  std::optional<KeyboardEvent> key_;
  int boundThisStep_ = 0;
  bool setupCompletedThisStep_ = false;
  std::optional<Snapshot> unchanged_;  // set when the step must change nothing
  bool statusMay_ = false;             // ... but for the status line
  bool timersEnded_ = false;
};

}  // namespace jurex::fuzz
