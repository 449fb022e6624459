// What the audience sees at each step of a competition run: the entry at the cursor, anonymous
// while the judges vote, a strip of who has cast, the score after the vote, special votes on a
// neutral slide, and nothing before voting, after a restart or while blacked out.
#include <gtest/gtest.h>

#include "competition/AudienceShow.h"
#include "competition/Standings.h"
#include "core/KeypadDecoder.h"
#include "tests/competition/CompetitionFixture.h"

namespace jurex::test {
namespace {

// Joins an AudienceShow to the core's events so the show follows the run, and counts its change
// callbacks so a test can tell a real change from a no-op.
class AudienceShowTest : public CompetitionFixture {
 protected:
  AudienceShow show{core, competition};
  // Bumped by every OnChange callback; the blackout test compares it before and after to show that
  // each slide change fires once and an unchanged setting fires nothing.
  int changes = 0;

  AudienceShowTest() {
    core.Events().Join(show);
    show.OnChange([this] { ++changes; });
  }

  // "entry E2 open done=1 score= judges= title=0" and the like.
  std::string Seen() const {
    // Flattens the slide into text: its kind, then each shown entry as id=score#rank (with @award
    // when one is given), then the round, the vote's progress, the decided score with each judge's
    // score followed by ';', and the title and black flags.
    const AudienceSlide& s = show.Slide();
    std::string text;
    switch (s.kind) {
      case AudienceSlide::Kind::kDark: text = "dark"; break;
      case AudienceSlide::Kind::kEntry:
        // kNoEntry prints as '-', which is what the slide holds once the cursor has gone past the
        // last entry.
        text = "entry " + (s.entry == kNoEntry ? std::string("-") : competition.List().entries[s.entry].id);
        break;
      case AudienceSlide::Kind::kSpecial: text = "special " + std::to_string(s.special); break;
      case AudienceSlide::Kind::kReview:
        // position is zero-based and printed plus one, so position 0 of count 4 reads 1/4; a
        // category is named only when allCategories is off.
        text = std::string("review ") + (s.grid ? "grid " : "") + (s.byScore ? "by score " : "") +
               (s.allCategories ? "" : "of '" + s.category + "' ") + std::to_string(s.position + 1) + "/" +
               std::to_string(s.count) + ":";
        break;
      case AudienceSlide::Kind::kReveal:
        text = "reveal " + std::to_string(s.position + 1) + "/" + std::to_string(s.count) + " '" + s.category + "':";
        break;
    }
    for (const ShownEntry& e : s.shown)
      text += " " + competition.List().entries[e.entry].id + "=" + e.score + "#" + e.rank + (e.award.empty() ? "" : "@" + e.award);
    if (s.round != 0) text += " round " + std::to_string(s.round);
    // in= and done= appear only while a vote is open; once the vote is decided, score= and judges=
    // take their place.
    if (s.voteOpen) text += " open in=" + std::to_string(s.judgesInUse) + " done=" + std::to_string(s.judgesDone);
    if (s.decided) {
      text += " score=" + s.score + " judges=";
      for (const std::string& j : s.judgeScores) text += j + ";";
    }
    if (s.titleShown) text += " title";
    if (s.blackout) text += " black";
    return text;
  }
};

TEST_F(AudienceShowTest, FollowsTheRunStepByStep) {
  ASSERT_TRUE(competition.Open(TestEntries(3), ListedOrder(3)));
  EXPECT_EQ(Seen(), "dark") << "nothing before voting starts";
  StartVoting(Settings(3));
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0");
  Type(2, "8");
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=2");
  Type(1, "1");  // typed, not cast (10 could follow)
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=2");
  // ENTER casts judge 1's typed 1; with judge 3's 9 the vote is decided, and (1 + 8 + 9) / 3 gives
  // 6.0.
  Keys(1, {KC_ENTER});
  Type(3, "9");
  EXPECT_EQ(Seen(), "entry E1 score=6.0 judges=1;8;9;") << "the score over the entry voted, not the next";
  Space();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  // The revoke puts the show back on E1, the entry whose vote it removed, with a fresh open vote.
  core.RevokeLastVote();
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0");
  Vote("7", "7", "7");
  Space();
  // Special votes get their own slide numbered from 1; switching back to numeric votes returns to
  // E2, because the cursor never moved.
  core.OnInOut();
  EXPECT_EQ(Seen(), "special 1 open in=7 done=0");
  InOut("IOI");
  // judges= stays empty for a special vote: its per-judge marks are not listed.
  EXPECT_EQ(Seen(), "special 1 score=IN judges=");
  Space();
  EXPECT_EQ(Seen(), "special 2 open in=7 done=0");
  core.OnNumeric();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  // Pick takes an entry index, so 2 opens E3; E2 is skipped and comes up again only when picked.
  competition.Pick(2);
  EXPECT_EQ(Seen(), "entry E3 open in=7 done=0");
  Vote("5", "6", "7");
  Space();
  EXPECT_EQ(Seen(), "entry - open in=7 done=0") << "nothing follows the last entry; E2 only when picked";
  competition.Pick(1);
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  // Clearing the run takes the show back to dark, as before voting started.
  core.ClearRun();
  EXPECT_EQ(Seen(), "dark");
}

TEST_F(AudienceShowTest, TitlesHiddenScoresAndBlackout) {
  JudgingSettings settings = Settings(3);
  // With the judges' scores hidden, the decided slide still gives the average but an empty judges
  // list.
  settings.hideJudgesScores = 1;
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  StartVoting(settings);
  // Titles after the vote only: none while E1 is voted, shown once it is decided.
  show.SetTitlesAfterVote(true);
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0") << "anonymous while the judges vote";
  Vote("7", "8", "9");
  EXPECT_EQ(Seen(), "entry E1 score=8.0 judges= title") << "the judges' scores stay hidden";
  show.SetTitlesWhileVoting(true);
  Space();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0 title");
  // Three changes are expected: blackout on, judge 1's cast behind the black, and blackout off.
  // Asking again for titles while voting, which are already on, must fire nothing.
  const int before = changes;
  show.ToggleBlackout();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0 title black");
  Type(1, "5");
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=1 title black") << "the run goes on behind the black";
  show.ToggleBlackout();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=1 title");
  EXPECT_EQ(changes, before + 3);
  show.SetTitlesWhileVoting(true);
  EXPECT_EQ(changes, before + 3) << "no change, no repaint";
}

// Voting starts with no list, so the entry slide shows '-'; opening the list mid-vote puts E1 up
// at once.
TEST_F(AudienceShowTest, EntriesOpenedDuringAVoteShowAtOnce) {
  StartVoting(Settings(3));
  EXPECT_EQ(Seen(), "entry - open in=7 done=0");
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0");
}

TEST_F(AudienceShowTest, TheReviewBetweenVotesSteppedFromTheOperatorsKeys) {
  EntryList list = TestEntries(5);
  // E1 to E3 are in Open, and E4 and E5 in Nature.
  for (std::size_t i = 0; i < 5; ++i) list.entries[i].category = i < 3 ? "Open" : "Nature";
  ASSERT_TRUE(competition.Open(list, ListedOrder(5)));
  StartVoting(Settings(3));
  // R is refused while the first vote is open and nothing has been decided.
  EXPECT_FALSE(show.OnReviewKey(kVkR)) << "nothing to review while the judges vote the first entry";
  Vote("6", "6", "6");
  Space();
  Vote("8", "8", "8");
  Space();
  Vote("7", "7", "7");
  Space();
  Vote("9", "9", "9");
  EXPECT_FALSE(show.OnReviewKey(kVkRight)) << "arrows step nothing while the run shows";
  ASSERT_TRUE(show.OnReviewKey(kVkR));
  // The review starts at the first entry in running order, ranked among all four scored entries
  // (9, 8, 7, 6), so E1 at 6.0 is #4; E5 has no score and is not counted.
  EXPECT_EQ(Seen(), "review 1/4: E1=6.0#4");
  show.OnReviewKey(kVkRight);
  // kVkNext steps forward as Right does: 1/4, then 2/4, then 3/4.
  show.OnReviewKey(kVkNext);
  EXPECT_EQ(Seen(), "review 3/4: E3=7.0#3");
  // Stepping past the end keeps the last entry.
  for (int i = 0; i < 3; ++i) show.OnReviewKey(kVkRight);
  EXPECT_EQ(Seen(), "review 4/4: E4=9.0#1") << "the last stays";
  // O sorts by score and starts again at position 1.
  show.OnReviewKey(kVkO);
  EXPECT_EQ(Seen(), "review by score 1/4: E4=9.0#1");
  show.OnReviewKey(kVkG);
  EXPECT_EQ(Seen(), "review grid by score 1/4: E4=9.0#1 E2=8.0#2 E3=7.0#3 E1=6.0#4");
  // C steps through the categories in list order and then back to all; ranks are worked out inside
  // the category, so E2 at 8.0 is #1 in Open.
  show.OnReviewKey(kVkC);
  EXPECT_EQ(Seen(), "review grid by score of 'Open' 1/3: E2=8.0#1 E3=7.0#2 E1=6.0#3") << "ranked in its category";
  show.OnReviewKey(kVkC);
  EXPECT_EQ(Seen(), "review grid by score of 'Nature' 1/1: E4=9.0#1");
  show.OnReviewKey(kVkC);
  EXPECT_EQ(Seen(), "review grid by score 1/4: E4=9.0#1 E2=8.0#2 E3=7.0#3 E1=6.0#4") << "all again";
  show.SetTitlesAfterVote(true);
  EXPECT_EQ(Seen(), "review grid by score 1/4: E4=9.0#1 E2=8.0#2 E3=7.0#3 E1=6.0#4 title");
  show.ToggleBlackout();
  EXPECT_EQ(Seen(), "review grid by score 1/4: E4=9.0#1 E2=8.0#2 E3=7.0#3 E1=6.0#4 title black");
  show.ToggleBlackout();
  // A correction shows at once.
  ASSERT_TRUE(competition.Correct(0, {"9", "9", "10"}, "J3", 5));
  EXPECT_EQ(Seen(), "review grid by score 1/4: E1=9.3#1 E4=9.0#2 E2=8.0#3 E3=7.0#4 title");
  // R ends the review; so does the next vote opening.
  show.OnReviewKey(kVkR);
  // Ending the review shows the last decided vote again, E4 at 9, 9, 9, with the title still on.
  EXPECT_EQ(Seen(), "entry E4 score=9.0 judges=9;9;9; title");
  show.OnReviewKey(kVkR);
  // R starts a new review, and the next vote opening ends it, so the show is back on voting with
  // E5.
  Space();
  EXPECT_EQ(Seen(), "entry E5 open in=7 done=0");
  EXPECT_EQ(show.CurrentMode(), AudienceShow::Mode::kVoting);
}

TEST_F(AudienceShowTest, TheRevealGoesFromTheLowestAwardToTheFirstCategoryByCategory) {
  EntryList list = TestEntries(6);
  for (std::size_t i = 0; i < 6; ++i) list.entries[i].category = i < 4 ? "Open" : "Nature";
  ASSERT_TRUE(competition.Open(list, ListedOrder(6)));
  StartVoting(Settings(3));
  // In Open, E1 to E4 score 6, 9, 7, 8; in Nature, E5 and E6 score 5 and 4.
  const char* scores[] = {"6", "9", "7", "8", "5", "4"};
  for (std::size_t i = 0; i < 6; ++i) {
    if (i > 0) Space();
    Vote(scores[i], scores[i], scores[i]);
  }
  // A is refused while no award has been given.
  EXPECT_FALSE(show.OnReviewKey(kVkA)) << "no award given yet";
  ResultChoices choices = AwardsByRank(ComputeStandings(competition), competition.Choices());
  choices.Give(4, 3);  // a second HC, by hand, in Nature
  competition.SetChoices(choices);
  ASSERT_TRUE(show.OnReviewKey(kVkA));
  std::vector<std::string> seen{Seen()};
  // Eight steps after the first slide give nine snapshots; the last step runs past the end and
  // repeats 8/8.
  for (int i = 0; i < 8; ++i) {
    show.OnReviewKey(kVkRight);
    seen.push_back(Seen());
  }
  // Each category opens on a title slide with no entry, then goes from the lowest award up to the
  // highest. In Nature the HC comes before the 2nd even though E5 outranks E6, so the order
  // follows the award, not the rank. The count of 8 is two titles and six awarded entries.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "reveal 1/8 'Open': title",
                      "reveal 2/8 'Open': E1=6.0#4@HC title",
                      "reveal 3/8 'Open': E3=7.0#3@3rd title",
                      "reveal 4/8 'Open': E4=8.0#2@2nd title",
                      "reveal 5/8 'Open': E2=9.0#1@1st title",
                      "reveal 6/8 'Nature': title",
                      "reveal 7/8 'Nature': E5=5.0#1@HC title",
                      "reveal 8/8 'Nature': E6=4.0#2@2nd title",
                      "reveal 8/8 'Nature': E6=4.0#2@2nd title",
                  }));
}

TEST_F(AudienceShowTest, ATieBreakRoundsVotesAreMarked) {
  ASSERT_TRUE(competition.Open(TestEntries(3), ListedOrder(3)));
  StartVoting(Settings(3));
  Vote("7", "7", "7");
  Space();
  Vote("7", "7", "7");
  // The round over E1 and E2 is numbered 1; starting it leaves the decided slide untouched.
  ASSERT_EQ(competition.StartRound("", 1, {0, 1}), 1u);
  EXPECT_EQ(Seen(), "entry E2 score=7.0 judges=7;7;7;") << "the score stays until the next vote opens";
  Space();
  // The next vote opens on E1, the round's first entry, marked with the round.
  EXPECT_EQ(Seen(), "entry E1 round 1 open in=7 done=0");
  Vote("8", "8", "8");
  EXPECT_EQ(Seen(), "entry E1 round 1 score=8.0 judges=8;8;8;");
  Space();
  Vote("6", "6", "6");
  Space();
  // After the round's two votes, the running order goes on at E3, the entry with no result yet.
  EXPECT_EQ(Seen(), "entry E3 open in=7 done=0") << "the round over, the running order goes on";
}

}  // namespace
}  // namespace jurex::test
