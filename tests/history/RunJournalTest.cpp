// The vote journal written by following the run events: for a scripted run (votes, an autosave
// that asks for the file, a revoke, both mode switches, a restart, a restore) the journal holds,
// byte for byte, what the console wrote before the journal became a listener of the run.
#include <gtest/gtest.h>

#include <QDir>
#include <cstdlib>
#include <string>

#include "tests/history/HistoryFixture.h"

namespace jurex::test {
namespace {

// The journals of the run as the console wrote them, recorded once into these files.
std::string Expected(const std::string& name) {
  std::optional<std::string> bytes = ReadFile(std::string(JUREX_HISTORY_TEST_DATA) + "/" + name + ".journal");
  return bytes.value_or("(missing " + name + ")");
}

// The history file's folder is part of the journal's bytes: one fixed folder for every run.
constexpr char kFolder[] = "/tmp/jurex-run-events";

TEST(RunJournal, WritesTheJournalByteForByteAsBefore) {
  QDir(kFolder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(kFolder));
  HistoryRun f;
  f.folder = kFolder;
  f.prompts.files.push_back(f.Choice("show.csv"));
  f.Begin(HistoryRun::Options(3, true));
  f.Vote({"5", "7", "9"});
  f.Vote({"8", "8", "8"});
  f.Vote({"2", "3", "4"});  // the autosave asks for the file: show.csv
  f.host.answers.push_back(kIdYes);
  f.history.OnRevokeLastVote();
  f.core.OnInOut();
  f.InOutVote("IIO");
  f.InOutVote("OOI");
  f.core.OnNumeric();
  f.Vote({"6", "6", "9"});
  EXPECT_EQ(f.journalStorage.bytes, Expected("before-restart"));
  const JournalState saved = *f.voteJournal.State();

  f.prompts.files.push_back(f.Choice("new.csv"));
  f.host.answers.push_back(kIdYes);
  f.history.OnStartVoting();
  f.Vote({"4", "5", "6"});
  EXPECT_EQ(f.journalStorage.bytes, Expected("after-restart"));

  HistoryRun g;
  g.folder = kFolder;
  g.Prepare(saved.settings);
  g.Restore(saved);
  EXPECT_EQ(g.journalStorage.bytes, Expected("restored"));
  g.history.OnStartVoting();
  g.Vote({"9", "9", "9"});
  EXPECT_EQ(g.journalStorage.bytes, Expected("restored-voted"));
  QDir(kFolder).removeRecursively();
}

}  // namespace
}  // namespace jurex::test
