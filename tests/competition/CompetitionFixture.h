#pragma once
// A judging core with the vote journal (kept in memory) and a competition following the run, wired
// as the main window wires them; helpers that play the operator and three judges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "competition/Competition.h"
#include "history/JournalFormat.h"
#include "history/RunJournal.h"
#include "history/VoteJournal.h"
#include "tests/core/CoreFixture.h"
#include "tests/history/MemoryJournalStorage.h"

namespace jurex::test {

// Entries E1..En by authors "A<k % authors>", files e<k>.jpg.
inline EntryList TestEntries(std::size_t count, std::size_t authors = 3) {
  EntryList list;
  list.source = "/club/entries.csv";
  list.digest = "digest";
  for (std::size_t k = 1; k <= count; ++k) {
    Entry e;
    e.id = "E" + std::to_string(k);
    e.title = "Title " + std::to_string(k);
    e.author = "A" + std::to_string(k % authors);
    e.file = "e" + std::to_string(k) + ".jpg";
    e.path = "/club/" + e.file;
    e.row = k + 1;
    list.entries.push_back(e);
  }
  return list;
}

// A journal storage that keeps the bytes as they were after every write: each is what a kill at
// that moment leaves on the disk.
class SnapshotJournalStorage : public MemoryJournalStorage {
 public:
  bool Replace(std::string_view data) override {
    const bool done = MemoryJournalStorage::Replace(data);
    snapshots.push_back(bytes);
    return done;
  }
  bool Append(std::string_view data) override {
    const bool done = MemoryJournalStorage::Append(data);
    snapshots.push_back(bytes);
    return done;
  }
  bool Remove() override {
    const bool done = MemoryJournalStorage::Remove();
    snapshots.push_back(bytes);
    return done;
  }
  std::vector<std::string> snapshots;
};

class CompetitionFixture : public CoreFixture {
 protected:
  SnapshotJournalStorage storage;
  std::int64_t clock = 1000;
  VoteJournal voteJournal{storage, [this] { return clock++; }};
  RunJournal runJournal{core, host, voteJournal};
  Competition competition{core};

  CompetitionFixture() {
    // As in the main window: the journal first, then the competition.
    core.Events().Join(runJournal);
    core.Events().Join(competition);
    competition.SetRecorder([this](JournalRecord record) { runJournal.Record(std::move(record)); });
    runJournal.SetCompanion([this](JournalState& state) { competition.AddTo(state); });
  }

  // Three judges, whole numbers 1 to 10; the entries opened before voting starts.
  void OpenAndStart(std::size_t entries) {
    ASSERT_TRUE(competition.Open(TestEntries(entries), ListedOrder(entries)));
    StartVoting(Settings(3));
  }

  // One numeric vote by the three judges.
  void Vote(const std::string& j1, const std::string& j2, const std::string& j3) {
    Type(1, j1);
    Type(2, j2);
    Type(3, j3);
    ASSERT_EQ(core.Step(), VOTE_DONE);
  }
  // One special vote: 'I' or 'O' for each judge.
  void InOut(const std::string& votes) {
    for (std::size_t k = 0; k < votes.size(); ++k)
      core.OnKeypadKey(kKeypads[k], votes[k] == 'I' ? KC_INS : KC_DEL);
    ASSERT_EQ(core.Step(), VOTE_DONE);
  }
  void Space() { core.OnKeypadSpace(kMainKeyboard); }
  // Restart Voting, answered Yes.
  void Restart() {
    core.ClearRun();
    core.StartRun();
    core.OpenVote();
  }

  // The entry ids of the cursor and of every result, for comparisons: "cursor=E3 E1:7.0 E2:8.0".
  static std::string Describe(const Competition& c) {
    if (!c.IsOpen()) return "closed";
    const auto id = [&c](EntryIndex i) { return i == kNoEntry ? std::string("-") : c.List().entries[i].id; };
    std::string text = "cursor=" + id(c.Cursor());
    for (EntryIndex i = 0; i < c.List().entries.size(); ++i) {
      const VotedRow* result = c.ResultOf(i);
      if (!result) continue;
      text += " " + id(i) + ":";
      for (std::size_t k = 1; k < result->cells.size(); ++k) text += (k > 1 ? "," : "") + result->cells[k];
    }
    text += " rows=";
    for (std::size_t r = 0; r < c.Rows().size(); ++r) {
      const RowTarget& target = c.Rows()[r].target;
      text += (r > 0 ? "," : "") + (target.special ? std::string("S") : id(target.entry));
      if (target.round != 0) text += "/r" + std::to_string(target.round);
    }
    if (c.ActiveRound() != 0) text += " round=" + std::to_string(c.ActiveRound());
    return text;
  }
  std::string Describe() const { return Describe(competition); }

  // Plays the steps in order. After each, every journal write it made is taken up as a console
  // started again after a kill at that write would: a new core and competition restored from it must
  // describe what the step left. `check` then sees each restored competition, and whether its write
  // was the step's last. Returns the number of writes.
  std::size_t RestoreAfterEveryWrite(const std::vector<std::function<void()>>& steps,
                                     const std::function<void(const Competition&, bool stepsLastWrite)>& check) {
    std::size_t seen = 0;
    for (std::size_t s = 0; s < steps.size(); ++s) {
      steps[s]();
      const std::string expected = Describe();
      for (; seen < storage.snapshots.size(); ++seen) {
        SCOPED_TRACE("step " + std::to_string(s) + ", write " + std::to_string(seen));
        const JournalContents read = ReadJournal(storage.snapshots[seen]);
        EXPECT_FALSE(read.bad);
        if (read.bad || read.records == 0) continue;  // removed at a restart: nothing to take up
        std::vector<std::string> log;
        FakeConsoleHost otherHost{&log};
        RecordingLabel p1{"1"}, p2{"2"}, p3{"3"}, p4{"4"}, p5{"5"}, d{"d"}, st{"s"};
        JudgingCore restoredCore{otherHost, {&p1, &p2, &p3, &p4, &p5}, d, st};
        restoredCore.ApplySettings(read.state.settings);
        Competition restored{restoredCore};
        EXPECT_EQ(restored.Restore(read.state), Competition::Restored::kRestored);
        EXPECT_EQ(Describe(restored), expected);
        check(restored, seen + 1 == storage.snapshots.size());
      }
    }
    return seen;
  }
};

}  // namespace jurex::test
