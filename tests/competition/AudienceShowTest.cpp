// What the audience sees at each step of a competition run: the entry at the cursor, anonymous
// while the judges vote, a strip of who has cast, the score after the vote, special votes on a
// neutral slide, and nothing before voting, after a restart or while blacked out.
#include <gtest/gtest.h>

#include "competition/AudienceShow.h"
#include "tests/competition/CompetitionFixture.h"

namespace jurex::test {
namespace {

class AudienceShowTest : public CompetitionFixture {
 protected:
  AudienceShow show{core, competition};
  int changes = 0;

  AudienceShowTest() {
    core.Events().Join(show);
    show.OnChange([this] { ++changes; });
  }

  // "entry E2 open done=1 score= judges= title=0" and the like.
  std::string Seen() const {
    const AudienceSlide& s = show.Slide();
    std::string text;
    switch (s.kind) {
      case AudienceSlide::Kind::kDark: text = "dark"; break;
      case AudienceSlide::Kind::kEntry:
        text = "entry " + (s.entry == kNoEntry ? std::string("-") : competition.List().entries[s.entry].id);
        break;
      case AudienceSlide::Kind::kSpecial: text = "special " + std::to_string(s.special); break;
    }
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
  Keys(1, {KC_ENTER});
  Type(3, "9");
  EXPECT_EQ(Seen(), "entry E1 score=6.0 judges=1;8;9;") << "the score over the entry voted, not the next";
  Space();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  core.RevokeLastVote();
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0");
  Vote("7", "7", "7");
  Space();
  core.OnInOut();
  EXPECT_EQ(Seen(), "special 1 open in=7 done=0");
  InOut("IOI");
  EXPECT_EQ(Seen(), "special 1 score=IN judges=");
  Space();
  EXPECT_EQ(Seen(), "special 2 open in=7 done=0");
  core.OnNumeric();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  competition.Pick(2);
  EXPECT_EQ(Seen(), "entry E3 open in=7 done=0");
  Vote("5", "6", "7");
  Space();
  EXPECT_EQ(Seen(), "entry - open in=7 done=0") << "nothing follows the last entry; E2 only when picked";
  competition.Pick(1);
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0");
  core.ClearRun();
  EXPECT_EQ(Seen(), "dark");
}

TEST_F(AudienceShowTest, TitlesHiddenScoresAndBlackout) {
  JudgingSettings settings = Settings(3);
  settings.hideJudgesScores = 1;
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  StartVoting(settings);
  show.SetTitlesAfterVote(true);
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0") << "anonymous while the judges vote";
  Vote("7", "8", "9");
  EXPECT_EQ(Seen(), "entry E1 score=8.0 judges= title") << "the judges' scores stay hidden";
  show.SetTitlesWhileVoting(true);
  Space();
  EXPECT_EQ(Seen(), "entry E2 open in=7 done=0 title");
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

TEST_F(AudienceShowTest, EntriesOpenedDuringAVoteShowAtOnce) {
  StartVoting(Settings(3));
  EXPECT_EQ(Seen(), "entry - open in=7 done=0");
  ASSERT_TRUE(competition.Open(TestEntries(2), ListedOrder(2)));
  EXPECT_EQ(Seen(), "entry E1 open in=7 done=0");
}

}  // namespace
}  // namespace jurex::test
