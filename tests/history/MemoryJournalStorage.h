#pragma once
// A vote journal storage in memory: keeps the bytes as a file would, can be told to fail, and logs
// its calls (also into a shared call log, as "journal.<call>").
#include <string>
#include <string_view>
#include <vector>

#include "history/VoteJournal.h"

namespace jurex::test {

class MemoryJournalStorage : public IJournalStorage {
 public:

  bool Replace(std::string_view data) override {
    Log("Replace");
    if (failReplaces) return false;
    bytes = data;
    exists = true;
    return true;
  }
  bool Append(std::string_view data) override {
    Log("Append");
    if (failAppends || !exists) return false;
    bytes += data;
    return true;
  }
  bool Remove() override {
    Log("Remove");
    bytes.clear();
    exists = false;
    return true;
  }
  std::string Location() const override { return "/data/jurex"; }

  std::string bytes;
  bool exists = false;
  bool failAppends = false;
  bool failReplaces = false;
  std::vector<std::string> calls;
  // Where the calls are logged as well, when set.
  std::vector<std::string>* log = nullptr;

 private:
  void Log(const char* call) {
    calls.emplace_back(call);
    if (log) log->push_back(std::string("journal.") + call);
  }
};

}  // namespace jurex::test
