// The vote journal on a real disk: written, appended and read back in its folder, appends that fail
// part-way, a folder that cannot be written, setting a journal aside.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>

#include "history/JournalFile.h"
#include "history/JournalFormat.h"
#include "history/DurableFile.h"
#include "tests/support/FileSizeLimit.h"

namespace jurex::test {
namespace {

JournalState Started() {
  JournalState state;
  state.settings.numJudges = 3;
  state.settings.historyFilePath = "/shows/night.csv";
  state.settings.historyFileName = "night.csv";
  return state;
}

std::string Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

TEST(JournalFileOnDisk, WrittenAppendedAndReadBackInItsOwnFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("data/jurex");  // not there yet
  JournalFile file(folder);
  EXPECT_EQ(file.Path(), (folder + "/votes.journal").toStdString());
  EXPECT_FALSE(file.Exists());
  EXPECT_FALSE(file.Append("x"));  // an append never creates a journal without its header

  std::int64_t now = 100;
  VoteJournal journal(file, [&now] { return now++; });
  ASSERT_TRUE(journal.Start(Started()));
  ASSERT_TRUE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9")));
  ASSERT_TRUE(journal.Record(JournalRecord::RowAdded(2, false, {"2", "6.7", "10", "5", "5"}, "2, 6.7, 10, 5, 5")));
  ASSERT_TRUE(journal.Record(JournalRecord::RowRevoked()));

  const std::optional<std::string> bytes = file.Read();
  ASSERT_TRUE(bytes);
  const JournalContents contents = ReadJournal(*bytes);
  EXPECT_FALSE(contents.bad);
  EXPECT_FALSE(contents.tornTail);
  EXPECT_EQ(contents.state, *journal.State());
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"votes.journal"});

  journal.Remove();
  EXPECT_FALSE(file.Exists());
  EXPECT_TRUE(file.Remove());
}

#ifndef _WIN32  // failed writes forced through a POSIX file-size limit
TEST(JournalFileOnDisk, AnAppendThatFailsPartWayLeavesTheFileAsItWas) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("votes.journal").toStdString();
  const std::string before = EncodeJournal(Started(), 100);
  ASSERT_TRUE(WriteFileDurably(path, before, FileAccess::kOwnerOnly));
  const std::string record =
      EncodeJournalRecord(JournalRecord::RowAdded(1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9"));
  bool appended = true;
  WithFileSizeLimit(static_cast<rlim_t>(before.size() + record.size() / 2),
                    [&] { appended = AppendToFileDurably(path, record); });
  EXPECT_FALSE(appended);
  EXPECT_EQ(Contents(QString::fromStdString(path)), before);  // no torn record for the next append to follow
  EXPECT_TRUE(AppendToFileDurably(path, record));
  EXPECT_EQ(Contents(QString::fromStdString(path)), before + record);
}

TEST(JournalFileOnDisk, AWholeWriteThatFailsKeepsTheOldContent) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("votes.journal").toStdString();
  ASSERT_TRUE(WriteFileDurably(path, "old", FileAccess::kOwnerOnly));
  bool written = true;
  WithFileSizeLimit(64, [&] { written = WriteFileDurably(path, std::string(200, 'n'), FileAccess::kOwnerOnly); });
  EXPECT_FALSE(written);
  EXPECT_EQ(Contents(QString::fromStdString(path)), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"votes.journal"});
}
#endif  // !_WIN32

TEST(JournalFileOnDisk, WithoutAFolderItIsInThePerUserDataFolder) {
  EXPECT_EQ(JournalFile().Folder(),
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
  EXPECT_EQ(JournalFile().Folder(), PerUserJournalFolder());
}

TEST(JournalFileOnDisk, AFolderThatCannotBeMadeFailsEveryWrite) {
  QTemporaryDir dir;
  // A file where the folder should be: the folder can never be made, whoever runs the test.
  QFile blocker(dir.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  JournalFile file(dir.filePath("data/jurex"));
  VoteJournal journal(file, SystemClockSeconds);
  EXPECT_FALSE(journal.Start(Started()));
  EXPECT_FALSE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9")));
  EXPECT_FALSE(file.Exists());
  // What the operator is told names the folder.
  EXPECT_EQ(journal.Location(), QDir::toNativeSeparators(dir.filePath("data/jurex")).toStdString());
}

}  // namespace
}  // namespace jurex::test
