// The coupling of scores to entries, driven by a real judging core through its commands and run
// events: every command, and a kill at every write of the journal followed by a restore.
#include <gtest/gtest.h>

#include <functional>

#include "competition/CompetitionRecords.h"
#include "competition/ResultsFile.h"
#include "competition/Standings.h"
#include "tests/competition/CompetitionFixture.h"

namespace jurex::test {
namespace {

using CompetitionCoupling = CompetitionFixture;

TEST_F(CompetitionCoupling, EachDecidedVoteGoesToTheEntryAtTheCursorWhichMovesOn) {
  OpenAndStart(3);
  EXPECT_EQ(Describe(), "cursor=E1 rows=");
  Vote("7", "8", "9");
  EXPECT_EQ(Describe(), "cursor=E2 E1:8.0,7,8,9 rows=E1");
  Space();
  Vote("5", "5", "6");
  Space();
  Vote("9", "9", "9");
  EXPECT_EQ(Describe(), "cursor=- E1:8.0,7,8,9 E2:5.3,5,5,6 E3:9.0,9,9,9 rows=E1,E2,E3");
  // Past the last entry a vote still counts in the history, for no entry.
  Space();
  Vote("2", "2", "2");
  EXPECT_EQ(Describe(), "cursor=- E1:8.0,7,8,9 E2:5.3,5,5,6 E3:9.0,9,9,9 rows=E1,E2,E3,-");
}

TEST_F(CompetitionCoupling, AResetOrAVoidedVoteStaysOnTheEntry) {
  ASSERT_TRUE(competition.Open(TestEntries(3), ListedOrder(3)));
  StartVoting(Settings(3, 0, 0, 1));
  Type(1, "7");
  core.OnResetVote();
  Space();  // the operator's space bar is a reset too
  EXPECT_EQ(Describe(), "cursor=E1 rows=");
  Type(1, "0");
  Type(2, "0");
  Type(3, "5");  // two zeros: the vote is void and opens again
  EXPECT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(Describe(), "cursor=E1 rows=");
  Vote("6", "6", "6");
  EXPECT_EQ(Describe(), "cursor=E2 E1:6.0,6,6,6 rows=E1");
}

TEST_F(CompetitionCoupling, ARevokeGoesBackToTheEntryItRevokesAndRemovesThatResult) {
  OpenAndStart(4);
  Vote("7", "8", "9");
  Space();
  Vote("5", "5", "6");
  core.RevokeLastVote();
  EXPECT_EQ(Describe(), "cursor=E2 E1:8.0,7,8,9 rows=E1");
  Vote("6", "6", "6");
  EXPECT_EQ(Describe(), "cursor=E3 E1:8.0,7,8,9 E2:6.0,6,6,6 rows=E1,E2");
  // A re-judged entry that is revoked has its earlier result again.
  competition.Pick(0);
  Vote("2", "2", "2");
  EXPECT_EQ(Describe(), "cursor=E3 E1:2.0,2,2,2 E2:6.0,6,6,6 rows=E1,E2,E1");
  core.RevokeLastVote();
  EXPECT_EQ(Describe(), "cursor=E1 E1:8.0,7,8,9 E2:6.0,6,6,6 rows=E1,E2");
}

TEST_F(CompetitionCoupling, SpecialVotesLeaveTheCursorWhereItIs) {
  OpenAndStart(3);
  Vote("7", "8", "9");
  Space();
  core.OnInOut();  // the numbering starts again at 1; the entries do not
  InOut("IIO");
  Space();
  InOut("OOI");
  core.RevokeLastVote();  // a special vote revoked: the cursor stays
  InOut("OOO");
  core.OnNumeric();
  EXPECT_EQ(core.PictureNumber(), 1);
  EXPECT_EQ(Describe(), "cursor=E2 E1:8.0,7,8,9 rows=E1,S,S");
  Vote("4", "4", "4");
  EXPECT_EQ(Describe(), "cursor=E3 E1:8.0,7,8,9 E2:4.0,4,4,4 rows=E1,S,S,E2");
}

TEST_F(CompetitionCoupling, RestartVotingStartsTheEntriesAgainWithoutResults) {
  OpenAndStart(3);
  Vote("7", "8", "9");
  Space();
  Vote("5", "5", "6");
  Restart();
  EXPECT_EQ(Describe(), "cursor=E1 rows=");
  Vote("3", "3", "3");
  EXPECT_EQ(Describe(), "cursor=E2 E1:3.0,3,3,3 rows=E1");
}

TEST_F(CompetitionCoupling, PickingAnEntryOpensItsVoteAndReJudgingReplacesItsResult) {
  OpenAndStart(5);
  Vote("7", "8", "9");
  Space();
  // E2 is withdrawn: the operator picks E3 while E2's vote is open and a judge has typed.
  Type(1, "4");
  competition.Pick(2);
  EXPECT_EQ(core.VotedMask(), 0) << "the vote opened again for the entry picked";
  EXPECT_EQ(core.JudgeEntries()[0], "");
  Vote("6", "6", "6");
  EXPECT_EQ(Describe(), "cursor=E4 E1:8.0,7,8,9 E3:6.0,6,6,6 rows=E1,E3");
  // Picked while a result is shown: E1's vote opens at once and replaces its result; then the
  // cursor moves on to the next entry after it without a result.
  competition.Pick(0);
  EXPECT_EQ(core.Step(), VOTE_COLLECTING);
  Vote("9", "9", "8");
  EXPECT_EQ(Describe(), "cursor=E2 E1:8.7,9,9,8 E3:6.0,6,6,6 rows=E1,E3,E1");
  // The history keeps every vote as cast.
  EXPECT_EQ(run.shownVotes.size(), 3u);
}

TEST_F(CompetitionCoupling, AShuffledOrderIsFollowedAndOnlyBeforeTheFirstResult) {
  ASSERT_TRUE(competition.Open(TestEntries(6, 2), ListedOrder(6)));
  ASSERT_TRUE(competition.Shuffle(42));
  const RunningOrder order = competition.Order();
  EXPECT_EQ(SameAuthorNeighbours(competition.List().entries, order), 0u);
  EXPECT_EQ(competition.Cursor(), order[0]);
  StartVoting(Settings(3));
  Vote("7", "7", "7");
  EXPECT_EQ(competition.Cursor(), order[1]);
  EXPECT_FALSE(competition.Shuffle(7)) << "results exist";
  EXPECT_EQ(competition.Order(), order);
}

TEST_F(CompetitionCoupling, EntriesOpenedDuringTheRunLeaveEarlierVotesToNoEntry) {
  StartVoting(Settings(3));
  Vote("7", "8", "9");
  Space();
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  Vote("5", "5", "5");
  EXPECT_EQ(Describe(), "cursor=E2 E1:5.0,5,5,5 rows=-,E1");
}

TEST_F(CompetitionCoupling, AListWithoutEntriesIsNotOpened) {
  EXPECT_FALSE(competition.Open(EntryList{}, {}));
  EXPECT_FALSE(competition.Open(TestEntries(2), {0, 0}));
  EXPECT_FALSE(competition.IsOpen());
}

TEST_F(CompetitionCoupling, TheResultsFileHoldsEveryEntryInListOrder) {
  EntryList list = TestEntries(3);
  list.entries[1].title = "Red, \"White\"";
  list.entries[2].club = "Zoë's";
  ASSERT_TRUE(competition.Open(list, {2, 0, 1}));
  StartVoting(Settings(3));
  Vote("7", "8", "9");  // E3
  Space();
  Vote("10", "9", "8");  // E1
  ResultChoices choices = AwardsByRank(ComputeStandings(competition), competition.Choices());
  choices.acceptance = {AcceptanceRule::Kind::kThreshold, 0, 8.5};
  competition.SetChoices(choices);
  EXPECT_EQ(ResultsFileContent(competition, 3),
            "Entry,Title,Author,Club,Category,File,Score,J1,J2,J3,Rank,Award,Accepted\r\n"
            "E1,Title 1,A1,,,e1.jpg,9.0,10,9,8,1,1st,Yes\r\n"
            "E2,\"Red, \"\"White\"\"\",A2,,,e2.jpg,,,,,,,\r\n"
            "E3,Title 3,A0,Zoë's,,e3.jpg,8.0,7,8,9,2,2nd,No\r\n");
  EXPECT_EQ(ResultsFilePath("/evening/night.csv"), "/evening/night-results.csv");
  EXPECT_EQ(ResultsFilePath("C:\\club\\Night.CSV"), "C:\\club\\Night-results.csv");
  EXPECT_EQ(ResultsFilePath("/evening/night.txt"), "/evening/night.txt-results.csv");
  EXPECT_EQ(ResultsFilePath("/evening.d/x"), "/evening.d/x-results.csv");
}

TEST_F(CompetitionCoupling, HiddenScoresShowAsTheHistoryListShowsThem) {
  JudgingSettings settings = Settings(3);
  settings.hideJudgesScores = 1;
  ASSERT_TRUE(competition.Open(TestEntries(1), ListedOrder(1)));
  StartVoting(settings);
  Vote("7", "8", "9");
  EXPECT_EQ(Describe(), "cursor=- E1:8.0,*,*,* rows=E1");
}

// The journal after a step must bring the competition back as the step left it, wherever a kill
// cut the journal: after the core's record (a vote, a revoke) and before the competition's, too.
TEST_F(CompetitionCoupling, AKillAtAnyWriteOfTheJournalIsRestoredExactly) {
  ASSERT_TRUE(competition.Open(TestEntries(5), ListedOrder(5)));
  core.ApplySettings(Settings(3));
  FillFontTables();
  BindKeypads(3);
  const std::vector<std::function<void()>> steps = {
      [&] { core.StartRun(); core.OpenVote(); },
      [&] { Vote("7", "8", "9"); },
      [&] { Space(); },
      [&] { Vote("5", "5", "6"); },
      [&] { core.RevokeLastVote(); },
      [&] { Vote("6", "6", "6"); },
      [&] { Space(); core.OnInOut(); },
      [&] { InOut("IIO"); },
      [&] { core.OnNumeric(); },
      [&] { competition.Pick(4); },
      [&] { Vote("3", "4", "5"); },
      [&] { competition.Pick(0); },
      [&] { Vote("9", "9", "9"); },
      [&] { core.RevokeLastVote(); },
      [&] { Restart(); },
      [&] { Vote("2", "2", "2"); },
  };
  const std::size_t writes = RestoreAfterEveryWrite(steps, [&](const Competition& restored, bool) {
    EXPECT_EQ(restored.Order(), competition.Order());
    EXPECT_EQ(restored.List(), competition.List());
  });
  EXPECT_GT(writes, steps.size()) << "every step wrote the journal";
}

TEST_F(CompetitionCoupling, AJournalWithoutEntriesIsTheSameWithTheCompetitionListening) {
  // The same run, once with the competition closed but listening: the same bytes.
  StartVoting(Settings(3));
  Vote("7", "8", "9");
  Space();
  core.RevokeLastVote();
  Vote("5", "5", "5");
  const std::string withCompetition = storage.bytes;

  SnapshotJournalStorage plainStorage;
  std::int64_t plainClock = 1000;
  VoteJournal plainJournal{plainStorage, [&] { return plainClock++; }};
  std::vector<std::string> log;
  FakeConsoleHost plainHost{&log};
  RecordingLabel p1{"1"}, p2{"2"}, p3{"3"}, p4{"4"}, p5{"5"}, d{"d"}, st{"s"};
  JudgingCore plain{plainHost, {&p1, &p2, &p3, &p4, &p5}, d, st};
  RunJournal plainRun{plain, plainHost, plainJournal};
  plain.Events().Join(plainRun);
  plain.ApplySettings(Settings(3));
  plain.OnSetupKeypads();
  for (int k = 0; k < 3; ++k) plain.OnKeypadSetup(kKeypads[k]);
  plain.OnKeypadSetup(kMainKeyboard);
  plain.StartRun();
  plain.OpenVote();
  for (const auto& [judge, key] : std::vector<std::pair<int, KeypadCode>>{{0, 7}, {1, 8}, {2, 9}})
    plain.OnKeypadKey(kKeypads[judge], key);
  plain.OnKeypadSpace(kMainKeyboard);
  plain.RevokeLastVote();
  for (int k = 0; k < 3; ++k) plain.OnKeypadKey(kKeypads[k], 5);
  EXPECT_EQ(withCompetition, plainStorage.bytes);
}

TEST_F(CompetitionCoupling, ADamagedCompetitionInTheJournalIsToldAndLeavesTheVotes) {
  OpenAndStart(3);
  Vote("7", "8", "9");
  JournalState saved = *voteJournal.State();
  const struct {
    const char* name;
    std::function<void(JournalState&)> damage;
  } cases[] = {
      {"entries cut short", [](JournalState& s) { s.competitionEntries.resize(s.competitionEntries.size() / 2); }},
      {"an order that is not one of the entries", [](JournalState& s) {
         s.competitionEntries = EncodeEntriesRecord(TestEntries(3), {0, 1, 1});
       }},
      {"progress naming an entry past the last", [](JournalState& s) {
         s.competitionProgress = EncodeProgressRecord({7, {}});
       }},
      {"progress that is something else", [](JournalState& s) { s.competitionProgress = "9:entries/1"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JournalState damaged = saved;
    c.damage(damaged);
    Competition restored{core};
    EXPECT_EQ(restored.Restore(damaged), Competition::Restored::kDamaged);
    EXPECT_FALSE(restored.IsOpen());
    ASSERT_EQ(restored.Rows().size(), 1u);
    EXPECT_EQ(restored.Rows()[0].target.entry, kNoEntry);
  }
  Competition none{core};
  saved.competitionEntries.clear();
  EXPECT_EQ(none.Restore(saved), Competition::Restored::kNone);
}

}  // namespace
}  // namespace jurex::test
