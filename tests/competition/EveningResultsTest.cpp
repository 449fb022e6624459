// The results of the evening, driven by a real judging core through its commands and run events:
// a tie-break round that votes only the tied entries again (the first scores stay, the history
// keeps every vote), revokes and picks inside and outside a round, corrections with their trail,
// awards and acceptances in the standings with author and club totals, and all of it through a
// kill at any write of the journal.
#include <gtest/gtest.h>

#include "competition/Standings.h"
#include "tests/competition/CompetitionFixture.h"

namespace jurex::test {
namespace {

class EveningResults : public CompetitionFixture {
 protected:
  // Six entries voted: E1 9.0, E2 8.0, E3 7.3, E4 6.0, E5 7.3, E6 7.3 (three tied at =3).
  void VoteSixWithATieAtThird() {
    OpenAndStart(6);
    const char* votes[][3] = {{"9", "9", "9"}, {"8", "8", "8"}, {"7", "7", "8"},
                              {"6", "6", "6"}, {"7", "8", "7"}, {"8", "7", "7"}};
    for (std::size_t i = 0; i < 6; ++i) {
      if (i > 0) Space();
      Vote(votes[i][0], votes[i][1], votes[i][2]);
    }
  }

  // "E1:1 E2:2 E5:=3 ..." for the entries' category (they all have none).
  std::string Ranks() const {
    const Standings standings = ComputeStandings(competition);
    std::string text;
    for (const EntryStanding& s : standings.categories.at(0).ranked) {
      text += (text.empty() ? "" : " ") + competition.List().entries[s.entry].id + ":" + s.rank;
      for (const std::string& t : s.tieBreaks) text += "/" + t;
    }
    return text;
  }

  std::vector<EntryIndex> TiedAtThird() const { return TiedAcrossCutoff(ComputeStandings(competition), "", 3); }
};

TEST_F(EveningResults, ATieBreakRoundVotesOnlyTheTiedEntriesAgainAndDecidesTheirOrder) {
  ASSERT_NO_FATAL_FAILURE(VoteSixWithATieAtThird());
  EXPECT_EQ(Ranks(), "E1:1 E2:2 E3:=3 E5:=3 E6:=3 E4:6");
  const std::vector<EntryIndex> tied = TiedAtThird();
  EXPECT_EQ(tied, (std::vector<EntryIndex>{2, 4, 5}));

  Space();  // the next vote opens for no entry: every entry has its score
  EXPECT_EQ(competition.Cursor(), kNoEntry);
  ASSERT_EQ(competition.StartRound("", 3, tied), 1u);
  EXPECT_EQ(core.Step(), VOTE_COLLECTING) << "the open vote opened again for the round's first entry";
  EXPECT_EQ(competition.Cursor(), 2u);
  Vote("6", "6", "6");
  EXPECT_EQ(competition.Cursor(), 4u) << "the next of the round, not of the running order";
  Space();
  Vote("9", "9", "8");
  Space();
  Vote("7", "7", "7");
  EXPECT_EQ(Describe(), "cursor=- E1:9.0,9,9,9 E2:8.0,8,8,8 E3:7.3,7,7,8 E4:6.0,6,6,6 E5:7.3,7,8,7 E6:7.3,8,7,7 "
                        "rows=E1,E2,E3,E4,E5,E6,E3/r1,E5/r1,E6/r1")
      << "the first scores stay; the round is over and the cursor back in the running order";
  EXPECT_EQ(Ranks(), "E1:1 E2:2 E5:3/8.7 E6:4/7.0 E3:5/6.0 E4:6");
  EXPECT_TRUE(TiedAtThird().empty());
  EXPECT_EQ(run.shownVotes.size(), 9u) << "the history keeps every vote as cast";
}

TEST_F(EveningResults, InsideARoundRevokesAndPicksStayInItAndOtherEntriesLeaveIt) {
  ASSERT_NO_FATAL_FAILURE(VoteSixWithATieAtThird());
  ASSERT_EQ(competition.StartRound("", 3, TiedAtThird()), 1u);
  EXPECT_EQ(core.Step(), VOTE_DONE) << "the last score stays shown until the operator opens the next vote";
  Space();
  Vote("6", "6", "6");  // E3 in the round
  core.RevokeLastVote();
  EXPECT_EQ(Describe().substr(0, 9), "cursor=E3");
  EXPECT_EQ(competition.ActiveRound(), 1u);
  EXPECT_EQ(competition.RoundResultOf(2, 1), nullptr);
  // The operator takes E6 first: it is voted in the round; then the round goes on with the others,
  // from its first again.
  competition.Pick(5);
  EXPECT_EQ(competition.ActiveRound(), 1u);
  Vote("5", "5", "5");
  EXPECT_EQ(competition.Cursor(), 2u);
  // An entry outside the round ends it; E1 is voted again as its result.
  competition.Pick(0);
  EXPECT_EQ(competition.ActiveRound(), 0u);
  Vote("8", "8", "8");
  EXPECT_EQ(Describe(), "cursor=- E1:8.0,8,8,8 E2:8.0,8,8,8 E3:7.3,7,7,8 E4:6.0,6,6,6 E5:7.3,7,8,7 E6:7.3,8,7,7 "
                        "rows=E1,E2,E3,E4,E5,E6,E6/r1,E1");
  // The round is not voted through: it decides nothing, and the same group is offered again.
  EXPECT_EQ(Ranks(), "E1:=1 E2:=1 E3:=3 E5:=3 E6:=3/5.0 E4:6");
  EXPECT_EQ(TiedAtThird(), (std::vector<EntryIndex>{2, 4, 5}));
}

TEST_F(EveningResults, ARoundNeedsTwoEntriesWithResultsAndOneNeverVotedInGoes) {
  OpenAndStart(4);
  Vote("7", "7", "7");
  Space();
  EXPECT_EQ(competition.StartRound("", 1, {0, 1}), 0u) << "E2 has no result";
  EXPECT_EQ(competition.StartRound("", 1, {0, 0}), 0u) << "one entry is no round";
  Vote("7", "7", "7");
  ASSERT_EQ(competition.StartRound("", 1, {1, 0}), 1u);
  EXPECT_EQ(competition.Rounds().at(0).entries, (std::vector<EntryIndex>{0, 1})) << "in the running order";
  // Started again before anyone voted in it: the new round takes its place.
  ASSERT_EQ(competition.StartRound("", 1, {0, 1}), 1u);
  EXPECT_EQ(competition.Rounds().size(), 1u);
  competition.EndRound();
  EXPECT_TRUE(competition.Rounds().empty()) << "ended without a vote: it was not held";
  EXPECT_EQ(competition.Cursor(), 2u) << "back to the first entry without a result";
}

TEST_F(EveningResults, ACorrectionChangesTheFinalScoreByTheRulesAndKeepsItsTrail) {
  OpenAndStart(3);
  Vote("6", "6", "6");
  Space();
  Vote("8", "8", "7");
  const std::vector<std::string> bad[] = {{"6", "11", "6"}, {"6", "7.5", "6"}, {"6", "x", "6"},
                                          {"6", "", "6"},   {"6", "6"},         {"6", "6", "6"}};
  for (const auto& judges : bad) EXPECT_FALSE(competition.Correct(0, judges, "r", 50)) << judges.size();
  EXPECT_FALSE(competition.Correct(2, {"7", "7", "7"}, "no result yet", 50));

  ASSERT_TRUE(competition.Correct(0, {"6", "9", "6"}, "J2 keyed 6 for 9", 1700000000));
  ASSERT_TRUE(competition.Correct(0, {"6", "9", "7"}, "J3 too", 1700000060));
  const std::optional<FinalResult> final = competition.FinalResultOf(0);
  ASSERT_TRUE(final);
  EXPECT_EQ(final->score, "7.3");
  EXPECT_EQ(final->judges, (std::vector<std::string>{"6", "9", "7"}));
  EXPECT_TRUE(final->corrected);
  EXPECT_EQ(competition.ResultOf(0)->cells[1], "6.0") << "the vote stays as cast";
  ASSERT_EQ(competition.Corrections().size(), 2u);
  const Correction& first = competition.Corrections()[0];
  EXPECT_EQ(first.row, 0u);
  EXPECT_EQ(first.time, 1700000000);
  EXPECT_EQ(first.reason, "J2 keyed 6 for 9");
  EXPECT_EQ(first.scoreBefore, "6.0");
  EXPECT_EQ(first.judgesBefore, (std::vector<std::string>{"6", "6", "6"}));
  EXPECT_EQ(first.scoreAfter, "7.0");
  EXPECT_EQ(first.judgesAfter, (std::vector<std::string>{"6", "9", "6"}));
  EXPECT_EQ(competition.Corrections()[1].scoreBefore, "7.0");

  // A correction of the last vote goes when that vote is revoked.
  ASSERT_TRUE(competition.Correct(1, {"8", "8", "8"}, "J3", 1700000100));
  core.RevokeLastVote();
  EXPECT_EQ(competition.Corrections().size(), 2u);
  // Re-judged: the new vote is the result; the corrections of the earlier one stay in the trail.
  competition.Pick(0);
  Vote("5", "5", "5");
  EXPECT_EQ(competition.FinalResultOf(0)->score, "5.0");
  EXPECT_FALSE(competition.FinalResultOf(0)->corrected);
  EXPECT_EQ(competition.Corrections().size(), 2u);
}

TEST_F(EveningResults, CorrectionsFollowTheOptionsOfTheRun) {
  JudgingSettings settings = Settings(3, 0, 1, 1);  // decimals, the zero rule
  settings.hideJudgesScores = 1;
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  StartVoting(settings);
  Vote("7.5", "8.0", "6.0");
  EXPECT_FALSE(competition.Correct(0, {"0", "0", "6"}, "two zeros void a vote", 1));
  ASSERT_TRUE(competition.Correct(0, {"7.5", "0", "6"}, "one zero is the others' average", 1));
  const std::optional<FinalResult> final = competition.FinalResultOf(0);
  EXPECT_EQ(final->score, "6.8");
  EXPECT_EQ(final->judges, (std::vector<std::string>{"*", "*", "*"})) << "hidden as the list hides them";
  EXPECT_EQ(final->keyed, (std::vector<std::string>{"7.5", "6.8", "6.0"}));
  EXPECT_EQ(competition.Corrections().at(0).judgesBefore, (std::vector<std::string>{"7.5", "8.0", "6.0"}));
}

TEST_F(EveningResults, StandingsPerCategoryWithAwardsAcceptancesAndTotals) {
  EntryList list = TestEntries(6, 2);
  for (std::size_t i = 0; i < 6; ++i) {
    list.entries[i].category = i < 4 ? "Open" : "Nature";
    list.entries[i].club = i % 3 == 0 ? "North" : "South";
  }
  ASSERT_TRUE(competition.Open(list, ListedOrder(6)));
  StartVoting(Settings(3));
  const char* votes[][3] = {{"9", "9", "9"}, {"7", "7", "8"}, {"7", "8", "7"}, {"5", "5", "5"}, {"6", "6", "6"},
                            {"8", "8", "8"}};
  for (std::size_t i = 0; i < 6; ++i) {
    if (i > 0) Space();
    Vote(votes[i][0], votes[i][1], votes[i][2]);
  }
  std::vector<std::pair<std::string, std::size_t>> tied;
  ResultChoices choices = AwardsByRank(ComputeStandings(competition), competition.Choices(), &tied);
  EXPECT_EQ(tied, (std::vector<std::pair<std::string, std::size_t>>{{"Open", 2}, {"Open", 3}}));
  choices.acceptance = {AcceptanceRule::Kind::kRate, 50, 0};
  competition.SetChoices(choices);

  const Standings standings = ComputeStandings(competition);
  ASSERT_EQ(standings.categories.size(), 2u);
  const CategoryStanding& open = standings.categories[0];
  EXPECT_EQ(open.name, "Open");
  std::string seen;
  for (const EntryStanding& s : open.ranked)
    seen += competition.List().entries[s.entry].id + ":" + s.rank + ":" + s.award + ":" + (s.accepted ? "A" : "-") + " ";
  EXPECT_EQ(seen, "E1:1:1st:A E2:=2::- E3:=2::- E4:4:HC:- ");
  EXPECT_EQ(open.acceptance.count, 1u);
  EXPECT_EQ(open.acceptance.line, 2u);
  EXPECT_EQ(open.acceptance.tiedAtLine, (std::vector<EntryIndex>{1, 2}));
  // Authors A1 (E1, E3), A0 (E2, E4); clubs North (E1, E4), South (E2, E3).
  ASSERT_EQ(open.authors.size(), 2u);
  EXPECT_EQ(open.authors[0].name, "A1");
  EXPECT_EQ(open.authors[0].total, "16.3");
  EXPECT_EQ(open.authors[0].accepted, 1u);
  EXPECT_EQ(open.authors[0].awards, (std::vector<std::string>{"1st"}));
  EXPECT_EQ(open.authors[1].total, "12.3");
  EXPECT_EQ(open.authors[1].awards, (std::vector<std::string>{"HC"}));
  ASSERT_EQ(open.clubs.size(), 2u);
  EXPECT_EQ(open.clubs[0].name, "South");
  EXPECT_EQ(open.clubs[0].total, "14.6");
  EXPECT_EQ(open.clubs[1].total, "14.0");

  const CategoryStanding& nature = standings.categories[1];
  ASSERT_EQ(nature.ranked.size(), 2u);
  EXPECT_EQ(nature.ranked[0].entry, 5u);
  EXPECT_EQ(nature.ranked[0].award, "1st");
  EXPECT_EQ(nature.ranked[1].award, "2nd");
  EXPECT_TRUE(nature.ranked[0].accepted);
  // Overall: every entry together.
  std::string overall;
  for (const EntryStanding& s : standings.overall) overall += competition.List().entries[s.entry].id + ":" + s.rank + " ";
  EXPECT_EQ(overall, "E1:1 E6:2 E2:=3 E3:=3 E5:5 E4:6 ");
}

// The journal after every step brings the results back exactly, wherever a kill cut it.
TEST_F(EveningResults, RoundsCorrectionsAndChoicesSurviveAKillAtAnyWrite) {
  ASSERT_TRUE(competition.Open(TestEntries(5), ListedOrder(5)));
  core.ApplySettings(Settings(3));
  FillFontTables();
  BindKeypads(3);
  RestoreAfterEveryWrite(
      {
        [&] { core.StartRun(); core.OpenVote(); },
        [&] { Vote("7", "7", "8"); },
        [&] { Space(); Vote("8", "7", "7"); },
        [&] { Space(); Vote("7", "8", "7"); },
        [&] { Space(); Vote("5", "5", "5"); },
        [&] { Space(); Vote("9", "9", "9"); },
        [&] { competition.StartRound("", 2, {0, 1, 2}); },
        [&] { Space(); Vote("6", "6", "6"); },
        [&] { Space(); Vote("8", "8", "8"); },
        [&] { core.RevokeLastVote(); },
        [&] { Vote("4", "4", "4"); },
        [&] { Space(); Vote("9", "9", "8"); },
        [&] { competition.Correct(3, {"5", "6", "5"}, "J2, \"five\" for six", 1700000000); },
        [&] {
          ResultChoices choices = AwardsByRank(ComputeStandings(competition), competition.Choices());
          choices.awardNames[3] = "Highly Commended";
          choices.acceptance = {AcceptanceRule::Kind::kThreshold, 0, 7.3};
          choices.name = "Spring Salon";
          choices.judgeNames = {"Ann", "Bo", "Cy"};
          competition.SetChoices(choices);
        },
        [&] { competition.StartRound("", 4, {3, 4}); },
        [&] { competition.EndRound(); },
      },
      [&](const Competition& restored, bool stepsLastWrite) {
        // The round's own record is written after the core's: a kill between them has the round as
        // the step before left it, which the next step writes again.
        if (!stepsLastWrite) return;
        EXPECT_EQ(restored.Rounds(), competition.Rounds());
        EXPECT_EQ(restored.Corrections(), competition.Corrections());
        EXPECT_EQ(restored.Choices(), competition.Choices());
      });
  EXPECT_EQ(competition.Rounds().size(), 1u) << "the second round ended without a vote";
  EXPECT_EQ(Describe(), "cursor=- E1:7.3,7,7,8 E2:7.3,8,7,7 E3:7.3,7,8,7 E4:5.0,5,5,5 E5:9.0,9,9,9 "
                        "rows=E1,E2,E3,E4,E5,E1/r1,E2/r1,E3/r1");
  std::string ranks;
  const Standings standings = ComputeStandings(competition);
  for (const EntryStanding& s : standings.categories.at(0).ranked)
    ranks += competition.List().entries[s.entry].id + ":" + s.rank + ":" + s.award + ":" + (s.accepted ? "A " : "- ");
  EXPECT_EQ(ranks, "E5:1:1st:A E3:2:2nd:A E1:3:3rd:A E2:4:Highly Commended:A E4:5::- ");
}

}  // namespace
}  // namespace jurex::test
