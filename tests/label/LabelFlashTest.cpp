// Flashing: the 500 ms timer, the phase rules of starting, stopping and restarting; the timed fill.
#include <QElapsedTimer>
#include <QTimer>

#include "tests/label/LabelFixture.h"

namespace jurex::label_test {
namespace {

TEST_F(LabelTest, FlashStartsInTheOffPhaseAndTheTimerTogglesIt) {
  CLabel& label = MakeLabel(kSsCenter, "x", QRect(0, 0, 50, 20));
  EXPECT_FALSE(label.FlashTimerActive());
  label.FlashText(true);
  EXPECT_EQ(label.FlashMode(), 1);
  EXPECT_EQ(label.FlashPhase(), 0);
  EXPECT_TRUE(label.FlashTimerActive());

  // The real timer: the first tick arrives after about half a second and shows the text.
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return label.FlashPhase() == 1; }, 3000));
  EXPECT_GE(elapsed.elapsed(), 400);
  EXPECT_TRUE(QTest::qWaitFor([&] { return label.FlashPhase() == 0; }, 3000));
  label.FlashText(false);
}

TEST_F(LabelTest, StoppingLeavesThePhaseAndRestartingResetsIt) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HELLO", QRect(0, 0, 120, 40));
  label.FlashText(true);
  label.FlashTick();
  label.FlashTick();
  ASSERT_EQ(label.FlashPhase(), 0);
  label.FlashText(false);
  EXPECT_EQ(label.FlashMode(), 0);
  EXPECT_EQ(label.FlashPhase(), 0);
  EXPECT_FALSE(label.FlashTimerActive());
  // From the next paint on the text shows normally.
  EXPECT_GT(CountColour(label.RenderToImage(), kWhite), 0);

  label.FlashText(true);
  label.FlashTick();
  ASSERT_EQ(label.FlashPhase(), 1);
  label.FlashText(true);  // starting again restarts in the off phase
  EXPECT_EQ(label.FlashPhase(), 0);
  EXPECT_TRUE(label.FlashTimerActive());
  label.FlashFill(true);  // switching the kind restarts as well
  EXPECT_EQ(label.FlashMode(), 2);
  EXPECT_EQ(label.FlashPhase(), 0);
  label.FlashFill(false);
  EXPECT_FALSE(label.FlashTimerActive());
}

TEST_F(LabelTest, TickWhileStoppedStillTogglesAndRepaints) {
  // A tick that was already queued when flashing stopped toggles the phase; the text shows
  // normally all the same, since only flash mode 1 hides it.
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HELLO", QRect(0, 0, 120, 40));
  label.FlashText(true);
  label.FlashText(false);
  label.FlashTick();
  EXPECT_EQ(label.FlashPhase(), 1);
  EXPECT_GT(CountColour(label.RenderToImage(), kWhite), 0);
}

TEST_F(LabelTest, TimedFillShowsAtOnceAndEndsOnItsTimerWhileTheLoopRuns) {
  CLabel& label = MakeLabel(kSsCenter, "", QRect(0, 0, 40, 20));
  label.SetFill(kPanelGreen);
  QElapsedTimer elapsed;
  elapsed.start();
  label.SetFillFor(kPanelRed, 50, kPanelGrey);
  EXPECT_EQ(label.Fill(), kPanelRed);
  EXPECT_EQ(CountColour(label.RenderToImage(), kPanelRed), 40 * 20);
  EXPECT_TRUE(label.TimedFillActive());

  // Other events are handled meanwhile: the call returned at once and a zero timer still fires.
  bool handled = false;
  QTimer::singleShot(0, [&] { handled = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 1000));
  EXPECT_EQ(label.Fill(), kPanelRed);

  EXPECT_TRUE(QTest::qWaitFor([&] { return !label.TimedFillActive(); }, 3000));
  EXPECT_GE(elapsed.elapsed(), 45);
  EXPECT_EQ(label.Fill(), kPanelGrey);
  EXPECT_EQ(CountColour(label.RenderToImage(), kPanelGrey), 40 * 20);
}

TEST_F(LabelTest, ALaterFillStaysAndASecondTimedFillStartsTheTimeAgain) {
  CLabel& label = MakeLabel(kSsCenter, "", QRect(0, 0, 40, 20));
  label.SetFillFor(kPanelRed, 50, kPanelGrey);
  label.SetFill(kPanelGreen);  // e.g. a valid key typed during the flash
  EXPECT_FALSE(label.TimedFillActive());
  QTest::qWait(120);
  EXPECT_EQ(label.Fill(), kPanelGreen);

  label.SetFillFor(kPanelRed, 50, kPanelGreen);
  QTest::qWait(30);
  QElapsedTimer sinceSecond;
  sinceSecond.start();
  label.SetFillFor(kPanelRed, 50, kPanelGrey);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !label.TimedFillActive(); }, 3000));
  EXPECT_GE(sinceSecond.elapsed(), 45);
  EXPECT_EQ(label.Fill(), kPanelGrey);
}

}  // namespace
}  // namespace jurex::label_test
