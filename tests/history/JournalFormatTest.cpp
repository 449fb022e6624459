// The vote journal without Qt: its records read back as written, the reader on torn, foreign and
// damaged files, the journal's writing logic over a storage that fails, and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/Crc32.h"
#include "history/JournalFormat.h"
#include "history/JournalTexts.h"
#include "history/VoteJournal.h"
#include "tests/history/MemoryJournalStorage.h"

namespace jurex {
namespace {

using test::MemoryJournalStorage;

JudgingSettings ThreeJudges() {
  JudgingSettings s;
  s.numJudges = 3;
  s.autoSaveHistoryList = 1;
  s.hideJudgesScores = 1;
  s.historyFilePath = "/shows/night.csv";
  s.historyFileName = "night.csv";
  return s;
}

JournalRow Row(std::uint16_t picture, const std::string& line, std::int64_t castAt, bool special = false) {
  JournalRow row;
  row.picture = picture;
  row.special = special;
  row.line = line;
  row.castAt = castAt;
  // The list texts of hidden scores.
  std::size_t start = 0;
  for (int field = 0; field < 5; ++field) {
    const std::size_t end = line.find(", ", start);
    row.cells.push_back(field < 2 ? line.substr(start, end - start) : "*");
    start = end + 2;
  }
  return row;
}

// A run of two numeric votes and a special vote after the switch to IN/OUT.
JournalState ExampleRun() {
  JournalState state;
  state.settings = ThreeJudges();
  state.rows = {Row(1, "1, 8.0, 7, 8, 9", 1000), Row(2, "2, 6.7, 10, 5, 5", 1060),
                Row(1, "S1, IN, I, O, I", 1200, true)};
  state.numericMode = 0;
  state.pictureNumber = 2;
  return state;
}

// The journal as a run writes it: header and options when voting starts, then one record per change.
// recordEnds receives the end of each record.
std::string WrittenRun(std::vector<std::size_t>* recordEnds = nullptr) {
  std::string bytes = EncodeJournalHeader();
  const auto add = [&](JournalRecord record, std::int64_t time) {
    record.time = time;
    bytes += EncodeJournalRecord(record);
    if (recordEnds) recordEnds->push_back(bytes.size());
  };
  add(JournalRecord::Options(ThreeJudges()), 900);
  add(JournalRecord::RowAdded(1, false, {"1", "8.0", "*", "*", "*"}, "1, 8.0, 7, 8, 9"), 1000);
  add(JournalRecord::RowAdded(2, false, {"2", "6.7", "*", "*", "*"}, "2, 6.7, 10, 5, 5"), 1060);
  add(JournalRecord::RowAdded(3, false, {"3", "3.0", "*", "*", "*"}, "3, 3.0, 2, 3, 4"), 1100);
  add(JournalRecord::RowRevoked(), 1110);
  add(JournalRecord::VoteState(0, 1), 1150);
  add(JournalRecord::RowAdded(1, true, {"S1", "IN", "*", "*", "*"}, "S1, IN, I, O, I"), 1200);
  return bytes;
}

std::string Header(std::uint16_t version) { return EncodeJournalHeader(version); }

TEST(JournalFormat, AWholeJournalReadsBackAsItsRun) {
  const JournalState run = ExampleRun();
  const JournalContents contents = ReadJournal(EncodeJournal(run, 1300));
  EXPECT_FALSE(contents.bad);
  EXPECT_FALSE(contents.tornTail);
  EXPECT_EQ(contents.records, 5u);  // options, three rows, mode and picture
  EXPECT_EQ(contents.state, run);
}

TEST(JournalFormat, ChangesReplayToTheStateOfTheRun) {
  const JournalContents contents = ReadJournal(WrittenRun());
  ASSERT_FALSE(contents.bad);
  EXPECT_EQ(contents.records, 7u);
  // The revoked third row is gone; the switch to IN/OUT numbered from 1 again.
  EXPECT_EQ(contents.state, ExampleRun());
}

TEST(JournalReader, TornDamagedAndForeignFiles) {
  std::vector<std::size_t> ends;
  const std::string run = WrittenRun(&ends);
  const std::size_t lastStart = ends[ends.size() - 2];
  std::string lastDamaged = run;
  lastDamaged[lastStart + 12] ^= 0x01;
  std::string middleDamaged = run;
  middleDamaged[ends[1] + 12] ^= 0x01;
  JournalRecord unknown = JournalRecord::RowRevoked();
  std::string unknownType = EncodeJournalRecord(unknown);
  unknownType[4] = 9;  // the type byte, with the check made to fit
  const std::string body = unknownType.substr(4, unknownType.size() - 8);
  const std::uint32_t crc = Crc32(body);
  for (int i = 0; i < 4; ++i) unknownType[unknownType.size() - 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
  JournalState options;
  options.settings = ThreeJudges();
  const std::string started = EncodeJournal(options, 900);

  std::string sizePastTheEnd = run;  // the third record's size field reaches past the end
  sizePastTheEnd[ends[1] + 2] ^= 0x01;
  std::string lastSizePastTheEnd = run;
  lastSizePastTheEnd[lastStart + 2] ^= 0x01;
  std::string sizeInside = run;  // the third record's size field shrunk
  sizeInside[ends[1]] ^= 0x04;
  // The last row's size field past the end, and only a competition's record after it.
  std::string competitionAfter = run + EncodeJournalRecord(JournalRecord::CompetitionProgress("progress"));
  competitionAfter[lastStart + 2] ^= 0x01;

  // bad: nothing taken; damaged: the records before the damage taken, the file kept aside.
  struct Case {
    const char* name;
    std::string bytes;
    bool bad;
    bool damaged;
    std::size_t records;
    bool torn;
  };
  const Case cases[] = {
      {"empty file", "", false, false, 0, false},
      {"cut inside the header", run.substr(0, 11), false, false, 0, true},
      {"whole journal", run, false, false, 7, false},
      {"last record cut after one byte", run.substr(0, lastStart + 1), false, false, 6, true},
      {"last record cut before its check", run.substr(0, run.size() - 2), false, false, 6, true},
      {"last record damaged", lastDamaged, false, false, 6, true},
      {"the last record's size field past the end", lastSizePastTheEnd, false, false, 6, true},
      {"zeros after the last record", run + std::string(40, '\0'), false, false, 7, true},
      {"a record damaged before the last", middleDamaged, false, true, 2, false},
      {"a size field past the end, records after it", sizePastTheEnd, false, true, 2, false},
      {"a size field too small, records after it", sizeInside, false, true, 2, false},
      {"a size field past the end, a competition's record after it", competitionAfter, false, true, 6, false},
      {"garbage after the records", run + "garbage that is not a record", false, true, 7, false},
      {"a CSV file", "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\n", true, false, 0, false},
      {"another program's binary file", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, false, 0, false},
      {"a newer format version", Header(2) + run.substr(16), true, false, 0, false},
      {"an older format version", Header(0) + run.substr(16), true, false, 0, false},
      {"a newer version cut inside its header", Header(2).substr(0, 12), true, false, 0, false},
      {"a damaged header", "JUREXJNL" + run.substr(8, 7) + "x" + run.substr(16), true, false, 0, false},
      {"a record type of a newer version", started + unknownType, false, true, 2, false},
      {"a row before the options", Header(1) + EncodeJournalRecord(JournalRecord::RowAdded(1, false, {"1", "8", "8"},
                                                                                              "1, 8, 8")),
       false, true, 0, false},
      {"a row with the cells of another number of judges",
       started + EncodeJournalRecord(JournalRecord::RowAdded(1, false, {"1", "8"}, "1, 8")), false, true, 2, false},
      {"a revoke with no row", started + EncodeJournalRecord(JournalRecord::RowRevoked()), false, true, 2, false},
      {"a row with the last number there is",
       started + EncodeJournalRecord(JournalRecord::RowAdded(65535, false, {"65535", "8", "7", "8", "9"},
                                                             "65535, 8, 7, 8, 9")),
       false, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const JournalContents contents = ReadJournal(c.bytes);
    EXPECT_EQ(contents.bad, c.bad);
    EXPECT_EQ(contents.damaged, c.damaged);
    EXPECT_EQ(contents.records, c.records);
    EXPECT_EQ(contents.tornTail, c.torn);
    if (c.bad) {
      EXPECT_TRUE(contents.state.rows.empty());
    }
  }
  // What the damaged journal gives is the run of the whole records before the damage.
  EXPECT_EQ(ReadJournal(sizePastTheEnd).state, ReadJournal(run.substr(0, ends[1])).state);
}

// Seven votes; one bit flipped in a record's size field. Before the last record that is always
// damage, never a torn tail: the votes before it are all there, and none after it.
TEST(JournalReader, AFlippedSizeBitBeforeTheLastRecordIsDamageNeverATornTail) {
  std::string run = EncodeJournalHeader();
  std::vector<std::size_t> starts;
  const auto add = [&](JournalRecord record) {
    starts.push_back(run.size());
    run += EncodeJournalRecord(record);
  };
  add(JournalRecord::Options(ThreeJudges()));
  for (std::uint16_t vote = 1; vote <= 7; ++vote) {
    const std::string n = std::to_string(vote);
    add(JournalRecord::RowAdded(vote, false, {n, "8.0", "*", "*", "*"}, n + ", 8.0, 7, 8, 9"));
  }
  for (std::size_t record = 0; record + 1 < starts.size(); ++record) {
    for (int bit = 0; bit < 32; ++bit) {
      SCOPED_TRACE("record " + std::to_string(record) + ", bit " + std::to_string(bit));
      std::string flipped = run;
      flipped[starts[record] + static_cast<std::size_t>(bit / 8)] ^= static_cast<char>(1 << (bit % 8));
      const JournalContents contents = ReadJournal(flipped);
      EXPECT_FALSE(contents.bad);
      EXPECT_TRUE(contents.damaged);
      EXPECT_FALSE(contents.tornTail);
      EXPECT_EQ(contents.records, record);
      EXPECT_EQ(contents.state.rows.size(), record == 0 ? 0 : record - 1);
    }
  }
  // A size field damaged so that its record reaches exactly to the end of the file, where its check
  // then fails: the records after its start are whole, so it is damage, not a last append cut short.
  for (std::size_t record = 0; record + 1 < starts.size(); ++record) {
    SCOPED_TRACE("record " + std::to_string(record) + " reaching the end");
    std::string stretched = run;
    const auto size = static_cast<std::uint32_t>(run.size() - starts[record] - 8);
    for (std::size_t i = 0; i < 4; ++i) stretched[starts[record] + i] = static_cast<char>((size >> (8 * i)) & 0xFFu);
    const JournalContents contents = ReadJournal(stretched);
    EXPECT_TRUE(contents.damaged);
    EXPECT_FALSE(contents.tornTail);
    EXPECT_EQ(contents.records, record);
  }
}

TEST(JournalReader, EveryCutOfTheFileReadsTheWholeRecordsBeforeIt) {
  // Wherever an append stopped, the records before it are all there and nothing else.
  std::vector<std::size_t> ends;
  const std::string run = WrittenRun(&ends);
  for (std::size_t size = 16; size <= run.size(); ++size) {
    const JournalContents contents = ReadJournal(run.substr(0, size));
    const auto whole = static_cast<std::size_t>(std::count_if(ends.begin(), ends.end(), [&](std::size_t end) { return end <= size; }));
    ASSERT_FALSE(contents.bad) << size;
    ASSERT_FALSE(contents.damaged) << size;
    ASSERT_EQ(contents.records, whole) << size;
    ASSERT_EQ(contents.tornTail, size != 16 && std::find(ends.begin(), ends.end(), size) == ends.end()) << size;
  }
}

class JournalWriting : public ::testing::Test {
 protected:
  JournalState Read() const { return ReadJournal(storage.bytes).state; }

  MemoryJournalStorage storage;
  std::int64_t now = 5000;
  VoteJournal journal{storage, [this] { return now++; }};
};

TEST_F(JournalWriting, NothingIsWrittenBeforeTheRunStarts) {
  EXPECT_TRUE(journal.Record(JournalRecord::RowRevoked()));
  EXPECT_FALSE(storage.exists);
  EXPECT_TRUE(storage.calls.empty());
}

TEST_F(JournalWriting, AStartWritesTheWholeStateAndEachChangeOneRecord) {
  JournalState start;
  start.settings = ThreeJudges();
  ASSERT_TRUE(journal.Start(start));
  ASSERT_TRUE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "*", "*", "*"}, "1, 8.0, 7, 8, 9")));
  ASSERT_TRUE(journal.Record(JournalRecord::VoteState(0, 1)));
  EXPECT_EQ(storage.calls, (std::vector<std::string>{"Replace", "Append", "Append"}));
  const JournalState read = Read();
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0].castAt, 5001);  // stamped by the clock when recorded
  EXPECT_EQ(read.numericMode, 0u);
  EXPECT_EQ(read, *journal.State());
}

TEST_F(JournalWriting, AFailedAppendIsMadeGoodByWritingTheWholeJournal) {
  JournalState start;
  start.settings = ThreeJudges();
  ASSERT_TRUE(journal.Start(start));
  storage.failAppends = true;
  EXPECT_TRUE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "*", "*", "*"}, "1, 8.0, 7, 8, 9")));
  EXPECT_EQ(storage.calls.back(), "Replace");
  EXPECT_EQ(Read(), *journal.State());
}

TEST_F(JournalWriting, AJournalThatMissesChangesIsRemovedAndWrittenWholeWhenPossibleAgain) {
  JournalState start;
  start.settings = ThreeJudges();
  ASSERT_TRUE(journal.Start(start));
  storage.failAppends = true;
  storage.failReplaces = true;
  EXPECT_FALSE(journal.Record(JournalRecord::RowAdded(1, false, {"1", "8.0", "*", "*", "*"}, "1, 8.0, 7, 8, 9")));
  // An outdated journal would restore a history without this vote.
  EXPECT_FALSE(storage.exists);
  EXPECT_FALSE(journal.Record(JournalRecord::RowAdded(2, false, {"2", "6.7", "*", "*", "*"}, "2, 6.7, 10, 5, 5")));

  // Space again: the next change writes the journal whole, then appends go on.
  storage.failAppends = false;
  storage.failReplaces = false;
  storage.calls.clear();
  EXPECT_TRUE(journal.Record(JournalRecord::VoteState(1, 3)));
  EXPECT_TRUE(journal.Record(JournalRecord::RowRevoked()));
  EXPECT_EQ(storage.calls, (std::vector<std::string>{"Replace", "Append"}));
  const JournalState read = Read();
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0].line, "1, 8.0, 7, 8, 9");
  EXPECT_EQ(read.pictureNumber, 2);
}

TEST_F(JournalWriting, AChangeThatDoesNotFitTheRunKeepsTheFileReadable) {
  JournalState start;
  start.settings = ThreeJudges();
  ASSERT_TRUE(journal.Start(start));
  EXPECT_TRUE(journal.Record(JournalRecord::RowRevoked()));  // nothing to revoke
  const JournalContents contents = ReadJournal(storage.bytes);
  EXPECT_FALSE(contents.bad);
  EXPECT_FALSE(contents.damaged);
}

TEST_F(JournalWriting, RemoveEndsTheJournal) {
  JournalState start;
  start.settings = ThreeJudges();
  ASSERT_TRUE(journal.Start(start));
  journal.Remove();
  EXPECT_FALSE(storage.exists);
  EXPECT_FALSE(journal.Started());
  EXPECT_TRUE(journal.Record(JournalRecord::RowRevoked()));
  EXPECT_FALSE(storage.exists);
}

TEST(JournalTexts, RestoreQuestion) {
  EXPECT_EQ(RestoreQuestionText(2, "2026-12-14 at 21:05"),
            "\n  The last judging run did not end normally.  \n"
            "  Its journal holds 2 votes, the last cast on 2026-12-14 at 21:05.  \n"
            "\n  Restore them and continue that run?  \n\n");
  EXPECT_EQ(RestoreQuestionText(1, "2026-12-14 at 21:05"),
            "\n  The last judging run did not end normally.  \n"
            "  Its journal holds 1 vote, cast on 2026-12-14 at 21:05.  \n"
            "\n  Restore it and continue that run?  \n\n");
  EXPECT_EQ(DamagedRestoreQuestionText(3, "2026-12-14 at 21:05", "/data/votes.journal.2.bad"),
            "\n  The last judging run did not end normally.  \n"
            "  Its journal was damaged after vote 3: what follows cannot be read.  \n"
            "  The damaged journal was set aside as  \n  /data/votes.journal.2.bad  \n"
            "\n  Its journal holds 3 votes, the last cast on 2026-12-14 at 21:05.  \n"
            "\n  Restore them and continue that run?  \n\n");
  EXPECT_EQ(DamagedRestoreQuestionText(1, "2026-12-14 at 21:05", ""),
            "\n  The last judging run did not end normally.  \n"
            "  Its journal was damaged after vote 1: what follows cannot be read.  \n"
            "  It could not be set aside and will be replaced.  \n"
            "\n  Its journal holds 1 vote, cast on 2026-12-14 at 21:05.  \n"
            "\n  Restore it and continue that run?  \n\n");
}

TEST(JournalTexts, RecoveredFileNames) {
  struct Case {
    std::string historyFileName;
    int attempt;
    std::string expected;
  };
  const Case cases[] = {
      {"night.csv", 1, "night-recovered-2026-12-14-2105.csv"},
      {"night.csv", 3, "night-recovered-2026-12-14-2105-3.csv"},
      {"night", 1, "night-recovered-2026-12-14-2105.csv"},
      {"round.2.csv", 1, "round.2-recovered-2026-12-14-2105.csv"},
      {"", 1, "history-recovered-2026-12-14-2105.csv"},
      // Only the file's own name counts: a name from the journal cannot lead into another folder.
      {"../../etc/night.csv", 1, "night-recovered-2026-12-14-2105.csv"},
      {"..\\night.csv", 1, "night-recovered-2026-12-14-2105.csv"},
      {"..", 1, "history-recovered-2026-12-14-2105.csv"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecoveredFileName(c.historyFileName, "2026-12-14-2105", c.attempt), c.expected) << c.historyFileName;
}

// A competition's two records: a whole journal holds them after the rows, and of each kind the
// last one written stands.
TEST(JournalFormat, CompetitionRecordsReadBackAndTheLastOfEachKindStands) {
  JournalState run = ExampleRun();
  run.competitionEntries = std::string("entries\0with any bytes", 22);
  run.competitionProgress = "progress";
  const JournalContents whole = ReadJournal(EncodeJournal(run, 1300));
  EXPECT_FALSE(whole.bad);
  EXPECT_EQ(whole.records, 7u);
  EXPECT_EQ(whole.state, run);

  std::string bytes = WrittenRun();
  for (JournalRecord record : {JournalRecord::CompetitionEntries("first list"), JournalRecord::CompetitionProgress("p1"),
                               JournalRecord::CompetitionEntries("second list"), JournalRecord::CompetitionProgress("p2")})
    bytes += EncodeJournalRecord(record);
  const JournalContents appended = ReadJournal(bytes);
  ASSERT_FALSE(appended.bad);
  EXPECT_EQ(appended.state.competitionEntries, "second list");
  EXPECT_EQ(appended.state.competitionProgress, "p2");
  EXPECT_EQ(appended.state.rows, ExampleRun().rows);
}

}  // namespace
}  // namespace jurex
