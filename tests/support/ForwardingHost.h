#pragma once
// The fake console host, passing finished votes on to the history (and its journal) as the main
// window does.
#include <array>
#include <cstdint>
#include <string>

#include "history/JudgingHistory.h"
#include "tests/support/FakeConsoleHost.h"

namespace jurex::test {

class ForwardingHost : public FakeConsoleHost {
 public:
  using FakeConsoleHost::FakeConsoleHost;
  void AddHistoryRow(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                     bool special) override {
    FakeConsoleHost::AddHistoryRow(picture, result, judges, special);
    if (history) history->AddHistoryRow(picture, result, judges, special);
  }
  void VoteDecided(std::uint16_t picture, const std::string& result, const std::array<std::string, 5>& judges,
                   bool special) override {
    FakeConsoleHost::VoteDecided(picture, result, judges, special);
    if (history) history->JournalVote(picture, result, judges, special);
  }
  JudgingHistory* history = nullptr;
};

}  // namespace jurex::test
