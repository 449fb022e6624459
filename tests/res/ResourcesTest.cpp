// The compiled-in pictures, the string table and the branding texts.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include "res/Branding.h"
#include "res/DialogTemplate.h"
#include "res/Resources.h"
#include "res/StringTable.h"
#include "tests/support/QtTestApp.h"

namespace jurex {
namespace {

// The program's one QApplication, made before the first widget.
class Resources : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

class Branding : public ::testing::Test {
 protected:
  QApplication& app = testing::QtTestApp();
};

// Each of the three logos must decode to its own pixel size with no alpha channel, and must be
// stored as a 24-bit bitmap file.
TEST_F(Resources, LogoBitmapsHaveTheirPixelSizesIn24BitColour) {
  struct Case {
    int id;
    QSize size;
  };
  for (const Case& c : {Case{IDB_SPLASH_LOGO, QSize(53, 37)}, Case{IDB_ABOUT_LOGO, QSize(106, 74)},
                        Case{IDB_MAIN_LOGO, QSize(32, 24)}}) {
    const QImage image = LoadBitmapImage(c.id);
    ASSERT_FALSE(image.isNull()) << c.id;
    EXPECT_EQ(image.size(), c.size) << c.id;
    EXPECT_FALSE(image.hasAlphaChannel()) << c.id;
    // LoadBitmapResource must give a pixmap of the same size as the image.
    EXPECT_EQ(LoadBitmapResource(c.id).size(), c.size) << c.id;

    // The stored file is a Windows bitmap with 24 bits per pixel.
    QFile file(QStringLiteral(":/jurex/bitmap/%1.bmp").arg(c.id));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.id;
    // Thirty bytes cover the 14-byte file header and the start of the info header. The bit count
    // is the 16-bit little-endian field at offset 28.
    const QByteArray header = file.read(30);
    ASSERT_EQ(header.size(), 30);
    EXPECT_EQ(header.left(2), QByteArray("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(header.constData() + 28), 24) << c.id;

    // A picture, not a blank: more than a handful of distinct colours.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 16) << c.id;
  }
  // Ids that name no bitmap, zero and other resource ids among them, must give a null image.
  for (int id : {0, IDR_MAINFRAME, IDS_ABOUTBOX, 145}) EXPECT_TRUE(LoadBitmapImage(id).isNull()) << id;
}

TEST_F(Resources, ApplicationIconComesInEverySize) {
  const QIcon icon = LoadAppIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48, 256}) {
    const QPixmap pixmap = icon.pixmap(QSize(size, size));
    EXPECT_EQ(pixmap.size(), QSize(size, size)) << size;
    // Each size must be stored in the icon itself, not only made by scaling another size.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
  }
}

TEST_F(Resources, StringTableHoldsTheAboutItem) {
  EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), "&About Jurex...");
  // Ids with no entry in the string table give an empty string.
  for (int id : {0, 100, 102, 128}) EXPECT_EQ(LoadResourceString(id), "") << id;
}

TEST_F(Branding, LetterSpacingPutsOneBlankBetweenLettersAndThreeBetweenWords) {
  struct Case {
    const char* text;
    const char* spaced;
  };
  const Case cases[] = {{"Judge System", "J u d g e   S y s t e m"},
                        {"Model K42", "M o d e l   K 4 2"},
                        {"K", "K"},
                        {"", ""},
                        {"  two  blanks ", "t w o   b l a n k s"}};
  // Leading, trailing and doubled blanks do not survive, as the last case shows, and a single
  // letter or an empty text comes back unchanged.
  for (const Case& c : cases) EXPECT_EQ(branding::LetterSpaced(c.text), c.spaced) << c.text;
}

TEST_F(Branding, AboutCaptionNamesTheProductAndModel) {
  const DialogTemplate* about = FindDialogTemplate(IDD_ABOUTBOX);
  ASSERT_NE(about, nullptr);
  // The about caption and the splash title must be built from the branding constants, so the two
  // cannot drift apart.
  EXPECT_EQ(about->caption, std::string("About ") + branding::kProductName + " " + branding::kModel);
  const DialogTemplate* splash = FindDialogTemplate(IDD_SPLASH);
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(splash->Find(1028), nullptr);
  EXPECT_EQ(splash->Find(1028)->text, branding::kProductAndModel);
}

}  // namespace
}  // namespace jurex
