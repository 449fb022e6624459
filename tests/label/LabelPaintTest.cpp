// Painting: background, flash colours, highlight copy, text layout by style, rotation and
// transparency, read back from rendered images.
#include <QPalette>

#include "tests/label/LabelFixture.h"
#include "ui/label/TextFormat.h"

namespace jurex::label_test {
namespace {

// The highlight colour used below. It is counted apart from the white text, so it must differ from
// it.
constexpr ColorRef kGrey = kHighlightGrey;

TEST_F(LabelTest, SolidFillCoversTheClientAreaAndDefaultsToTheButtonColour) {
  // The fixture's label fills with kPanelRed. A one-blank caption leaves the whole 40 by 20 client
  // area in the fill, so all 800 pixels must be red.
  CLabel& label = MakeLabel(kSsLeft, "", QRect(0, 0, 40, 20));
  label.SetCaption(" ");
  EXPECT_EQ(CountColour(label.RenderToImage(), kPanelRed), 40 * 20);

  // Attached by hand without SetFill, this label has no fill of its own, so it must paint the
  // palette's button colour. Rgb turns that QColor into the ColorRef form that CountColour
  // compares.
  CLabel fresh;
  fresh.Attach(MakeStatic(1002, kSsLeft, " ", QRect(0, 50, 40, 20)));
  const QColor button = QApplication::palette().color(QPalette::Button);
  const ColorRef buttonColour = Rgb(button.red(), button.green(), button.blue());
  EXPECT_EQ(CountColour(fresh.RenderToImage(), buttonColour), 40 * 20);
}

TEST_F(LabelTest, PaletteChangeRefreshesTheDefaultsButNotAColourSet) {
  // There are three labels: plain sets only a text colour, untouched sets no colour, and filled is
  // the fixture's red label. Each shows one way a palette change can reach a label.
  CLabel plain;
  plain.Attach(MakeStatic(1002, kSsLeft, "H", QRect(0, 0, 40, 20)));
  plain.SetLogFont(CrispFont()).SetTextColour(kWhite);
  CLabel untouched;
  untouched.Attach(MakeStatic(1003, kSsLeft, "H", QRect(0, 60, 40, 20)));
  untouched.SetLogFont(CrispFont());
  CLabel& filled = MakeLabel(kSsLeft, " ", QRect(0, 30, 40, 20));

  // The dialog's palette changes, as the desktop's theme does.
  QPalette changed = m_dialog->palette();
  changed.setColor(QPalette::Button, QColor(1, 2, 3));
  changed.setColor(QPalette::WindowText, QColor(4, 5, 6));
  // The palette changes only after all three labels are attached. The new colours can only show if
  // the labels pick them up after attaching.
  m_dialog->setPalette(changed);

  const QImage plainImage = plain.RenderToImage();
  // The test asks for more than half of the 800 pixels, not all of them, because the glyph covers
  // part of the area.
  EXPECT_GT(CountColour(plainImage, Rgb(1, 2, 3)), 40 * 20 / 2);
  EXPECT_GT(CountColour(plainImage, kWhite), 0);  // the text colour set stays
  // A fill set on the label outlasts the palette change, so all 800 pixels stay red.
  EXPECT_EQ(CountColour(filled.RenderToImage(), kPanelRed), 40 * 20);
  // A label without colours of its own takes both from the palette.
  const QImage untouchedImage = untouched.RenderToImage();
  EXPECT_GT(CountColour(untouchedImage, Rgb(1, 2, 3)), 40 * 20 / 2);
  EXPECT_GT(CountColour(untouchedImage, Rgb(4, 5, 6)), 0);
}

TEST_F(LabelTest, TextFlashHidesTheTextInTheFillColourButNotTheHighlight) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HELLO", QRect(0, 0, 120, 40));
  // SetHighlight(true, false) puts the copy one pixel up and to the left, as the offset test below
  // shows. FlashText starts at phase 0, the phase that hides the text.
  label.SetHighlight(true, false).SetHighlightColour(kGrey).FlashText(true);
  ASSERT_EQ(label.FlashPhase(), 0);

  const QImage off = label.RenderToImage();
  // At phase 0 the text is drawn in the fill colour, so no white is left. The grey highlight copy
  // is still drawn.
  EXPECT_EQ(CountColour(off, kWhite), 0);
  EXPECT_GT(CountColour(off, kGrey), 0);

  // Each tick toggles the phase between 0 and 1, as the phase checks on both sides show.
  label.FlashTick();
  EXPECT_EQ(label.FlashPhase(), 1);
  const QImage on = label.RenderToImage();
  EXPECT_GT(CountColour(on, kWhite), 0);
  EXPECT_GT(CountColour(on, kGrey), 0);

  label.FlashTick();
  EXPECT_EQ(label.FlashPhase(), 0);
  // Back at phase 0, the image equals the first one pixel for pixel, so a full flash cycle leaves
  // nothing behind.
  EXPECT_EQ(label.RenderToImage(), off);
}

TEST_F(LabelTest, TextFlashWithoutFillBrushTurnsTheTextBlack) {
  struct Case {
    const char* name;
    bool gradient;
  };
  // Neither case has a solid fill brush to hide the text with: one uses the default background,
  // the other a gradient. In both, the hidden text must be drawn black instead.
  for (const Case c : {Case{"default background", false}, Case{"gradient", true}}) {
    CLabel label;
    label.Attach(MakeStatic(1002, kSsCenter | kSsCenterImage, "HELLO", QRect(0, 0, 120, 40)));
    label.SetLogFont(CrispFont()).SetTextColour(kWhite);
    // SetFill with a third argument of true gives the gradient case. The other case sets no fill
    // at all.
    if (c.gradient) label.SetFill(kPanelRed, kPanelGreen, true);
    label.FlashText(true);
    const QImage image = label.RenderToImage();
    EXPECT_EQ(CountColour(image, kWhite), 0) << c.name;
    EXPECT_GT(CountColour(image, kBlack), 0) << c.name;
  }
}

TEST_F(LabelTest, FillFlashDoesNotChangeTheLook) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HELLO", QRect(0, 0, 120, 40));
  const QImage normal = label.RenderToImage();
  label.FlashFill(true);
  // FlashFill sets mode 2. The image must match the unflashed one both right after and after a
  // tick.
  EXPECT_EQ(label.FlashMode(), 2);
  EXPECT_EQ(label.RenderToImage(), normal);
  label.FlashTick();
  EXPECT_EQ(label.RenderToImage(), normal);
}

TEST_F(LabelTest, HighlightCopyIsOffsetOnePixelInEitherDirection) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HIGHLIGHT", QRect(0, 0, 160, 40));
  // BoundsOf gives the box of the white text pixels. The grey copy's box is then compared with
  // this box shifted.
  const QRect text = BoundsOf(label.RenderToImage(), kWhite);
  ASSERT_FALSE(text.isEmpty());

  label.SetHighlightColour(kGrey).SetHighlight(true, true);
  // A second argument of true shifts the copy by (+1, +1), and false by (-1, -1). For example, a
  // text box whose top-left is (60, 14) gives a grey box whose top-left is (61, 15).
  EXPECT_EQ(BoundsOf(label.RenderToImage(), kGrey), text.translated(1, 1));
  label.SetHighlight(true, false);
  EXPECT_EQ(BoundsOf(label.RenderToImage(), kGrey), text.translated(-1, -1));
  label.SetHighlight(false, false);
  // A first argument of false drops the copy, whatever the second one says.
  EXPECT_EQ(CountColour(label.RenderToImage(), kGrey), 0);
}

TEST_F(LabelTest, CentreImageDrawsOneLineCentredBothWays) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HH", QRect(0, 0, 200, 100));
  // InkBounds counts every pixel that is not the red fill. The vertical tolerance of 4 is wider
  // than the horizontal 2.
  const QRect ink = InkBounds(label.RenderToImage(), kPanelRed);
  EXPECT_NEAR(ink.center().x(), 100, 2);
  EXPECT_NEAR(ink.center().y(), 50, 4);
}

TEST_F(LabelTest, CentreImageWithCrLfDrawsCentredLinesFromTheTop) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HH\r\nHHHH", QRect(0, 0, 200, 100));
  const QImage image = label.RenderToImage();
  // Two bands of ink rows show the CR LF broke the line, rather than being drawn or ignored.
  EXPECT_EQ(InkRowBands(image, kPanelRed), 2);
  const QRect ink = InkBounds(image, kPanelRed);
  // Both lines sit near the top instead of in the middle of the 100-pixel height. The ink starts
  // above row 10 and ends above row 60.
  EXPECT_LT(ink.top(), 10);
  EXPECT_LT(ink.bottom(), 60);
  // Each line centred on its own: the short first line lies inside the long second one.
  const QRect firstLine = InkBounds(image.copy(0, 0, 200, ink.top() + 14), kPanelRed);
  EXPECT_NEAR(firstLine.center().x(), 100, 2);
  EXPECT_NEAR(ink.center().x(), 100, 2);
  // The two-letter line must start more than 10 pixels right of the four-letter block's left edge.
  // That means it is centred on its own, not aligned with the longer line.
  EXPECT_GT(firstLine.left(), ink.left() + 10);
}

TEST_F(LabelTest, CentreImageNeverWrapsAndClipsAtTheSides) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "A very long line of text that cannot fit",
                            QRect(0, 0, 120, 100));
  const QImage image = label.RenderToImage();
  // One band means no wrap. Ink reaches within 2 pixels of both sides of columns 0 to 119, so the
  // line is centred and cut off at both ends, rather than starting at the left edge.
  EXPECT_EQ(InkRowBands(image, kPanelRed), 1);
  const QRect ink = InkBounds(image, kPanelRed);
  EXPECT_LE(ink.left(), 2);
  EXPECT_GE(ink.right(), 117);
  // Although the line is clipped, it stays vertically centred within 5 pixels of y = 50.
  EXPECT_NEAR(ink.center().y(), 50, 5);
}

TEST_F(LabelTest, TextLayoutFollowsTheStaticStyle) {
  const QString longText = "alpha beta gamma delta epsilon";
  struct Case {
    const char* name;
    std::uint32_t style;
    QString text;
    int lines;          // bands of ink rows
    int expectedX;      // where the ink sits: -1 left edge, 0 centre, 1 right edge
  };
  // Every case draws into a 100 by 200 box. The long text needs five lines at that width, and
  // every style starts its text at the top.
  const Case cases[] = {
      {"centre wraps", kSsCenter, longText, 5, 0},
      {"right wraps", kSsRight, longText, 5, 1},
      {"left wraps", kSsLeft, longText, 5, -1},
      {"other types wrap on the left", kSsEtchedHorz, longText, 5, -1},
      {"left without wrap", kSsLeftNoWordWrap, longText, 1, -1},
      {"lines break at CR LF", kSsLeftNoWordWrap, "One\r\nTwo\r\nThree", 3, -1},
      {"short centred text", kSsCenter, "HH", 1, 0},
  };
  for (const Case& c : cases) {
    CLabel label;
    label.Attach(MakeStatic(1002, c.style, c.text, QRect(0, 0, 100, 200)));
    // White text on a red fill means InkBounds against kPanelRed finds only glyph pixels.
    label.SetLogFont(CrispFont()).SetTextColour(kWhite).SetFill(kPanelRed);
    const QImage image = label.RenderToImage();
    EXPECT_EQ(InkRowBands(image, kPanelRed), c.lines) << c.name;
    const QRect ink = InkBounds(image, kPanelRed);
    EXPECT_LT(ink.top(), 8) << c.name << ": text starts at the top";
    // The expected place is checked with these thresholds: -1 means within 3 pixels of the left
    // edge, 0 means within 3 of x = 50, and 1 means the ink reaches x = 96 or more of the last
    // column, 99.
    switch (c.expectedX) {
      case -1: EXPECT_LE(ink.left(), 3) << c.name; break;
      case 0: EXPECT_NEAR(ink.center().x(), 50, 3) << c.name; break;
      case 1: EXPECT_GE(ink.right(), 96) << c.name; break;
    }
  }
}

// Horizontal gap between the first and the second run of ink columns.
int GapAfterFirstGlyph(const QImage& image, ColorRef background) {
  // Only pixels exactly equal to the background count as blank, so anti-aliased glyph edges count
  // as ink.
  const QRgb back = QColor(RedValue(background), GreenValue(background), BlueValue(background)).rgb();
  auto columnHasInk = [&](int x) {
    for (int y = 0; y < image.height(); ++y)
      if (image.pixel(x, y) != back) return true;
    return false;
  };
  // The scan skips the leading blank columns, then the first glyph's columns, then measures the
  // blank run after it. With no ink the result is 0. With a single glyph the gap runs to the
  // image's right edge.
  int x = 0;
  while (x < image.width() && !columnHasInk(x)) ++x;
  while (x < image.width() && columnHasInk(x)) ++x;
  const int gapStart = x;
  while (x < image.width() && !columnHasInk(x)) ++x;
  return x - gapStart;
}

TEST_F(LabelTest, TabsExpandExceptUnderCentreImage) {
  CLabel& left = MakeLabel(kSsLeft, "I\tI", QRect(0, 0, 300, 40), 1002);
  CLabel& centred = MakeLabel(kSsCenter | kSsCenterImage, "I\tI", QRect(0, 50, 300, 40), 1003);
  const int expanded = GapAfterFirstGlyph(left.RenderToImage(), kPanelRed);
  const int blank = GapAfterFirstGlyph(centred.RenderToImage(), kPanelRed);
  // Tab stops every eight average character widths; an unexpanded tab is one blank.
  EXPECT_GT(expanded, 3 * blank);
  // The unexpanded tab must still leave a narrow gap, between 1 and 14 pixels wide: it is neither
  // dropped nor expanded.
  EXPECT_GT(blank, 0);
  EXPECT_LT(blank, 15);
}

// Among left styles, a tab adds 0x40 to the format (0x10 becomes 0x50, 0x00 becomes 0x40), and
// frame and border bits leave the centre value 0x11 alone. With centre image the format is 0x25
// whatever the alignment bits or tabs, except when the text holds a CR LF pair, which gives 0x01.
TEST(TextFormatTest, FormatFromStyleBitsAndText) {
  struct Case {
    std::uint32_t style;
    const char* text;
    unsigned format;
  };
  const Case cases[] = {
      {kSsCenter, "x", 0x11},
      {kSsRight, "x", 0x12},
      {kSsLeftNoWordWrap, "x", 0x00},
      {kSsLeft, "x", 0x10},
      {kSsEtchedFrame, "x", 0x10},
      {kSsCenter | kSsSunken | kWsBorder, "x", 0x11},
      {kSsLeft, "a\tb", 0x50},
      {kSsLeftNoWordWrap, "a\tb", 0x40},
      {kSsLeft, "", 0x10},
      {kSsCenter | kSsCenterImage, "x", 0x25},
      {kSsLeft | kSsCenterImage, "a\tb", 0x25},
      {kSsRight | kSsCenterImage, "a\r\nb", 0x01},
      {kSsCenterImage, "a\nb", 0x25},  // a lone line feed is not a CR LF pair
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextFormatForStyle(c.style, QString::fromLatin1(c.text)), c.format) << c.style << " " << c.text;
}

TEST_F(LabelTest, RotatedTextStartsAtTheCentreWithoutHighlight) {
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HHH", QRect(0, 0, 200, 100));
  label.SetHighlightColour(kGrey).SetHighlight(true, true);

  // Rotation 0 with the second argument true already takes the rotated path, and that path draws
  // no highlight copy.
  label.SetRotation(0, true);
  QImage image = label.RenderToImage();
  EXPECT_EQ(CountColour(image, kGrey), 0);
  QRect ink = BoundsOf(image, kWhite);
  EXPECT_NEAR(ink.left(), 100, 3);  // the baseline's left end at the centre
  EXPECT_EQ(ink.bottom(), 49);      // capitals sit on the baseline through the centre

  label.SetRotation(90, true);
  // Escapement and orientation are in tenths of a degree, so 90 degrees becomes 900.
  EXPECT_EQ(label.GetLogFont().lfEscapement, 900);
  EXPECT_EQ(label.GetLogFont().lfOrientation, 900);
  image = label.RenderToImage();
  ink = BoundsOf(image, kWhite);
  EXPECT_NEAR(ink.bottom(), 50, 3);  // running upwards from the centre
  EXPECT_EQ(ink.right(), 99);        // glyphs stand left of the vertical baseline
  // Taller than wide confirms the text now runs vertically.
  EXPECT_GT(ink.height(), ink.width());
}

TEST_F(LabelTest, TransparentLabelPaintsNoBackground) {
  // The dialog paints its own blue background. A see-through label therefore shows blue at (22,
  // 22), two pixels inside its top-left corner at (20, 20).
  m_dialog->setAutoFillBackground(true);
  QPalette palette = m_dialog->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 200));
  m_dialog->setPalette(palette);
  CLabel& label = MakeLabel(kSsCenter | kSsCenterImage, "HH", QRect(20, 20, 100, 40));

  // Before the flag is set, that point shows the label's own fill.
  EXPECT_EQ(m_dialog->grab().toImage().pixelColor(22, 22), QColor(0xFF, 0x5C, 0x5C));
  label.SetTransparent(true);
  EXPECT_TRUE(label.GetExStyle() & kWsExTransparent);
  const QImage onParent = m_dialog->grab().toImage();
  EXPECT_EQ(onParent.pixelColor(22, 22), QColor(0, 0, 200));
  // The text is still drawn onto the parent inside the label's rectangle.
  EXPECT_GT(CountColour(onParent.copy(20, 20, 100, 40), kWhite), 0);

  const QImage own = label.RenderToImage();
  // Rendered on its own, the label leaves its corner pixel fully transparent.
  EXPECT_EQ(qAlpha(own.pixel(0, 0)), 0);
  EXPECT_GT(CountColour(own, kWhite), 0);
  // The style bit alone changes nothing: turning the flag off paints the fill again.
  label.SetTransparent(false);
  EXPECT_TRUE(label.GetExStyle() & kWsExTransparent);
  EXPECT_EQ(m_dialog->grab().toImage().pixelColor(22, 22), QColor(0xFF, 0x5C, 0x5C));
}

}  // namespace
}  // namespace jurex::label_test
