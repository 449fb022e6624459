/*
 * Renders each run event as its name followed by its fields in parentheses, choosing the branch by
 * the variant's alternative at compile time. The two vote events share one field layout, and flags
 * print as 1 or 0.
 */
#include "core/RunEventText.h"

#include <type_traits>

namespace jurex {
namespace {

std::string Bool(bool b) { return b ? "1" : "0"; }

// Joins the texts of the judges in use with commas and no spaces. An empty text marks an unused
// judge and is skipped without leaving a gap, so 7, "", 8 gives "7,8".
std::string Judges(const DecidedVote& vote) {
  std::string text;
  for (const std::string& judge : vote.judges) {
    if (judge.empty()) continue;
    if (!text.empty()) text += ',';
    text += judge;
  }
  return text;
}

std::string Vote(const DecidedVote& vote) {
  return "picture=" + std::to_string(vote.picture) + " special=" + Bool(vote.special) + " result=" + vote.result +
         " judges=" + Judges(vote);
}

// Every enumerator returns inside the switch, so the trailing "?" is reached only for a value
// outside the four named ones.
const char* ChangeName(EntryChange change) {
  switch (change) {
    case EntryChange::kTyped: return "typed";
    case EntryChange::kCast: return "cast";
    case EntryChange::kRefused: return "refused";
    case EntryChange::kNumLockOff: return "numlock-off";
  }
  return "?";
}

}  // namespace

std::string DescribeRunEvent(const RunEvent& event) {
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, VotingStarted>) {
          return "VotingStarted(picture=" + std::to_string(e.picture) + " resumed=" + Bool(e.resumed) + ")";
        } else if constexpr (std::is_same_v<E, VoteOpened>) {
          return "VoteOpened(picture=" + std::to_string(e.picture) + " special=" + Bool(e.special) + ")";
        } else if constexpr (std::is_same_v<E, JudgeEntryChanged>) {
          return "JudgeEntryChanged(judge=" + std::to_string(e.judge) + " " + ChangeName(e.change) +
                 " marks=" + std::to_string(e.marks) + ")";
        } else if constexpr (std::is_same_v<E, VoteDecided>) {
          return "VoteDecided(" + Vote(e.vote) + ")";
        } else if constexpr (std::is_same_v<E, VoteShown>) {
          return "VoteShown(" + Vote(e.vote) + ")";
        } else if constexpr (std::is_same_v<E, VoteVoided>) {
          return "VoteVoided(picture=" + std::to_string(e.picture) + " zeros=" + std::to_string(e.zeros) + ")";
        } else if constexpr (std::is_same_v<E, VoteRevoked>) {
          return "VoteRevoked(picture=" + std::to_string(e.picture) + ")";
        } else if constexpr (std::is_same_v<E, RunCleared>) {
          return "RunCleared()";
        } else if constexpr (std::is_same_v<E, RunEnded>) {
          // A count appears only when it is nonzero: zero unsaved votes prints as RunEnded(), two
          // as RunEnded(unsaved=2).
          return e.unsavedVotes == 0 ? "RunEnded()" : "RunEnded(unsaved=" + std::to_string(e.unsavedVotes) + ")";
        } else if constexpr (std::is_same_v<E, ModeSwitched>) {
          return "ModeSwitched(numeric=" + Bool(e.numeric) + " picture=" + std::to_string(e.picture) + ")";
        } else if constexpr (std::is_same_v<E, OptionsChanged>) {
          return "OptionsChanged(file=" + e.settings.historyFileName +
                 " autosave=" + Bool(e.settings.autoSaveHistoryList != 0) + ")";
        } else if constexpr (std::is_same_v<E, KeypadGone>) {
          return "KeypadGone(judge=" + std::to_string(e.judge) + ")";
        } else if constexpr (std::is_same_v<E, KeypadBack>) {
          return "KeypadBack(judge=" + std::to_string(e.judge) + ")";
        } else {
          // The final branch accepts only SetupStepChanged, so a RunEvent alternative added
          // without its own branch stops compilation here rather than being misdescribed.
          static_assert(std::is_same_v<E, SetupStepChanged>);
          // The step prints as its underlying number, for example kMainKeyboard as 7.
          return "SetupStepChanged(step=" + std::to_string(static_cast<int>(e.step)) + ")";
        }
      },
      event);
}

}  // namespace jurex
