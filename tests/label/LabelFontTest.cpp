// The font description: the operations that edit single fields, and its mapping to a real font.
#include <functional>

#include <QFontMetrics>

#include "tests/label/LabelFixture.h"

namespace jurex::label_test {
namespace {

// A description with every field set, so that a stray change to any of them shows.
LogFont EveryFieldSet() {
  LogFont font;
  font.lfHeight = -21;
  font.lfWidth = 9;
  // Escapement and orientation are in tenths of a degree, the unit in which SetRotation(-30,
  // false) below yields -300.
  font.lfEscapement = 450;
  font.lfOrientation = 450;
  // Weight 300 is the value that StyleFieldsMapToTheFont expects as QFont::Light and reads back
  // unchanged.
  font.lfWeight = 300;
  font.lfItalic = 1;
  font.lfUnderline = 1;
  font.lfStrikeOut = 1;
  font.lfCharSet = 2;
  font.lfOutPrecision = 3;
  font.lfClipPrecision = 4;
  font.lfQuality = 5;
  font.lfPitchAndFamily = 6;
  font.SetFaceName("Verdana");
  return font;
}

// Each expectation is minus the rounded value of points * dpi / 72. For example, 12 * 96 / 72 = 16
// gives -16, and 10 * 120 / 72 = 16.67 gives -17.
TEST(LogFontMappingTest, PointsBecomeNegativeCharacterHeight) {
  EXPECT_EQ(HeightFromPoints(12, 96.0), -16);
  EXPECT_EQ(HeightFromPoints(8, 96.0), -11);   // 10.67 rounds to 11
  EXPECT_EQ(HeightFromPoints(10, 120.0), -17);  // 16.67
  EXPECT_EQ(HeightFromPoints(9, 96.0), -12);
  EXPECT_EQ(HeightFromPoints(3, 84.0), -4);  // 3.5 rounds away from zero
}

// Each case resets the full description, applies one operation and compares the whole result with
// EveryFieldSet changed only as the case expects, so touching any other field fails under the
// case's name.
TEST_F(LabelTest, FieldOperationsChangeOnlyTheirFields) {
  struct Case {
    const char* name;
    std::function<void(CLabel&)> operation;
    std::function<void(LogFont&)> expectedChange;
  };
  LogFont extent;
  extent.lfHeight = 40;
  extent.lfWidth = 12;
  extent.lfWeight = 900;  // ignored: only height and width are taken
  extent.SetFaceName("Ignored");
  // The resolution is read from the screen so that the SetPointSize case agrees with whatever
  // resolution the platform reports.
  const double dpi = ScreenDpiY();
  // SetPointSize also clears lfWidth, SetFaceName also sets lfCharSet, and SetRotation writes the
  // same value to escapement and orientation.
  const Case cases[] = {
      {"SetBold(true)", [](CLabel& l) { l.SetBold(true); }, [](LogFont& f) { f.lfWeight = 700; }},
      {"SetBold(false)", [](CLabel& l) { l.SetBold(false); }, [](LogFont& f) { f.lfWeight = 400; }},
      {"SetPointSize", [](CLabel& l) { l.SetPointSize(12); },
       [dpi](LogFont& f) { f.lfHeight = HeightFromPoints(12, dpi); f.lfWidth = 0; }},
      {"SetFontExtent", [extent](CLabel& l) { l.SetFontExtent(extent); },
       [](LogFont& f) { f.lfHeight = 40; f.lfWidth = 12; }},
      {"SetFaceName", [](CLabel& l) { l.SetFaceName("Arial", 0); },
       [](LogFont& f) { f.SetFaceName("Arial"); f.lfCharSet = 0; }},
      {"SetUnderline(false)", [](CLabel& l) { l.SetUnderline(false); }, [](LogFont& f) { f.lfUnderline = 0; }},
      {"SetItalic(false)", [](CLabel& l) { l.SetItalic(false); }, [](LogFont& f) { f.lfItalic = 0; }},
      {"SetRotation", [](CLabel& l) { l.SetRotation(-30, false); },
       [](LogFont& f) { f.lfEscapement = -300; f.lfOrientation = -300; }},
  };
  CLabel& label = MakeLabel(kSsLeft, "x", QRect(0, 0, 50, 20));
  for (const Case& c : cases) {
    label.SetLogFont(EveryFieldSet());
    c.operation(label);
    LogFont expected = EveryFieldSet();
    c.expectedChange(expected);
    EXPECT_TRUE(label.GetLogFont() == expected) << c.name;
  }
  // HeightFromPoints depends only on its arguments, so the label operations above leave it
  // unchanged.
  EXPECT_EQ(HeightFromPoints(12, 96.0), -16);
}

// Comparing lfWeight with QFont::Weight directly works because Qt 6 weights use the same 100–900
// scale: Light 300, Bold 700, Black 900.
TEST_F(LabelTest, BoldOffGivesNormalWeightWhateverTheTemplateFont) {
  for (const QFont::Weight weight : {QFont::Light, QFont::Bold, QFont::Black}) {
    QWidget* control = MakeStatic(1002, kSsLeft, "x", QRect(0, 0, 50, 20));
    QFont font("DejaVu Sans");
    font.setWeight(weight);
    control->setFont(font);
    CLabel label;
    label.Attach(control);
    EXPECT_EQ(label.GetLogFont().lfWeight, weight);
    label.SetBold(false);
    EXPECT_EQ(label.GetLogFont().lfWeight, kFwNormal);
    EXPECT_EQ(label.GetFont().weight(), QFont::Normal);
  }
}

// The first 31 of the 40 characters are kept and the rest are dropped.
TEST_F(LabelTest, LongFaceNameIsCutTo31Characters) {
  CLabel& label = MakeLabel(kSsLeft, "x", QRect(0, 0, 50, 20));
  label.SetFaceName(std::string(40, 'F'), 0);
  EXPECT_EQ(label.GetLogFont().FaceName(), std::string(31, 'F'));
}

// A negative height maps to a pixel size of its magnitude: -16 becomes 16 pixels.
TEST(LogFontMappingTest, NegativeHeightIsTheEmInPixels) {
  testing::QtTestApp();
  LogFont logFont;
  logFont.lfHeight = -16;
  logFont.SetFaceName("DejaVu Sans");
  const QFont font = FontFromLogFont(logFont);
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_EQ(font.weight(), QFont::Normal);  // kFwDontCare draws normal
}

// Ascent plus descent may fall short of the requested cell by up to 2 pixels but never exceed it.
// For cell 37, anything from 35 to 37 passes.
TEST(LogFontMappingTest, PositiveHeightIsTheCellHeight) {
  testing::QtTestApp();
  for (const int cell : {13, 20, 37, 80, 150}) {
    LogFont logFont;
    logFont.lfHeight = cell;
    logFont.SetFaceName("Verdana");
    const QFontMetrics metrics(FontFromLogFont(logFont));
    const int height = metrics.ascent() + metrics.descent();
    EXPECT_LE(height, cell) << cell;
    EXPECT_GE(height, cell - 2) << cell;
  }
}

// A nonzero lfWidth stretches the font until its average character width is within 1 pixel of the
// request.
TEST(LogFontMappingTest, WidthIsTheAverageCharacterWidth) {
  testing::QtTestApp();
  for (const int width : {5, 10, 24, 40}) {
    LogFont logFont;
    logFont.lfHeight = 60;
    logFont.lfWidth = width;
    logFont.SetFaceName("Verdana");
    const QFont font = FontFromLogFont(logFont);
    EXPECT_NEAR(QFontMetrics(font).averageCharWidth(), width, 1) << width;
    // Stretching keeps the height.
    LogFont unstretched = logFont;
    unstretched.lfWidth = 0;
    EXPECT_EQ(font.pixelSize(), FontFromLogFont(unstretched).pixelSize());
  }
}

TEST(LogFontMappingTest, StyleFieldsMapToTheFont) {
  testing::QtTestApp();
  LogFont logFont = EveryFieldSet();
  // The quality is replaced so that the NoAntialias style strategy can be checked and then read
  // back.
  logFont.lfQuality = kNonAntialiasedQuality;
  const QFont font = FontFromLogFont(logFont);
  EXPECT_EQ(font.weight(), QFont::Light);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_TRUE(font.strikeOut());
  EXPECT_EQ(font.families().value(0), "Verdana");
  EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);

  // And back: the fields a real font carries survive the round trip.
  const LogFont back = LogFontFromFont(font, 96.0);
  EXPECT_EQ(back.lfHeight, logFont.lfHeight);
  EXPECT_EQ(back.lfWeight, 300);
  EXPECT_EQ(back.lfItalic, 1);
  EXPECT_EQ(back.lfUnderline, 1);
  EXPECT_EQ(back.lfStrikeOut, 1);
  EXPECT_EQ(back.lfQuality, kNonAntialiasedQuality);
  EXPECT_EQ(back.FaceName(), "Verdana");
}

// SetFontExtent takes only the height and width of CrispFont(-40), doubling the em from 20 to 40
// pixels, so the ink must grow by more than half in each direction.
TEST_F(LabelTest, FontChangesShowInThePaintedText) {
  CLabel& label = MakeLabel(kSsLeft, "HHHH", QRect(0, 0, 300, 100));
  const QRect small = BoundsOf(label.RenderToImage(), kWhite);
  label.SetFontExtent(CrispFont(-40));
  const QRect large = BoundsOf(label.RenderToImage(), kWhite);
  EXPECT_GT(large.height(), small.height() * 3 / 2);
  EXPECT_GT(large.width(), small.width() * 3 / 2);
  label.SetBold(true);
  EXPECT_GT(CountColour(label.RenderToImage(), kWhite), 0);
  EXPECT_GT(BoundsOf(label.RenderToImage(), kWhite).width(), large.width());
}

}  // namespace
}  // namespace jurex::label_test
