// Pictures from the disk: decoded for a box, upright by their EXIF orientation, their colour
// profile converted, in every format an entry may have; the cache that keeps only the pictures near
// the cursor; entry lists read from the disk with what it says about each picture.
#include <gtest/gtest.h>

#include <QColorSpace>
#include <QColorTransform>
#include <QDir>
#include <QTemporaryDir>

#include "competition/EntryListReader.h"
#include "competition/PictureCache.h"
#include "competition/PictureDecoder.h"
#include "tests/competition/TestPictures.h"
#include "tests/support/QtTestApp.h"

namespace jurex::test {
namespace {

// Each test gets a fresh temporary folder of its own, which QTemporaryDir deletes when the fixture
// is destroyed, so pictures written by one test never reach another.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Qt test application is fetched first, so that Qt's image code has an application before
    // anything is decoded.
    testing::QtTestApp();
    // An assertion in SetUp stops the test if the temporary folder could not be made, before any
    // file is written into it.
    ASSERT_TRUE(dir.isValid());
  }
  // Joins a file name onto the temporary folder, for example "side.jpg" becomes
  // "<folder>/side.jpg"; a name such as "pics/x.jpg" keeps its subfolder.
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(Pictures, AnExifTurnedPictureIsDecodedUprightAndAsLargeAsFits) {
  // EXIF orientation 6 means the stored pixels must be turned a quarter turn clockwise to be seen
  // upright, so the decoder has to apply it.
  ASSERT_TRUE(WriteBytes(Path("side.jpg"), JpegWithOrientation(SidewaysPicture(Qt::red, Qt::blue), 6)));
  for (const QSize box : {QSize(100, 100), QSize(400, 400)}) {  // smaller and larger than the picture
    SCOPED_TRACE(box.width());
    const DecodedPicture decoded = DecodePicture(Path("side.jpg"), box);
    ASSERT_FALSE(decoded.image.isNull()) << decoded.error.toStdString();
    // The upright picture is twice as tall as it is wide, so its height fills the box: a 100x100
    // box gives 50x100 and a 400x400 box gives 200x400, scaled up past the picture's own size.
    EXPECT_EQ(decoded.image.size(), QSize(box.width() / 2, box.height()));
    const QImage& image = decoded.image;
    // Red is sampled an eighth of the way down and blue at seven eighths; a turn the wrong way, or
    // no turn at all, would put the colours elsewhere.
    EXPECT_TRUE(Near(image.pixelColor(image.width() / 2, image.height() / 8), Qt::red));
    EXPECT_TRUE(Near(image.pixelColor(image.width() / 2, image.height() * 7 / 8), Qt::blue));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
  }
}

TEST_F(Pictures, AnEmbeddedColourProfileIsConvertedToSrgb) {
  const QColor inP3(40, 180, 90);
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(inP3);
  // setColorSpace only tags the pixels as Display P3 and does not convert them, so the saved PNG
  // carries a P3 profile with these values.
  image.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
  ASSERT_TRUE(image.save(Path("p3.png")));
  // The expected colour comes from Qt's own P3-to-sRGB transform of the same value.
  const QColor expected =
      QColorSpace(QColorSpace::DisplayP3).transformationToColorSpace(QColorSpace(QColorSpace::SRgb)).map(inP3);
  // If P3 and sRGB gave nearly the same value here, the test could not tell a converted picture
  // from an unconverted one.
  ASSERT_FALSE(Near(expected, inP3, 3)) << "the profile makes a difference";
  const DecodedPicture decoded = DecodePicture(Path("p3.png"), QSize(40, 30));
  ASSERT_FALSE(decoded.image.isNull());
  EXPECT_TRUE(Near(decoded.image.pixelColor(20, 15), expected, 2))
      << decoded.image.pixelColor(20, 15).name().toStdString() << " for " << expected.name().toStdString();
}

TEST_F(Pictures, EveryFormatOfAnEntryDecodesAndTransparencyLiesOnBlack) {
  const struct {
    const char* name;
    QColor colour;
  } cases[] = {{"a.jpg", QColor(200, 30, 30)}, {"b.png", QColor(30, 200, 30)}, {"c.tif", QColor(30, 30, 200)},
               {"d.webp", QColor(200, 200, 30)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteSolidPicture(Path(c.name), c.colour)) << "no writer for " << c.name;
    const DecodedPicture decoded = DecodePicture(Path(c.name), QSize(60, 40));
    ASSERT_FALSE(decoded.image.isNull()) << decoded.error.toStdString();
    EXPECT_TRUE(Near(decoded.image.pixelColor(30, 20), c.colour));
  }
  // Half-transparent white drawn on black gives about 255 * 128 / 255 = 128 in each channel, so a
  // mid grey is expected and not white.
  QImage halfWhite(20, 20, QImage::Format_ARGB32);
  halfWhite.fill(QColor(255, 255, 255, 128));
  ASSERT_TRUE(halfWhite.save(Path("half.png")));
  EXPECT_TRUE(Near(DecodePicture(Path("half.png"), QSize(20, 20)).image.pixelColor(10, 10), QColor(128, 128, 128), 2));

  // A .jpg name with text inside must give a null image and an error message, and must not throw
  // or crash.
  ASSERT_TRUE(WriteBytes(Path("text.jpg"), "not a picture"));
  const DecodedPicture bad = DecodePicture(Path("text.jpg"), QSize(60, 40));
  EXPECT_TRUE(bad.image.isNull());
  EXPECT_FALSE(bad.error.isEmpty());
}

TEST_F(Pictures, TheCacheHoldsOnlyThePicturesKept) {
  std::vector<QString> paths;
  for (int i = 0; i < 5; ++i) {
    paths.push_back(Path(QString("e%1.png").arg(i)));
    ASSERT_TRUE(WriteSolidPicture(paths.back(), QColor(40 * i, 100, 200)));
  }
  paths.push_back(Path("missing.png"));
  // Index 5 names a file that does not exist and index 6 has no path at all; both are expected to
  // fail.
  paths.push_back(QString());  // an entry without a file
  PictureCache cache;
  std::vector<EntryIndex> ready;
  QObject::connect(&cache, &PictureCache::Ready, [&ready](EntryIndex entry) { ready.push_back(entry); });
  cache.SetFiles(paths);
  cache.SetBox(QSize(60, 40));
  cache.Keep({1, 0, 5, 6});
  // An entry with no path fails while Keep runs, before any decoding starts.
  EXPECT_EQ(cache.StateOf(6), PictureCache::State::kFailed) << "known at once";
  cache.WaitForDecoding();
  // Ready is emitted for failures too: first for 6, which failed at once, and then for 1, 0 and 5
  // in the order given to Keep.
  EXPECT_EQ(ready, (std::vector<EntryIndex>{6, 1, 0, 5}));
  EXPECT_EQ(cache.StateOf(1), PictureCache::State::kReady);
  EXPECT_EQ(cache.StateOf(5), PictureCache::State::kFailed);
  EXPECT_EQ(cache.Picture(1).size(), QSize(60, 40));
  EXPECT_TRUE(Near(cache.Picture(1).pixelColor(5, 5), QColor(40, 100, 200)));
  // The count covers failed entries as well as decoded ones: 1 and 0 are ready, and 5 and 6 have
  // failed.
  EXPECT_EQ(cache.HeldCount(), 4);

  // Entries left out of the new list are dropped at once; 1 stays held, while 2 is still decoding
  // and is not counted until it finishes.
  cache.Keep({2, 1});
  EXPECT_EQ(cache.HeldCount(), 1) << "0, 5 and 6 are forgotten at once";
  EXPECT_EQ(cache.StateOf(2), PictureCache::State::kDecoding);
  cache.WaitForDecoding();
  EXPECT_EQ(cache.HeldCount(), 2);
  EXPECT_EQ(cache.StateOf(0), PictureCache::State::kNotKept);

  // Another box: decoded again for it.
  cache.SetBox(QSize(30, 20));
  cache.WaitForDecoding();
  // A new box makes the cache decode every kept picture again at the new size, and the held count
  // stays the same.
  EXPECT_EQ(cache.Picture(2).size(), QSize(30, 20));
  EXPECT_EQ(cache.HeldCount(), 2);
}

TEST_F(Pictures, EntryListsAreReadFromTheDiskWithTheStateOfEachPicture) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("pics"));
  ASSERT_TRUE(WriteSolidPicture(Path("pics/01_Dawn_Ann.jpg"), Qt::red));
  ASSERT_TRUE(WriteBytes(Path("pics/02_Noise_Bo.jpg"), "not a picture"));
  ASSERT_TRUE(WriteBytes(Path("pics/notes.txt"), "left out"));
  // Semicolon-separated CSV with a header and CRLF line endings; its paths are relative to the
  // list's own folder.
  ASSERT_TRUE(WriteBytes(Path("list.csv"), "File;Title\r\npics/01_Dawn_Ann.jpg;Dawn\r\npics/gone.jpg;Gone\r\n"));

  const EntryListRead csv = ReadEntryList(Path("list.csv"));
  ASSERT_TRUE(csv.error.isEmpty());
  // The missing file is still listed as an entry, and it is reported as a problem as well.
  ASSERT_EQ(csv.list.entries.size(), 2u);
  EXPECT_EQ(csv.list.entries[0].path, Path("pics/01_Dawn_Ann.jpg").toStdString());
  EXPECT_EQ(csv.list.source, Path("list.csv").toStdString());
  ASSERT_EQ(csv.list.problems.size(), 1u);
  EXPECT_EQ(csv.list.problems[0].text, "Entry 2: the file \"pics/gone.jpg\" does not exist.");
  EXPECT_EQ(EntryListDigest(csv.list.source, false), csv.list.digest);

  const EntryListRead folder = ReadEntryList(Path("pics"));
  ASSERT_TRUE(folder.error.isEmpty());
  ASSERT_EQ(folder.list.entries.size(), 2u);
  EXPECT_TRUE(folder.list.folder);
  // The author is taken from the third underscore-separated part of the file name, so
  // "02_Noise_Bo.jpg" gives "Bo".
  EXPECT_EQ(folder.list.entries[1].author, "Bo");
  ASSERT_EQ(folder.list.problems.size(), 1u);
  // In a folder list, an unreadable picture stays an entry; it is numbered by its file-name prefix
  // and reported as a problem.
  EXPECT_EQ(folder.list.problems[0].text, "Entry 02: the file \"02_Noise_Bo.jpg\" cannot be read as a picture.");
  EXPECT_EQ(EntryListDigest(folder.list.source, true), folder.list.digest);

  // A change on the disk changes the digest; a list gone has none.
  ASSERT_TRUE(WriteBytes(Path("list.csv"), "File;Title\r\npics/01_Dawn_Ann.jpg;Sunrise\r\n"));
  // Rewriting the CSV, or adding a picture to the folder, changes the digest computed from the
  // disk.
  EXPECT_NE(EntryListDigest(csv.list.source, false), csv.list.digest);
  ASSERT_TRUE(WriteSolidPicture(Path("pics/03_Dusk_Cy.png"), Qt::blue));
  EXPECT_NE(EntryListDigest(folder.list.source, true), folder.list.digest);
  ASSERT_TRUE(QFile::remove(Path("list.csv")));
  // A list that is gone has no digest at all, not a digest of nothing.
  EXPECT_FALSE(EntryListDigest(csv.list.source, false).has_value());

  EXPECT_FALSE(ReadEntryList(Path("nothing.csv")).error.isEmpty());
  EXPECT_FALSE(ReadEntryList(Path("pics/notes.txt")).error.isEmpty()) << "neither a .csv file nor a folder";
}

}  // namespace
}  // namespace jurex::test
