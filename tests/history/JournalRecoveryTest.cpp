// What start-up does with the journal an earlier run left: a journal damaged after some votes
// offers those votes, sets the damaged file aside first and says so; set-aside files never replace
// one another; files that a save cut short left behind are mentioned; and all of it in folders whose
// names are outside Latin-1.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "history/JournalFile.h"
#include "history/JournalFormat.h"
#include "history/JournalRecovery.h"
#include "history/JournalTexts.h"
#include "history/LeftoverSaves.h"
#include "platform/NativePath.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/FaultyFolders.h"

namespace jurex::test {
namespace {

// The time of vote 1, in seconds since the epoch: SevenVotes stamps the options record 60 seconds
// before it and vote k at kFirstCast + 60 * (k - 1), so vote 3, the last good one in a file
// damaged at vote 4, carries kFirstCast + 120.
constexpr std::int64_t kFirstCast = 1797285900;

// A file that cannot be opened reads as "<missing>", so an absent file never matches expected
// contents.
std::string Contents(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

void Put(const std::string& path, const std::string& bytes) {
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Formats the time as the restore question shows it, in local time, so the expected text matches
// on any machine.
std::string CastAt(std::int64_t seconds) {
  return QDateTime::fromSecsSinceEpoch(seconds).toString("yyyy-MM-dd 'at' HH:mm").toStdString();
}

class JournalRecoveryTest : public ::testing::Test {
 protected:
  // Seven votes of three judges, as a run appends them; starts[k] is where record k begins (0: the
  // options, k: vote k).
  std::string SevenVotes(const std::string& historyFile) {
    JudgingSettings settings;
    settings.numJudges = 3;
    settings.autoSaveHistoryList = 1;
    settings.historyFilePath = historyFile;
    // The name after the last '/'; with no '/' at all, npos + 1 wraps to 0 and the whole path is
    // kept.
    settings.historyFileName = historyFile.substr(historyFile.find_last_of('/') + 1);
    std::string bytes = EncodeJournalHeader();
    starts.clear();
    // The offset is taken before the record is appended, so starts[k] is the first byte of record
    // k and starts[0] is just past the header.
    const auto add = [&](JournalRecord record, std::int64_t time) {
      record.time = time;
      starts.push_back(bytes.size());
      bytes += EncodeJournalRecord(record);
    };
    add(JournalRecord::Options(settings), kFirstCast - 60);
    for (std::uint16_t vote = 1; vote <= 7; ++vote) {
      const std::string n = std::to_string(vote);
      // Every vote is 7, 8, 9 with an average of 8.0; only the picture number, which also opens
      // the line, differs.
      add(JournalRecord::RowAdded(vote, false, {n, "8.0", "7", "8", "9"}, n + ", 8.0, 7, 8, 9"),
          kFirstCast + 60 * (vote - 1));
    }
    return bytes;
  }

  // The size field of vote 4's record made to point past the end of the file (one bit flipped).
  std::string FlippedSizeOfVote4(const std::string& historyFile) {
    std::string bytes = SevenVotes(historyFile);
    bytes[starts[4] + 1] ^= 0x02;
    return bytes;
  }

  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const MessageBoxCall& m : host.messageBoxes) captions.push_back(m.caption);
    return captions;
  }

  // A fresh temporary folder for each test, holding the journal unless a test makes its own.
  QTemporaryDir dir;
  FakeConsoleHost host;
  std::vector<std::size_t> starts;
};

TEST_F(JournalRecoveryTest, AFlippedSizeBitOffersTheVotesBeforeItAndKeepsTheDamagedFile) {
  for (int answer : {kIdYes, kIdNo}) {
    SCOPED_TRACE(answer == kIdYes ? "Yes" : "No");
    QTemporaryDir folder;
    // The JournalFile is made before its folder exists; the folder is created on the next line,
    // before any bytes are put there.
    JournalFile file(folder.filePath("data"));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("data")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shows")));
    const std::string history = folder.filePath("shows/night.csv").toStdString();
    const std::string damaged = FlippedSizeOfVote4(history);
    Put(file.Path(), damaged);
    FakeConsoleHost host;
    host.answers = {answer};

    const std::optional<JournalState> restored = OfferJournalRestore(file, host);

    // The first journal set aside takes the name of the journal with ".bad" added.
    const std::string aside = file.Path() + ".bad";
    ASSERT_GE(host.messageBoxes.size(), 1u);
    EXPECT_EQ(host.messageBoxes[0].caption, kRestoreCaption);
    // Votes 1 to 3 are intact, so three votes are offered, with the time of vote 3.
    EXPECT_EQ(host.messageBoxes[0].text, DamagedRestoreQuestionText(3, CastAt(kFirstCast + 120), DisplayPath(aside)));
    EXPECT_NE(host.messageBoxes[0].text.find("damaged after vote 3"), std::string::npos);
    // The damaged file is kept whole, under a name of its own; no journal is left to be read again.
    EXPECT_EQ(Contents(aside), damaged);
    // With either answer the journal is moved, not copied, so the next start does not read it
    // again.
    EXPECT_FALSE(file.Exists());
    if (answer == kIdYes) {
      ASSERT_TRUE(restored);
      ASSERT_EQ(restored->rows.size(), 3u);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(restored->rows[k].picture, k + 1);
      // The next picture follows the last restored one: 3 + 1.
      EXPECT_EQ(restored->pictureNumber, 4);
      EXPECT_EQ(host.messageBoxes.size(), 1u);
    } else {
      EXPECT_FALSE(restored);
      ASSERT_EQ(host.messageBoxes.size(), 2u);
      EXPECT_EQ(host.messageBoxes[1].caption, kRecoveredCaption);
      // Answering No writes the three intact votes beside the history file under its stem,
      // "-recovered-" and a time, as CRLF lines.
      const QStringList files = QDir(folder.filePath("shows")).entryList({"night-recovered-*.csv"}, QDir::Files);
      ASSERT_EQ(files.size(), 1);
      EXPECT_EQ(Contents(folder.filePath("shows/" + files[0]).toStdString()),
                "1, 8.0, 7, 8, 9\r\n2, 8.0, 7, 8, 9\r\n3, 8.0, 7, 8, 9\r\n");
    }
  }
}

TEST_F(JournalRecoveryTest, EachDamagedJournalIsKeptBesideTheOnesBefore) {
  JournalFile file(dir.path());
  const std::string history = dir.filePath("night.csv").toStdString();
  struct Start {
    std::string bytes;
    const char* caption;
    std::string asideAs;
  };
  // A plain history line, a journal damaged after vote 3 and a bad header, in turn: only the
  // second has votes to offer, so only it asks the restore question, and the set-aside numbers go
  // .bad, .2.bad, .3.bad.
  const std::vector<Start> starts{
      {"1, 7.3, 7, 8, 7\r\n", kJournalCaption, file.Path() + ".bad"},
      {FlippedSizeOfVote4(history), kRestoreCaption, file.Path() + ".2.bad"},
      {"JUREXJNL garbage", kJournalCaption, file.Path() + ".3.bad"},
  };
  for (const Start& start : starts) {
    SCOPED_TRACE(start.asideAs);
    Put(file.Path(), start.bytes);
    // Cleared so that Captions holds only this start's boxes.
    host.messageBoxes.clear();
    host.answers = {kIdYes};
    OfferJournalRestore(file, host);
    ASSERT_EQ(Captions(), std::vector<std::string>{start.caption});
    EXPECT_NE(host.messageBoxes[0].text.find(DisplayPath(start.asideAs)), std::string::npos)
        << host.messageBoxes[0].text;
    EXPECT_EQ(Contents(start.asideAs), start.bytes);
  }
  // After the loop, box 0 is the third start's, which names the third set-aside file.
  EXPECT_EQ(host.messageBoxes[0].text, BadJournalText(DisplayPath(file.Path() + ".3.bad")));
  // The first set-aside file is untouched by the two that came after it.
  EXPECT_EQ(Contents(file.Path() + ".bad"), "1, 7.3, 7, 8, 7\r\n");
}

// With the first vote broken no vote is intact, so nothing is offered and the file is treated as a
// journal that cannot be read.
TEST_F(JournalRecoveryTest, DamageBeforeTheFirstVoteIsAJournalThatCannotBeRead) {
  JournalFile file(dir.path());
  std::string bytes = SevenVotes(dir.filePath("night.csv").toStdString());
  bytes[starts[1] + 6] ^= 0x10;  // the first vote's body: its check fails, records follow
  Put(file.Path(), bytes);
  EXPECT_FALSE(OfferJournalRestore(file, host));
  ASSERT_EQ(Captions(), std::vector<std::string>{kJournalCaption});
  EXPECT_EQ(host.messageBoxes[0].text, BadJournalText(DisplayPath(file.Path() + ".bad")));
  EXPECT_EQ(Contents(file.Path() + ".bad"), bytes);
}

#ifndef _WIN32
TEST_F(JournalRecoveryTest, VotesThatCannotBeWrittenAnywhereStayInTheSetAsideJournal) {
  // The history folder is gone, and the journal's folder turns read-only while the question is open.
  ReadOnlyFolder folder;
  if (!folder.Available()) GTEST_SKIP() << "no read-only folder can be made here";
  JournalFile file(QString::fromStdString(folder.Path()));
  // The "gone" folder is never created, so the recovered file has nowhere beside the history to
  // go.
  const std::string damaged = FlippedSizeOfVote4(dir.filePath("gone/night.csv").toStdString());
  Put(file.Path(), damaged);
  host.answers = {kIdNo};
  // Runs while the question is open, so the journal has to be set aside before the question; from
  // then on its folder takes no new file.
  host.whileMessageBoxOpen = [&](const MessageBoxCall&) { folder.SetReadOnly(true); };
  EXPECT_FALSE(OfferJournalRestore(file, host));
  // Write access comes back before the checks read the folder.
  folder.SetReadOnly(false);
  ASSERT_EQ(Captions(), (std::vector<std::string>{kRestoreCaption, kRecoveredCaption}));
  // The failure message points at the set-aside journal as the place where the three votes still
  // are.
  EXPECT_EQ(host.messageBoxes[1].text, RecoveryFailedText(3, DisplayPath(file.Path() + ".bad")));
  EXPECT_EQ(Contents(file.Path() + ".bad"), damaged);
}
#endif

// The journal's own folder is looked at for a rewrite cut short, with a journal or without one; the
// history file's folder is not the journal's business (start-up looks there once the file is chosen).
TEST_F(JournalRecoveryTest, ALeftoverBesideTheJournalIsMentionedWithOrWithoutAJournal) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath("data")));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("shows")));
  JournalFile file(dir.filePath("data"));
  // A name in the form of a save's temporary file, but in the history's folder, which this
  // start-up does not look at: no box appears.
  const std::string historyLeftover = dir.filePath("shows/.jrxK1ll3d").toStdString();
  Put(historyLeftover, "1, 8.0, 7, 8, 9\r\n2, 8.0, 7, 8, 9\r\n");
  EXPECT_FALSE(OfferJournalRestore(file, host));
  EXPECT_TRUE(host.messageBoxes.empty());

  const std::string journalLeftover = file.Folder() + "/.jrxabcdef";
  // A seven-vote journal left under a temporary name in the journal's own folder.
  Put(journalLeftover, SevenVotes(dir.filePath("shows/night.csv").toStdString()));
  for (bool withJournal : {false, true}) {
    SCOPED_TRACE(withJournal ? "with a journal" : "without a journal");
    host.messageBoxes.clear();
    host.answers = {kIdYes};
    if (withJournal) Put(file.Path(), SevenVotes(dir.filePath("shows/night.csv").toStdString()));
    // Without a journal there is no question, so only the leftover warning shows and nothing is
    // restored.
    EXPECT_EQ(OfferJournalRestore(file, host).has_value(), withJournal);
    const std::vector<std::string> expected =
        withJournal ? std::vector<std::string>{kRestoreCaption, kLeftoverCaption} : std::vector<std::string>{kLeftoverCaption};
    EXPECT_EQ(Captions(), expected);
    // The text is built from the journal's folder alone, matching what start-up looked at.
    EXPECT_EQ(host.messageBoxes.back().text, LeftoverSavesText(FindLeftoverSaves({file.Folder()})));
    EXPECT_EQ(host.messageBoxes.back().type, kMbOk | kMbIconWarning);
    EXPECT_NE(host.messageBoxes.back().text.find("It holds a vote journal of 7 votes"), std::string::npos);
  }
  // Never removed.
  EXPECT_EQ(Contents(historyLeftover), "1, 8.0, 7, 8, 9\r\n2, 8.0, 7, 8, 9\r\n");
  // The journal leftover also survives both starts.
  EXPECT_NE(Contents(journalLeftover), "<missing>");
}

TEST_F(JournalRecoveryTest, AJournalAndItsHistoryFileInFoldersNamedOutsideLatin1) {
  const QString shows = dir.filePath("Ψηφοφορία κριτών");
  const QString data = dir.filePath("審査の記録/データ");
  // Only the history folder is made; the data folder, two levels deep, is created by the journal's
  // Start.
  ASSERT_TRUE(QDir().mkpath(shows));
  JournalFile file(data);
  const std::string history = (shows + "/βαθμοί.csv").toStdString();
  // A clock that always returns kFirstCast, so the one vote's time is known for the question text.
  VoteJournal journal(file, [] { return kFirstCast; });
  JournalState state;
  state.settings.numJudges = 3;
  state.settings.historyFilePath = history;
  state.settings.historyFileName = "βαθμοί.csv";
  ASSERT_TRUE(journal.Start(state));
  ASSERT_TRUE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "7", "8", "9"}, "1, 8.0, 7, 8, 9")));
  EXPECT_EQ(file.Path(), (data + "/votes.journal").toStdString());

  host.answers = {kIdNo};
  EXPECT_FALSE(OfferJournalRestore(file, host));
  ASSERT_EQ(Captions(), (std::vector<std::string>{kRestoreCaption, kRecoveredCaption}));
  EXPECT_EQ(host.messageBoxes[0].text, RestoreQuestionText(1, CastAt(kFirstCast)));
  // The recovered file's name keeps the Greek stem of the history file.
  const QStringList recovered = QDir(shows).entryList({"βαθμοί-recovered-*.csv"}, QDir::Files);
  ASSERT_EQ(recovered.size(), 1);
  const std::string path = (shows + "/" + recovered[0]).toStdString();
  EXPECT_EQ(host.messageBoxes[1].text, RecoveredFileText(1, DisplayPath(path)));
  EXPECT_EQ(Contents(path), "1, 8.0, 7, 8, 9\r\n");
  // After No the journal is gone, its vote now in the recovered file.
  EXPECT_FALSE(file.Exists());
}

}  // namespace
}  // namespace jurex::test
