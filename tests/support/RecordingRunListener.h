#pragma once
// A run listener that keeps every event it hears, in order, and the decided and shown votes apart;
// with a shared journal each event is also appended there as "run.<event>".
#include <string>
#include <variant>
#include <vector>

#include "core/RunEventText.h"
#include "core/RunEvents.h"

namespace jurex::test {

class RecordingRunListener : public IRunListener {
 public:
  explicit RecordingRunListener(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  void OnRunEvent(const RunEvent& event) override {
    events.push_back(event);
    if (const auto* decided = std::get_if<VoteDecided>(&event)) decidedVotes.push_back(decided->vote);
    if (const auto* shown = std::get_if<VoteShown>(&event)) shownVotes.push_back(shown->vote);
    if (journal_) journal_->push_back("run." + DescribeRunEvent(event));
  }

  // The events as text, one line each.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const RunEvent& event : events) lines.push_back(DescribeRunEvent(event));
    return lines;
  }

  // The events of one kind, in order.
  template <typename E>
  std::vector<E> Of() const {
    std::vector<E> found;
    for (const RunEvent& event : events)
      if (const auto* e = std::get_if<E>(&event)) found.push_back(*e);
    return found;
  }

  std::vector<RunEvent> events;
  std::vector<DecidedVote> decidedVotes;
  std::vector<DecidedVote> shownVotes;

 private:
  std::vector<std::string>* journal_;
};

}  // namespace jurex::test
