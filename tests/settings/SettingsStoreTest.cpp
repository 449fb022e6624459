// The INI-file store: reading, writing, and what counts as a failed read or write.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "tests/settings/SettingsTestEnv.h"
#include "tests/support/FaultyFolders.h"

namespace jurex {
namespace {

using test::TempConfigHome;

// The INI store takes the same interface as the registry store: a kRegDword type and a 4-byte
// buffer.
int ReadNumber(const char* name, std::uint32_t* value) {
  return ReadSettingValue(name, kRegDword, value, sizeof *value);
}
int WriteNumber(const char* name, std::uint32_t value) {
  return WriteSettingValue(name, kRegDword, &value, sizeof value);
}

// TempConfigHome sets XDG_CONFIG_HOME, so the file sits directly in that folder. When the variable
// is unset or empty, the path falls back to HOME/.config.
TEST(SettingsStore, FileLivesInXdgConfigHomeOrHomeConfig) {
  TempConfigHome env;
  EXPECT_EQ(QString::fromStdString(SettingsFilePath()), env.IniPath());

  // TempConfigHome restores only XDG_CONFIG_HOME, so HOME is saved here and restored by hand at
  // the end.
  const QByteArray oldHome = qgetenv("HOME");
  // Pointing HOME at the temporary root keeps the fallback path inside the test's folder.
  qputenv("HOME", env.Root().toLocal8Bit());
  for (bool unset : {true, false}) {
    if (unset) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", "");
    }
    EXPECT_EQ(QString::fromStdString(SettingsFilePath()), env.Root() + "/.config/VantorJudgingSystemsK42.ini");
  }
  qputenv("HOME", oldHome);
}

TEST(SettingsStore, ReadingAMissingStoreFailsAndCreatesNothing) {
  TempConfigHome env;
  std::uint32_t value = 77;
  // A failed read leaves the buffer at 77, and the read creates no configuration folder.
  EXPECT_EQ(ReadNumber("NumJudges", &value), 0);
  EXPECT_EQ(value, 77u);
  EXPECT_FALSE(QFileInfo::exists(env.ConfigFolder()));
}

TEST(SettingsStore, WriteCreatesFolderAndFileWithDecimalValueUnderGeneral) {
  TempConfigHome env;
  ASSERT_EQ(WriteNumber("NumJudges", 5), 1);
  // The largest 32-bit value checks that it is written as unsigned decimal text, with no sign.
  ASSERT_EQ(WriteNumber("ScoreRangeHigh", 4294967295u), 1);
  const QByteArray content = env.ReadIni();
  EXPECT_TRUE(content.contains("[General]")) << content.constData();
  EXPECT_TRUE(content.contains("NumJudges=5")) << content.constData();
  EXPECT_TRUE(content.contains("ScoreRangeHigh=4294967295")) << content.constData();

  std::uint32_t value = 0;
  EXPECT_EQ(ReadNumber("NumJudges", &value), 1);
  EXPECT_EQ(value, 5u);
  EXPECT_EQ(ReadNumber("ScoreRangeHigh", &value), 1);
  EXPECT_EQ(value, 4294967295u);
  EXPECT_EQ(ReadNumber("AllowDecPt", &value), 0);  // never written
}

TEST(SettingsStore, OverwritingAValueIsSeenByTheNextRead) {
  TempConfigHome env;
  ASSERT_EQ(WriteNumber("NumJudges", 2), 1);
  ASSERT_EQ(WriteNumber("NumJudges", 3), 1);
  std::uint32_t value = 0;
  ASSERT_EQ(ReadNumber("NumJudges", &value), 1);
  EXPECT_EQ(value, 3u);
}

TEST(SettingsStore, ValueTextsThatAreNotWholeNumbersInRangeFailToRead) {
  struct Case {
    const char* line;
    bool readable;
    std::uint32_t value;
  };
  // Each case writes a file holding only this line. An empty value text, a decimal point, a comma,
  // a sign, or a number above 4294967295 all fail to read.
  const Case cases[] = {
      {"NumJudges=2", true, 2},       {"NumJudges=4294967295", true, 0xFFFFFFFFu},
      {"NumJudges=4294967296", false, 0}, {"NumJudges=-1", false, 0},
      {"NumJudges=three", false, 0},  {"NumJudges=2.0", false, 0},
      {"NumJudges=", false, 0},       {"NumJudges=1,2", false, 0},
      {"NumJudges=\"2\"", true, 2},  // INI quoting is the file format's, not part of the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempConfigHome env;
    env.WriteIni(QByteArray("[General]\n") + c.line + "\n");
    // The start value 12345 differs from every expected value, so a read that leaves the buffer
    // untouched does not pass unnoticed.
    std::uint32_t value = 12345;
    EXPECT_EQ(ReadNumber("NumJudges", &value), c.readable ? 1 : 0);
    if (c.readable) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(SettingsStore, ABufferSmallerThanFourBytesFails) {
  TempConfigHome env;
  ASSERT_EQ(WriteNumber("NumJudges", 3), 1);
  std::uint16_t small = 0;
  // The stored number needs 4 bytes and the buffer holds 2, so the read returns 0.
  EXPECT_EQ(ReadSettingValue("NumJudges", kRegDword, &small, sizeof small), 0);
}

TEST(SettingsStore, AStoreThatCannotBeReadFails) {
  TempConfigHome env;
  // A folder where the file should be cannot be read as a file, not even by root.
  ASSERT_TRUE(QDir().mkpath(env.IniPath()));
  std::uint32_t value = 0;
  EXPECT_EQ(ReadNumber("NumJudges", &value), 0);
  EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
}

TEST(SettingsStore, WriteFailsWhenTheFolderCannotBeCreated) {
  TempConfigHome env;
  // The folder's parent is a plain file, so the system refuses to create it with "Not a
  // directory". SettingsWriteError keeps that text, and SaveStoredSettings returns false.
  env.MakeUnwritable();
  EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
  EXPECT_EQ(SettingsWriteError(), "Not a directory");
  EXPECT_FALSE(SaveStoredSettings(DefaultStoredSettings()));
}

TEST(SettingsStore, AFailedWriteKeepsTheSystemsReason) {
  {
    SCOPED_TRACE("a folder at the file's path");
    TempConfigHome env;
    ASSERT_TRUE(QDir().mkpath(env.IniPath()));
    EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
    // A folder at the file's path is reported as "Not a regular file", not as a system error.
    EXPECT_EQ(SettingsWriteError(), "Not a regular file");
  }
  {
    SCOPED_TRACE("a read-only folder");
    test::ReadOnlyFolder folder;
    // GTEST_SKIP ends the whole test here; it is the last block, so nothing else is skipped.
    if (!folder.Available()) GTEST_SKIP() << "no read-only folder can be made here";
    TempConfigHome env;
    // Set after env is built, so env's destructor still restores the variable when this block
    // ends.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.Path()));
    ASSERT_EQ(WriteNumber("NumJudges", 3), 1);
    ASSERT_TRUE(folder.SetReadOnly(true));
    // Once the folder is read-only, the second write fails with the same reason the folder
    // reports, and the file keeps NumJudges=3 from the first write.
    EXPECT_EQ(WriteNumber("NumJudges", 5), 0);
    EXPECT_EQ(SettingsWriteError(), folder.Reason());
    // The folder is made writable again so the file can be read and the folder removed.
    folder.SetReadOnly(false);
    QFile ini(QString::fromStdString(folder.Path() + "/VantorJudgingSystemsK42.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("NumJudges=3"));
  }
}

// Never "Unknown error": each failure says what is wrong.
TEST(SettingsStore, AFailedWriteNamesTheRealReason) {
  {
    SCOPED_TRACE("a file of random bytes");
    TempConfigHome env;
    QByteArray noise;
    // 512 bytes from a fixed formula that the store cannot take as INI. The write is refused and
    // the file must come back byte for byte.
    for (int i = 0; i < 512; ++i) noise.append(static_cast<char>((i * 7919 + 13) % 256));
    env.WriteIni(noise);
    EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
    EXPECT_EQ(SettingsWriteError(), "Not in INI format; the file was left as it is");
    EXPECT_EQ(env.ReadIni(), noise);
  }
  {
    SCOPED_TRACE("a dangling symbolic link");
    TempConfigHome env;
    ASSERT_TRUE(QDir().mkpath(env.ConfigFolder()));
    // The link points into a folder that does not exist, so the error names the link's target and
    // the system's reason.
    ASSERT_TRUE(QFile::link(env.Root() + "/nowhere/settings.ini", env.IniPath()));
    EXPECT_EQ(WriteNumber("NumJudges", 3), 0);
    EXPECT_EQ(SettingsWriteError(),
              "A link to " + (env.Root() + "/nowhere/settings.ini").toStdString() + ": No such file or directory");
  }
}

TEST(SettingsStore, OnlyFourByteNumbersCanBeWritten) {
  TempConfigHome env;
  const char text[] = "1";
  // A text type is refused even when the text would fit, and so is a 2-byte number; only kRegDword
  // with 4 bytes is written.
  EXPECT_EQ(WriteSettingValue("NumJudges", kRegSz, text, sizeof text), 0);
  const std::uint16_t small = 3;
  EXPECT_EQ(WriteSettingValue("NumJudges", kRegDword, &small, sizeof small), 0);
}

TEST(SettingsStore, SavedOptionsLoadBackAndAllEightKeysExist) {
  TempConfigHome env;
  JudgingSettings settings = DefaultStoredSettings();
  settings.numJudges = 2;
  settings.hideJudgesScores = 1;
  settings.scoreRangeHigh = 1;
  ASSERT_TRUE(SaveStoredSettings(settings));
  // StoredText gives an empty string for a missing name, so a non-empty text shows that each of
  // the eight keys was written.
  for (const char* name : kSettingValueNames) EXPECT_FALSE(env.StoredText(name).isEmpty()) << name;
  EXPECT_EQ(LoadStoredSettings(), settings);
}

TEST(SettingsStore, OneBadValueInTheFileGivesAllDefaults) {
  TempConfigHome env;
  JudgingSettings settings = DefaultStoredSettings();
  settings.numJudges = 5;
  settings.addTotalScore = 1;
  ASSERT_TRUE(SaveStoredSettings(settings));
  // 2 is out of range for a tick, so the next load discards the whole file and gives the defaults.
  ASSERT_EQ(WriteNumber("HideJudgesScores", 2), 1);
  EXPECT_EQ(LoadStoredSettings(), DefaultStoredSettings());
}

}  // namespace
}  // namespace jurex
