#pragma once
// The run events: everything that happens to a judging run, told by the judging core to any
// number of listeners, in the order in which it happens. The journal, the history, the main
// window and every later view of a run (the audience screen, the competition, the phones) follow
// the run this way; none of them changes the core's state except through its commands.
//
// A listener sees an event after the core's state has changed and before the core goes on, so the
// core's accessors tell the rest (the options, the mode, the bindings). The digits a judge types are
// never in an event while the vote is open: a judge's entry is told as its look ("#" marks, cast).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/JudgingSettings.h"

namespace jurex {

// Voting started (Start Voting, the first time or after a restart): picture is the number of the
// first vote; resumed is set when the run goes on from its journal with that number.
struct VotingStarted {
  std::uint16_t picture = 1;
  bool resumed = false;
  friend bool operator==(const VotingStarted&, const VotingStarted&) = default;
};

// A vote opened with its prompt: at the start, after a decided vote, a reset, a revoke or a mode
// switch. A reset during collection opens the same picture's vote again.
struct VoteOpened {
  std::uint16_t picture = 1;
  bool special = false;  // an IN/OUT vote
  friend bool operator==(const VoteOpened&, const VoteOpened&) = default;
};

enum class EntryChange : std::uint8_t {
  kTyped,       // a character added or deleted: marks tells how many "#" the panel shows (0..3)
  kCast,        // the judge's vote is complete ("CAST")
  kRefused,     // a key refused (the red flash)
  kNumLockOff,  // a keypad key lost to NumLock being off: the judge is warned
};

// What a judge's panel shows of his entry changed (judge 1..5).
struct JudgeEntryChanged {
  int judge = 1;
  EntryChange change = EntryChange::kTyped;
  std::size_t marks = 0;
  friend bool operator==(const JudgeEntryChanged&, const JudgeEntryChanged&) = default;
};

// A vote's result as it is shown and recorded.
struct DecidedVote {
  std::uint16_t picture = 1;
  bool special = false;
  std::string result;                 // the total's text, or "IN" / "OUT"
  std::array<std::string, 5> judges;  // each judge's text ("IN"/"OUT" in a special vote); "" for judges not in use
  std::array<double, 5> values{};     // numeric: each judge's value after the zero rule; special: 1 IN, 0 OUT
  double total = 0.0;                 // numeric: the sum or average; special: 1 IN, 0 OUT
  friend bool operator==(const DecidedVote&, const DecidedVote&) = default;
};

// Every judge in use has cast and the result is decided, before anything of it is shown: what
// must be durable (the journal) is written here.
struct VoteDecided {
  DecidedVote vote;
  friend bool operator==(const VoteDecided&, const VoteDecided&) = default;
};

// The decided vote is on the panels and the status line: the history records it here (list row,
// file line, autosave). The picture number has not moved on yet.
struct VoteShown {
  DecidedVote vote;
  friend bool operator==(const VoteShown&, const VoteShown&) = default;
};

// Every judge cast, but two or more zeros void the vote; the same picture's vote opens again.
struct VoteVoided {
  std::uint16_t picture = 1;
  int zeros = 0;
  friend bool operator==(const VoteVoided&, const VoteVoided&) = default;
};

// The last vote was revoked: picture is its number, which is voted again next.
struct VoteRevoked {
  std::uint16_t picture = 1;
  friend bool operator==(const VoteRevoked&, const VoteRevoked&) = default;
};

// Restart Voting was confirmed: the history, the file name and the journal of the run go.
struct RunCleared {
  friend bool operator==(const RunCleared&, const RunCleared&) = default;
};

// The operator ended the program (Exit, confirmed): the run is over as he wants it. unsavedVotes:
// the votes that are in no saved history file; the journal keeps them for the next start.
struct RunEnded {
  std::size_t unsavedVotes = 0;
  friend bool operator==(const RunEnded&, const RunEnded&) = default;
};

// The operator switched between numeric and IN/OUT votes; the numbering starts again at picture.
struct ModeSwitched {
  bool numeric = true;
  std::uint16_t picture = 1;
  friend bool operator==(const ModeSwitched&, const ModeSwitched&) = default;
};

// The history file or the autosave option changed during the run (the file dialog).
struct OptionsChanged {
  JudgingSettings settings;
  friend bool operator==(const OptionsChanged&, const OptionsChanged&) = default;
};

// A bound keyboard went away, or came back: judge 1..5, or 0 for the operator's keyboard.
struct KeypadGone {
  int judge = 0;
  friend bool operator==(const KeypadGone&, const KeypadGone&) = default;
};
struct KeypadBack {
  int judge = 0;
  friend bool operator==(const KeypadBack&, const KeypadBack&) = default;
};

// The steps of keypad setup, in the order in which the operator meets them.
enum class SetupStep : std::uint16_t {
  kIdle = 0,            // not started
  kJudge1 = 1,          // kJudge1..kJudge1+4: waiting for judge n's keypad
  kJudge5 = 5,
  kShowMainPrompt = 6,  // passed within one call: the main-keyboard prompt is being shown
  kMainKeyboard = 7,    // waiting for the operator's keyboard
  kComplete = 8,
};
constexpr SetupStep SetupStepForJudge(int judge) { return static_cast<SetupStep>(judge); }

// Keypad setup moved on: it asks for judge n's keypad (again), for the operator's keyboard, or is
// complete.
struct SetupStepChanged {
  SetupStep step = SetupStep::kIdle;
  friend bool operator==(const SetupStepChanged&, const SetupStepChanged&) = default;
};

using RunEvent = std::variant<VotingStarted, VoteOpened, JudgeEntryChanged, VoteDecided, VoteShown, VoteVoided,
                              VoteRevoked, RunCleared, RunEnded, ModeSwitched, OptionsChanged, KeypadGone, KeypadBack,
                              SetupStepChanged>;

class IRunListener {
 public:
  virtual ~IRunListener() = default;
  virtual void OnRunEvent(const RunEvent& event) = 0;
};

// The listeners of one run, told in the order in which they joined. A listener may join or leave
// while an event is told; one that joins then hears the next event, one that leaves hears no more.
// An event that a listener causes while it hears another reaches every listener first.
class RunEvents {
 public:
  void Join(IRunListener& listener);
  void Leave(IRunListener& listener);
  void Tell(const RunEvent& event);

 private:
  std::vector<IRunListener*> m_listeners;
  int m_depth = 0;  // events being told, nested
};

}  // namespace jurex
