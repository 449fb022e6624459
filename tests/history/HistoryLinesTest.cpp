// The Qt-free history rules: columns, rows and lines, file content, autosave rows, header looks.
#include <gtest/gtest.h>

#include "history/HistoryLines.h"
#include "history/JournalTexts.h"

namespace jurex {
namespace {

// The column count is three plus the number of judges: a blank first column, Picture, Score, then
// J1 to Jn. For example, three judges give six headings.
TEST(HistoryColumns, FollowTheNumberOfJudges) {
  struct Case {
    std::uint16_t judges;
    std::vector<std::string> headings;
  };
  const Case cases[] = {
      {1, {"", "Picture", "Score", "J1"}},
      {2, {"", "Picture", "Score", "J1", "J2"}},
      {3, {"", "Picture", "Score", "J1", "J2", "J3"}},
      {5, {"", "Picture", "Score", "J1", "J2", "J3", "J4", "J5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    const std::vector<HistoryColumn> columns = HistoryColumns(c.judges);
    ASSERT_EQ(columns.size(), c.headings.size());
    // Each column's index must equal its position, and every column is centred, whatever the judge
    // count.
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(columns[i].index, static_cast<int>(i));
      EXPECT_EQ(columns[i].heading, c.headings[i]);
      EXPECT_TRUE(columns[i].centred);
      // Widths by position: column 0 is 0 wide, Picture and Score are 48, and every judge column
      // is 40. With two judges that is 0, 48, 48, 40, 40.
      EXPECT_EQ(columns[i].width, i == 0 ? 0 : i < 3 ? 48 : 40);
    }
  }
}

// A row yields two things: cells for the on-screen list and a comma-separated line for the file.
// Hiding scores masks only the judge cells with "*"; the line always keeps the real scores.
TEST(BuildHistoryRow, CellsAndLines) {
  using Judges = std::array<std::string, 5>;
  struct Case {
    const char* name;
    std::uint16_t picture;
    std::string result;
    Judges judges;
    bool special;
    std::uint16_t numJudges;
    bool numeric;
    bool hide;
    std::vector<std::string> cells;
    std::string line;
  };
  const Case cases[] = {
      {"numeric, three judges", 3, "8.0", {"8", "7", "9", "", ""}, false, 3, true, false,
       {"3", "8.0", "8", "7", "9"}, "3, 8.0, 8, 7, 9"},
      {"special vote", 4, "IN", {"IN", "IN", "OUT", "", ""}, true, 3, false, false,
       {"S4", "IN", "I", "I", "O"}, "S4, IN, I, I, O"},
      {"one judge: three fields", 12, "7", {"7", "5", "5", "5", "5"}, false, 1, true, false,
       {"12", "7", "7"}, "12, 7, 7"},
      {"judges not in use are ignored", 1, "6.5", {"6", "7", "x", "y", "z"}, false, 2, true, false,
       {"1", "6.5", "6", "7"}, "1, 6.5, 6, 7"},
      {"five judges, hidden scores", 9, "42.6", {"41.5", "40", "0:45", "44", "42.5"}, false, 5, true, true,
       {"9", "42.6", "*", "*", "*", "*", "*"}, "9, 42.6, 41.5, 40, 0:45, 44, 42.5"},
      {"IN/OUT with hidden scores", 2, "OUT", {"OUT", "IN", "OUT", "", ""}, true, 3, false, true,
       {"S2", "OUT", "*", "*", "*"}, "S2, OUT, O, I, O"},
      {"IN/OUT: only an exact OUT is O", 5, "IN", {"OUT", "out", "", "OUT ", "IN"}, true, 5, false, false,
       {"S5", "IN", "O", "I", "I", "I", "I"}, "S5, IN, O, I, I, I, I"},
      {"numeric texts pass unchanged in numeric mode", 65535, "100", {"OUT", "100", "", "", ""}, false, 2, true, false,
       {"65535", "100", "OUT", "100"}, "65535, 100, OUT, 100"},
  };
  // Judge slots beyond numJudges are dropped from both cells and line; the one-judge case yields
  // three fields.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryRow row = BuildHistoryRow(c.picture, c.result, c.judges, c.special, c.numJudges, c.numeric, c.hide);
    EXPECT_EQ(row.cells, c.cells);
    EXPECT_EQ(row.line, c.line);
  }
}

// The file content is the first `count` lines, each followed by CR LF, with no separator beyond
// that.
TEST(BuildHistoryFileContent, EveryLineEndsInCrLf) {
  const std::vector<std::string> lines = {"1, 7.3, 7, 8, 7", "2, 8.0, 8, 8, 8", "S1, IN, I, O, I"};
  // With a count of 1 only the first line is written; a count of 0, or an empty list, gives an
  // empty string.
  EXPECT_EQ(BuildHistoryFileContent(lines, 3), "1, 7.3, 7, 8, 7\r\n2, 8.0, 8, 8, 8\r\nS1, IN, I, O, I\r\n");
  EXPECT_EQ(BuildHistoryFileContent(lines, 1), "1, 7.3, 7, 8, 7\r\n");
  EXPECT_EQ(BuildHistoryFileContent(lines, 0), "");
  EXPECT_EQ(BuildHistoryFileContent({}, 0), "");
  // Never more lines than there are.
  EXPECT_EQ(BuildHistoryFileContent(lines, 7), BuildHistoryFileContent(lines, 3));
}

// ".backup" is appended to the full path even when the name has no extension, so "/data/show"
// becomes "/data/show.backup".
TEST(BackupPathFor, AppendsBackupToTheWholePath) {
  EXPECT_EQ(BackupPathFor("/data/show.csv"), "/data/show.csv.backup");
  EXPECT_EQ(BackupPathFor("/data/show"), "/data/show.backup");
}

// Autosave rows are the positive multiples of three, and only with autosave on. Count 0 is
// excluded even though 0 % 3 is 0.
TEST(IsAutosaveRow, EveryThirdRowWithAutosaveOn) {
  for (std::uint16_t count = 0; count <= 12; ++count) {
    SCOPED_TRACE(count);
    // Across 0 to 12 that is exactly 3, 6, 9 and 12.
    EXPECT_EQ(IsAutosaveRow(count, true), count == 3 || count == 6 || count == 9 || count == 12);
    EXPECT_FALSE(IsAutosaveRow(count, false));
  }
}

// Every situation of the header table: caption (absent: unchanged) and fill.
TEST(HeaderLooks, EverySituation) {
  struct Case {
    const char* situation;
    HeaderLook look;
    HeaderLook expected;
  };
  // A nullopt caption means the caption is left as it is. Only reset, save, and a row added with
  // autosave off and a file name set produce text.
  const std::string name = "show.csv";
  // The fill is 0x5CFF5C after a successful save or autosave, and 0xE0FFE0 with autosave on but no
  // write on this row. It is 0x5CFFFF with autosave off or when the autosave failed.
  const Case cases[] = {
      {"reset, autosave on", HeaderAfterReset(true, name), {0xE0FFE0, " AutoSave History to: show.csv"}},
      {"reset, autosave off", HeaderAfterReset(false, name), {0x5CFFFF, " History: Not Saved"}},
      {"reset, autosave off, no file", HeaderAfterReset(false, ""), {0x5CFFFF, " History: Not Saved"}},
      {"saved, autosave on", HeaderAfterSave(true, name), {0x5CFF5C, " AutoSave History to: show.csv"}},
      {"saved, autosave off", HeaderAfterSave(false, name), {0x5CFF5C, " History saved to: show.csv"}},
      {"row added, autosave on, autosaved (3rd row)", HeaderAfterRowAdded(true, 3, name), {0x5CFF5C, std::nullopt}},
      {"row added, autosave on, the autosave failed", HeaderAfterRowAdded(true, 3, name, true),
       {0x5CFFFF, std::nullopt}},
      {"row added, autosave on, no autosave (4th row)", HeaderAfterRowAdded(true, 4, name),
       {0xE0FFE0, std::nullopt}},
      {"row added, autosave off, no file name", HeaderAfterRowAdded(false, 3, ""), {0x5CFFFF, std::nullopt}},
      {"row added, autosave off, file name set", HeaderAfterRowAdded(false, 1, name),
       {0x5CFFFF, " History has changed: show.csv"}},
      {"row revoked, autosave on", HeaderAfterRevoke(true), {0xE0FFE0, std::nullopt}},
      {"row revoked, autosave off", HeaderAfterRevoke(false), {0x5CFFFF, std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    EXPECT_EQ(c.look.fill, c.expected.fill);
    EXPECT_EQ(c.look.caption, c.expected.caption);
  }
}

// When a log path is given, each message equals its log-free text with the log mention appended at
// the very end.
TEST(FileMessages, NameTheLogWhenThereIsOne) {
  const std::string log = "/home/club/.local/state/jurex/jurex.log";
  const std::string mention = "  The log has the details:  \n  " + log + "  \n\n";
  struct Case {
    const char* what;
    std::string withoutLog, withLog;
  } const cases[] = {
      {"history file", FileWriteErrorText("a.csv", "/x", "Disk full"), FileWriteErrorText("a.csv", "/x", "Disk full", log)},
      {"journal", JournalWriteFailedText("/d"), JournalWriteFailedText("/d", log)},
      {"bad journal", BadJournalText("/d/votes.journal.bad"), BadJournalText("/d/votes.journal.bad", log)},
      {"recovery", RecoveryFailedText(3, "/d/votes.journal.bad"), RecoveryFailedText(3, "/d/votes.journal.bad", log)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a log path, no text refers to a log at all.
    EXPECT_EQ(c.withoutLog.find("log has"), std::string::npos);
    EXPECT_EQ(c.withLog, c.withoutLog + mention);
  }
}

}  // namespace
}  // namespace jurex
