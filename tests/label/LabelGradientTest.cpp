// The gradient fill: band layout and 8.8 fixed-point colours, read back from rendered labels.
#include <vector>

#include "tests/label/LabelFixture.h"
#include "ui/label/GradientFill.h"

namespace jurex::label_test {
namespace {

struct ColourRun {
  int width;
  QRgb colour;
};

// Runs of equal colour along one row of the image.
std::vector<ColourRun> RowRuns(const QImage& image, int y) {
  std::vector<ColourRun> runs;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb pixel = image.pixel(x, y);
    if (!runs.empty() && runs.back().colour == pixel) {
      ++runs.back().width;
    } else {
      runs.push_back({1, pixel});
    }
  }
  return runs;
}

class GradientTest : public LabelTest {
 protected:
  QImage RenderGradient(int width, ColorRef from, ColorRef to) {
    CLabel& label = MakeLabel(kSsLeft, "", QRect(0, 0, width, 30));
    label.SetFill(from, to, true);
    const QImage image = label.RenderToImage();
    EXPECT_EQ(image.width(), width);
    return image;
  }
};

TEST_F(GradientTest, NarrowLabelGetsOneBandPerPixel) {
  const QImage image = RenderGradient(50, kBlack, Rgb(255, 0, 0));
  const std::vector<ColourRun> runs = RowRuns(image, 0);
  ASSERT_EQ(runs.size(), 50u);
  for (const ColourRun& run : runs) EXPECT_EQ(run.width, 1);
  // Every row is the same.
  for (int y = 1; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), image.pixel(x, 0));
}

TEST_F(GradientTest, WideLabelGetsHundredBandsTheLastAbsorbingTheRemainder) {
  const QImage image = RenderGradient(250, kBlack, Rgb(255, 0, 0));
  const std::vector<ColourRun> runs = RowRuns(image, 15);
  ASSERT_EQ(runs.size(), 100u);
  for (std::size_t i = 0; i < 99; ++i) EXPECT_EQ(runs[i].width, 2) << "band " << i;
  EXPECT_EQ(runs[99].width, 52);
}

TEST_F(GradientTest, BlackToRedStepsBy652InFixedPointAndStopsOneStepShort) {
  const QImage image = RenderGradient(100, kBlack, Rgb(255, 0, 0));
  // Band i has red (i * 652) / 256.
  const struct {
    int x;
    int red;
  } samples[] = {{0, 0}, {1, 2}, {2, 5}, {50, 127}, {98, 249}, {99, 252}};
  for (const auto& sample : samples) {
    const QColor pixel = image.pixelColor(sample.x, 10);
    EXPECT_EQ(pixel.red(), sample.red) << "x " << sample.x;
    EXPECT_EQ(pixel.green(), 0);
    EXPECT_EQ(pixel.blue(), 0);
  }
}

TEST_F(GradientTest, ChannelsRunIndependentlyInBothDirections) {
  // Red falls while blue rises; the last band is one step short of the target on each.
  const std::vector<GradientBand> bands = GradientBands(0, 100, Rgb(255, 0, 0), Rgb(0, 0, 255));
  ASSERT_EQ(bands.size(), 100u);
  EXPECT_EQ(bands.front().colour, Rgb(255, 0, 0));
  EXPECT_EQ(bands[1].colour, Rgb(252, 0, 2));  // 65280 - 652 = 64628 -> 252
  EXPECT_EQ(bands.back().colour, Rgb(2, 0, 252));
}

TEST_F(GradientTest, BandLayoutAtTheEdges) {
  struct Case {
    int left, right;
    std::size_t bands;
    int firstWidth, lastWidth;
  };
  const Case cases[] = {
      {0, 1, 1, 1, 1},       // one pixel: one band of the "from" colour
      {10, 13, 3, 1, 1},     // offset rectangle keeps its left edge
      {0, 199, 100, 1, 100}, // band width 1, the last takes the other 100 columns
      {0, 300, 100, 3, 3},
  };
  for (const Case& c : cases) {
    const std::vector<GradientBand> bands = GradientBands(c.left, c.right, kBlack, kWhite);
    ASSERT_EQ(bands.size(), c.bands) << c.left << ".." << c.right;
    EXPECT_EQ(bands.front().left, c.left);
    EXPECT_EQ(bands.front().right - bands.front().left, c.firstWidth);
    EXPECT_EQ(bands.back().right, c.right);
    EXPECT_EQ(bands.back().right - bands.back().left, c.lastWidth);
    for (std::size_t i = 1; i < bands.size(); ++i) EXPECT_EQ(bands[i].left, bands[i - 1].right);
  }
  EXPECT_EQ(GradientBands(0, 1, Rgb(9, 8, 7), kWhite).front().colour, Rgb(9, 8, 7));
  EXPECT_TRUE(GradientBands(5, 5, kBlack, kWhite).empty());
  EXPECT_TRUE(GradientBands(5, 2, kBlack, kWhite).empty());
}

}  // namespace
}  // namespace jurex::label_test
