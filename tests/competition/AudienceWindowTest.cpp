// The audience window's pixels at each step of a run driven through the core: the entry's picture
// in the middle, upright, a placeholder for a missing one, the strip of judges, the score in the
// corner after the vote, titles when the operator shows them, the special vote's slide, and black.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "competition/AudienceShow.h"
#include "competition/PictureCache.h"
#include "competition/Standings.h"
#include "tests/competition/CompetitionFixture.h"
#include "tests/competition/TestPictures.h"
#include "tests/support/QtTestApp.h"
#include "ui/audience/AudienceWindow.h"

namespace jurex::test {
namespace {

// Solid fills for the files of E1 and E2, so the centre pixel tells which picture is up.
const QColor kColours[] = {QColor(220, 40, 40), QColor(40, 200, 60)};
// Colours the window is expected to draw; the tests match them within a tolerance.
const QColor kDoneGreen(0x5C, 0xFF, 0x5C);
const QColor kSpecialSlide(28, 30, 36);
const QColor kAwardGold(0xFF, 0xD7, 0x5C);

class AudienceWindowTest : public CompetitionFixture {
 protected:
  // E3's file is a sideways picture tagged with EXIF orientation 6, and E4's path is never
  // written, so its file is missing. The cache gets every path in list order, and each change of
  // the show repaints the window.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    EntryList list = TestEntries(4);
    for (int i = 0; i < 2; ++i) {
      list.entries[i].path = dir.filePath(QString("e%1.jpg").arg(i)).toStdString();
      ASSERT_TRUE(WriteSolidPicture(QString::fromStdString(list.entries[i].path), kColours[i], QSize(300, 200)));
    }
    list.entries[2].path = dir.filePath("side.jpg").toStdString();
    ASSERT_TRUE(WriteBytes(QString::fromStdString(list.entries[2].path),
                           JpegWithOrientation(SidewaysPicture(Qt::yellow, Qt::blue, QSize(300, 200)), 6)));
    list.entries[3].path = dir.filePath("missing.jpg").toStdString();
    ASSERT_TRUE(competition.Open(list, ListedOrder(4)));
    std::vector<QString> paths;
    for (const Entry& e : competition.List().entries) paths.push_back(QString::fromStdString(e.path));
    pictures.SetFiles(paths);
    window.ListChanged();
    core.Events().Join(show);
    show.OnChange([this] {
      window.SlideChanged();
      // The cache keeps the cursor's picture and the slide's picture; they differ while a decided
      // vote's picture stays up after the cursor has moved on.
      std::vector<EntryIndex> keep{competition.Cursor()};
      if (show.Slide().Picture() != kNoEntry) keep.push_back(show.Slide().Picture());
      pictures.Keep(keep);
    });
    window.resize(480, 270);
    window.show();
  }

  // Waits for both the full-size and the thumbnail decoders and runs pending events, so the grab
  // includes pictures decoded in the background and the latest repaint.
  QImage Shot() {
    pictures.WaitForDecoding();
    window.Thumbnails().WaitForDecoding();
    QCoreApplication::processEvents();
    return window.grab().toImage();
  }
  // Whether some pixel of the region is near the colour.
  static bool Holds(const QImage& image, const QRect& region, QColor colour, int tolerance = 12) {
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        if (Near(image.pixelColor(x, y), colour, tolerance)) return true;
    return false;
  }
  QColor Centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }
  // Regions of the 480 x 270 window: the judges' strip at the bottom middle, the score at the
  // lower right, the title at the lower left.
  QRect Strip() const { return QRect(180, 220, 120, 50); }
  QRect ScoreCorner() const { return QRect(330, 170, 150, 100); }
  QRect TitleCorner() const { return QRect(0, 200, 150, 70); }

  // Members are built in declaration order, so the QApplication exists before the window widget is
  // constructed.
  QApplication& app = testing::QtTestApp();  // before the window
  QTemporaryDir dir;
  AudienceShow show{core, competition};
  PictureCache pictures;
  AudienceWindow window{show, competition, pictures};
};

TEST_F(AudienceWindowTest, ShowsEachStepOfTheRun) {
  QImage shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), Qt::black)) << "black before voting";
  EXPECT_EQ(window.windowTitle().toStdString(), "Vantor Judging System - Audience");

  StartVoting(Settings(3));
  shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), kColours[0]));
  // 300 x 200 scaled by min(480/300, 270/200) = 1.35 gives 405 x 270, leaving black bars 37.5 px
  // wide at each side; x = 5 falls in the left bar.
  EXPECT_TRUE(Near(shot.pixelColor(5, 135), Qt::black)) << "letterboxed on black";
  EXPECT_FALSE(Holds(shot, Strip(), kDoneGreen)) << "nobody has cast";
  EXPECT_FALSE(Holds(shot, ScoreCorner(), Qt::white, 30));
  Type(2, "8");
  EXPECT_TRUE(Holds(Shot(), Strip(), kDoneGreen)) << "judge 2 is done";

  Type(1, "7");
  Type(3, "9");
  shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), kColours[0])) << "the entry voted stays up with its score";
  EXPECT_TRUE(Holds(shot, ScoreCorner(), Qt::white, 30)) << "the score in the corner";
  // Once the vote is decided, the strip no longer shows judges as done.
  EXPECT_FALSE(Holds(shot, Strip(), kDoneGreen)) << "the strip goes with the vote";
  EXPECT_FALSE(Holds(shot, TitleCorner(), Qt::white, 30)) << "no title unless the operator shows it";
  show.SetTitlesAfterVote(true);
  EXPECT_TRUE(Holds(Shot(), TitleCorner(), Qt::white, 30));

  Space();
  EXPECT_TRUE(Near(Centre(Shot()), kColours[1]));
  core.RevokeLastVote();
  // The revoke brings back the first entry's colour, the entry whose vote was removed.
  EXPECT_TRUE(Near(Centre(Shot()), kColours[0])) << "a revoke goes back to the entry it revokes";
}

TEST_F(AudienceWindowTest, APictureTurnedByExifStandsUprightAndAMissingOneShowsItsPlaceholder) {
  StartVoting(Settings(3));
  competition.Pick(2);
  QImage shot = Shot();
  // Upright it is 200 x 300: fitted into 480 x 270 it is 180 wide, centred.
  EXPECT_TRUE(Near(shot.pixelColor(240, 40), Qt::yellow)) << shot.pixelColor(240, 40).name().toStdString();
  EXPECT_TRUE(Near(shot.pixelColor(240, 230), Qt::blue));
  EXPECT_TRUE(Near(shot.pixelColor(140, 135), Qt::black)) << "left of the upright picture";

  competition.Pick(3);
  shot = Shot();
  // E4's file was never written, so its slide is the grey placeholder with its entry id drawn in
  // the middle.
  EXPECT_TRUE(Near(shot.pixelColor(90, 135), QColor(45, 45, 45), 6)) << "the placeholder's grey";
  EXPECT_TRUE(Holds(shot, QRect(170, 100, 140, 60), Qt::white, 30)) << "its entry id";
}

TEST_F(AudienceWindowTest, SpecialVotesHaveTheirOwnSlideAndTheBlackoutCoversAll) {
  StartVoting(Settings(3));
  core.OnInOut();
  QImage shot = Shot();
  EXPECT_TRUE(Near(shot.pixelColor(20, 20), kSpecialSlide, 3));
  EXPECT_TRUE(Holds(shot, QRect(100, 45, 280, 60), QColor(220, 220, 220), 30)) << "Special Vote 1";
  InOut("IIO");
  // The decided IN is drawn in the same green as a judge who is done.
  EXPECT_TRUE(Holds(Shot(), QRect(100, 120, 280, 100), kDoneGreen)) << "IN";

  show.SetBlackout(true);
  shot = Shot();
  for (const QPoint at : {QPoint(20, 20), QPoint(240, 135), QPoint(400, 240)})
    EXPECT_TRUE(Near(shot.pixelColor(at), Qt::black, 0));
  show.SetBlackout(false);
  EXPECT_TRUE(Near(Shot().pixelColor(20, 20), kSpecialSlide, 3));
}

TEST_F(AudienceWindowTest, TheReviewItsGridTheRevealAndARoundsMark) {
  StartVoting(Settings(3));
  Vote("7", "7", "7");
  Space();
  Vote("9", "9", "9");
  // The review is started directly here rather than through the operator's keys.
  ASSERT_TRUE(show.StartReview());
  QImage shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), kColours[0])) << "the first entry, alone";
  EXPECT_TRUE(Holds(shot, ScoreCorner(), Qt::white, 30)) << "its score and rank";
  EXPECT_TRUE(Holds(shot, QRect(10, 5, 200, 20), QColor(230, 230, 230), 30)) << "the review's line at the top";
  show.Step(1);
  EXPECT_TRUE(Near(Centre(Shot()), kColours[1]));

  // The grid: four by three cells under the top line, each thumbnail above its text.
  show.SetGrid(true);
  shot = Shot();
  // Cells are 480 / 4 = 120 wide, so x 61 and 180 fall in the first two thumbnails and x 300 in
  // the third cell, which stays empty.
  EXPECT_TRUE(Near(shot.pixelColor(61, 58), kColours[0], 16)) << shot.pixelColor(61, 58).name().toStdString();
  EXPECT_TRUE(Near(shot.pixelColor(180, 58), kColours[1], 16)) << shot.pixelColor(180, 58).name().toStdString();
  EXPECT_TRUE(Near(shot.pixelColor(300, 58), Qt::black)) << "two entries have a score";
  EXPECT_TRUE(Holds(shot, QRect(5, 88, 110, 14), Qt::white, 30)) << "rank and score under the thumbnail";

  // The reveal: the category's title, then the second award, then the first.
  competition.SetChoices(AwardsByRank(ComputeStandings(competition), competition.Choices()));
  ASSERT_TRUE(show.StartReveal());
  shot = Shot();
  // The reveal opens on the category's title slide, drawn on the same background as a special
  // vote.
  EXPECT_TRUE(Near(shot.pixelColor(20, 20), kSpecialSlide, 3));
  EXPECT_TRUE(Holds(shot, QRect(150, 65, 180, 50), kAwardGold, 20)) << "Awards";
  show.Step(1);
  shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), kColours[0])) << "2nd: the lower award first";
  EXPECT_TRUE(Holds(shot, QRect(180, 5, 120, 40), kAwardGold, 20)) << "the award over the picture";
  EXPECT_TRUE(Holds(shot, TitleCorner(), Qt::white, 30)) << "with title and author";
  show.Step(1);
  EXPECT_TRUE(Near(Centre(Shot()), kColours[1]));

  // A tie-break round's votes carry its mark in the upper left corner.
  show.BackToVoting();
  ASSERT_EQ(competition.StartRound("", 1, {0, 1}), 1u);
  Space();
  shot = Shot();
  EXPECT_TRUE(Near(Centre(shot), kColours[0]));
  EXPECT_TRUE(Holds(shot, QRect(5, 5, 150, 30), kAwardGold, 20)) << "Tie-break round 1";
}

}  // namespace
}  // namespace jurex::test
