// Entry lists: CSV files as spreadsheets write them, good and bad, and folders of images named by the
// patterns; every problem with its row.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "competition/CompetitionTexts.h"
#include "competition/Csv.h"
#include "competition/EntryLists.h"
#include "competition/NaturalOrder.h"

namespace jurex::test {
namespace {

// The disk of the tests: these files are pictures, "bad.jpg" is a file that is no picture, the
// rest are missing.
PictureFileState Probe(const std::string& path) {
  // The only paths that probe as readable pictures. A path must match one of them exactly, so the
  // loader has to join "/club" with "pics\\d.png" into "/club/pics/d.png" for that case to pass.
  static const std::set<std::string> pictures{"/club/a.jpg", "/club/b.jpg", "/club/c.jpg", "/club/pics/d.png",
                                              "/elsewhere/e.jpg", "/club/Sea; Sky.jpg"};
  if (pictures.count(path)) return PictureFileState::kReadable;
  // The one path reported unreadable. It drives the "cannot be read as a picture" problem in both
  // the CSV test and the folder test.
  if (path == "/club/bad.jpg") return PictureFileState::kUnreadable;
  // Any other path counts as missing. For example, "/club/gone.jpg" gives the "does not exist"
  // problem.
  return PictureFileState::kMissing;
}

// An Entry flattened to plain fields, so a whole list compares in one EXPECT_EQ. For CSV lists,
// row is the line in the file with the header as 1, so the first entry is row 2. For folder lists,
// row is the picture's place in natural order, counting from 1.
struct Row {
  std::string id, title, author, club, category, file, path;
  std::size_t row;
};

std::vector<Row> RowsOf(const EntryList& list) {
  std::vector<Row> rows;
  // The fields are copied in the same order Row declares them, because the braces fill the
  // aggregate by position.
  for (const Entry& e : list.entries) rows.push_back({e.id, e.title, e.author, e.club, e.category, e.file, e.path, e.row});
  return rows;
}

// EXPECT_EQ on two vectors of Row needs this operator. It is declared in the test's own namespace
// so argument-dependent lookup finds it.
bool operator==(const Row& a, const Row& b) {
  return a.id == b.id && a.title == b.title && a.author == b.author && a.club == b.club && a.category == b.category &&
         a.file == b.file && a.path == b.path && a.row == b.row;
}

// PrintTo is the hook gtest calls to print a Row in a failure message. Without it a mismatch would
// show only raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.id << "|" << r.title << "|" << r.author << "|" << r.club << "|" << r.category << "|" << r.file
      << "|" << r.path << "|row " << r.row << "}";
}

// Each problem is rendered through texts::ProblemLine, so the expectations check the exact text a
// user sees. Problems about the whole list are expected without a "Row" prefix.
std::vector<std::string> ProblemLines(const EntryList& list) {
  std::vector<std::string> lines;
  for (const EntryProblem& p : list.problems) lines.push_back(texts::ProblemLine(p.row, p.text));
  return lines;
}

// bytes are a file's raw contents as a spreadsheet saves them. entries and problems are the
// expected results in order.
struct CsvCase {
  const char* name;
  std::string bytes;
  std::vector<Row> entries;
  std::vector<std::string> problems;
};

TEST(EntryCsv, ReadsGoodAndBadListsWithEveryProblemAndItsRow) {
  // The UTF-8 byte-order mark. The cases expect it to be skipped, so a header that starts with it
  // is still recognised.
  const std::string bom = "\xEF\xBB\xBF";
  // Among the cases: a blank line is skipped but still counted, so "/elsewhere/e.jpg" stays at row
  // 4. A lone Latin-1 byte becomes the three-byte replacement mark. A missing Entry column numbers
  // the entries 1, 2, and so on. A bad file or a duplicate still keeps its entry and only adds a
  // problem.
  const CsvCase cases[] = {
      {"commas, CR LF, every column",
       "Entry,Title,Author,Club,Category,File\r\n7,Dawn,Ann Lee,North,Open,a.jpg\r\n8,Dusk,Bo Ng,South,Nature,b.jpg\r\n",
       {{"7", "Dawn", "Ann Lee", "North", "Open", "a.jpg", "/club/a.jpg", 2},
        {"8", "Dusk", "Bo Ng", "South", "Nature", "b.jpg", "/club/b.jpg", 3}},
       {}},
      {"semicolons, a byte-order mark, columns in another order and case, LF only",
       bom + "file;AUTHOR;title\na.jpg;Ann;Dawn\nb.jpg;Bo;Dusk\n",
       {{"1", "Dawn", "Ann", "", "", "a.jpg", "/club/a.jpg", 2}, {"2", "Dusk", "Bo", "", "", "b.jpg", "/club/b.jpg", 3}},
       {}},
      {"quoted separators, doubled quotes, a line break in a title, blanks around fields",
       "Title,File,Author\r\n\"Red, White\", a.jpg ,\"Ann \"\"Red\"\" Lee\"\r\n\"Two\r\nLines\",b.jpg,Bo\r\n",
       {{"1", "Red, White", "Ann \"Red\" Lee", "", "", "a.jpg", "/club/a.jpg", 2},
        {"2", "Two\r\nLines", "Bo", "", "", "b.jpg", "/club/b.jpg", 3}},
       {}},
      {"a semicolon list whose file names hold a semicolon in quotes, and a comma in a title",
       "Title;File\r\nSea, Sky;\"Sea; Sky.jpg\"\r\n",
       {{"1", "Sea, Sky", "", "", "", "Sea; Sky.jpg", "/club/Sea; Sky.jpg", 2}},
       {}},
      {"subfolders, backslashes, an absolute path; blank lines keep their rows",
       "File,Title\r\npics\\d.png,Four\r\n\r\n/elsewhere/e.jpg,Five\r\n",
       {{"1", "Four", "", "", "", "pics\\d.png", "/club/pics/d.png", 2},
        {"2", "Five", "", "", "", "/elsewhere/e.jpg", "/elsewhere/e.jpg", 4}},
       {}},
      {"missing, unreadable and unnamed files; an empty title",
       "Entry,Title,File\r\n1,One,a.jpg\r\n2,Two,gone.jpg\r\n3,Three,bad.jpg\r\n4,Four,\r\n5,,b.jpg\r\n",
       {{"1", "One", "", "", "", "a.jpg", "/club/a.jpg", 2},
        {"2", "Two", "", "", "", "gone.jpg", "/club/gone.jpg", 3},
        {"3", "Three", "", "", "", "bad.jpg", "/club/bad.jpg", 4},
        {"4", "Four", "", "", "", "", "", 5},
        {"5", "", "", "", "", "b.jpg", "/club/b.jpg", 6}},
       {"Row 3: Entry 2: the file \"gone.jpg\" does not exist.",
        "Row 4: Entry 3: the file \"bad.jpg\" cannot be read as a picture.", "Row 5: Entry 4 names no file.",
        "Row 6: Entry 5 has no title."}},
      {"duplicate files and ids",
       "Entry,Title,File\r\n1,One,a.jpg\r\n2,Two,a.jpg\r\n1,Three,b.jpg\r\n",
       {{"1", "One", "", "", "", "a.jpg", "/club/a.jpg", 2},
        {"2", "Two", "", "", "", "a.jpg", "/club/a.jpg", 3},
        {"1", "Three", "", "", "", "b.jpg", "/club/b.jpg", 4}},
       {"Row 3: Entry 2: the file \"a.jpg\" is also the picture of row 2.",
        "Row 4: The entry id 1 is also the id of row 2."}},
      {"no File column, no Title column: told once, by the header",
       "Name,Author\r\nDawn,Ann\r\n",
       {{"1", "", "Ann", "", "", "", "", 2}},
       {"Row 1: The header row has no File column, so no entry has a picture.",
        "Row 1: The header row has no Title column, so no entry has a title."}},
      {"a column named twice, too many fields, an unclosed quote at the end",
       "File,Title,file\r\na.jpg,One,x\r\nb.jpg,Two,y,z\r\nc.jpg,\"Three\r\n",
       {{"1", "One", "", "", "", "a.jpg", "/club/a.jpg", 2},
        {"2", "Two", "", "", "", "b.jpg", "/club/b.jpg", 3},
        {"3", "Three\r\n", "", "", "", "c.jpg", "/club/c.jpg", 4}},
       {"Row 1: The header row names the column File twice; the first one is used.",
        "Row 3: The row has 4 fields but the header row only 3; the extra fields are left out.",
        "Row 4: A quoted field is not closed before the end of the list."}},
      {"text that is not UTF-8 (Latin-1)",
       "File,Title\r\na.jpg,Caf\xE9\r\n",
       {{"1", "Caf\xEF\xBF\xBD", "", "", "", "a.jpg", "/club/a.jpg", 2}},
       {"Row 2: The row holds text that is not UTF-8; it shows with replacement marks."}},
      {"only a header", "File,Title\r\n", {}, {"The list holds no entries."}},
      {"nothing at all", "", {}, {"The list holds no entries."}},
      {"only a byte-order mark and blank lines", bom + "\r\n\r\n", {}, {"The list holds no entries."}},
  };
  for (const CsvCase& c : cases) {
    // The case name goes into every failure message, so a failing case can be found among the
    // thirteen.
    SCOPED_TRACE(c.name);
    // "/club" is the folder that relative file names are joined to. An absolute name is used as it
    // stands.
    const EntryList list = ReadEntryCsv(c.bytes, "/club", Probe);
    // Only ReadEntryFolder sets folder; a list read from CSV never does.
    EXPECT_FALSE(list.folder);
    EXPECT_EQ(RowsOf(list), c.entries);
    EXPECT_EQ(ProblemLines(list), c.problems);
  }
}

TEST(EntryCsv, ResultsAreWrittenAsRfc4180) {
  // The expected line shows the rules: a field is quoted only when it holds a comma, a quote or a
  // line break. Quotes inside are doubled, an empty field stays empty, a semicolon needs no
  // quoting, and the line ends in CR LF.
  EXPECT_EQ(CsvLine({"plain", "a,b", "say \"hi\"", "two\nlines", "", "semi;colon"}),
            "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",,semi;colon\r\n");
  // What is written reads back the same, whatever it holds.
  const std::vector<std::string> fields{"Entry", "\"quoted\"", "a,b\r\nc", "Zoë"};
  // Two copies are written, so the second record starts right after a quoted CR LF inside the
  // first. Reading it back whole proves that line break did not split the record.
  const CsvTable table = ReadCsv(CsvLine(fields) + CsvLine(fields));
  // ASSERT stops the test before records[1] could be read out of range.
  ASSERT_EQ(table.records.size(), 2u);
  EXPECT_EQ(table.records[1].fields, fields);
}

struct FolderCase {
  const char* name;
  // The folder's file names in listing order. The reader must sort them itself and leave out
  // anything that is not a picture.
  std::vector<std::string> files;
  std::vector<Row> entries;
  std::vector<std::string> problems;
};

TEST(EntryFolder, TakesThePicturesInNaturalOrderWithTitlesAndAuthorsFromTheirNames) {
  // In the first case, "2_Dawn_Ann Lee.JPG" comes before "10_..." because 2 < 10, and its id comes
  // from the number. Names without a number take their place as id (3, 4, 5). "notes.txt" and the
  // bare ".jpg" are dropped. In the second case, "01" sorts before "1", and two-part names that
  // start with a number fit no pattern.
  const FolderCase cases[] = {
      {"the three patterns; other files left out; 2 before 10",
       {"10_Dusk_Bo Ng.jpg", "notes.txt", "2_Dawn_Ann Lee.JPG", "Harbour_Cy.png", "Moon.webp", "scan.tiff", ".jpg"},
       {{"2", "Dawn", "Ann Lee", "", "", "2_Dawn_Ann Lee.JPG", "/club/2_Dawn_Ann Lee.JPG", 1},
        {"10", "Dusk", "Bo Ng", "", "", "10_Dusk_Bo Ng.jpg", "/club/10_Dusk_Bo Ng.jpg", 2},
        {"3", "Harbour", "Cy", "", "", "Harbour_Cy.png", "/club/Harbour_Cy.png", 3},
        {"4", "Moon", "", "", "", "Moon.webp", "/club/Moon.webp", 4},
        {"5", "scan", "", "", "", "scan.tiff", "/club/scan.tiff", 5}},
       {}},
      {"names that do not fit, an empty title, a number twice",
       {"01_Dawn.jpg", "02_Sea_at_Dawn_Ann.jpg", "Sea_at_Dawn.jpg", "03__Bo.jpg", "1_Dusk_Cy.jpg"},
       {{"01", "Dawn", "", "", "", "01_Dawn.jpg", "/club/01_Dawn.jpg", 1},
        {"1", "Dusk", "Cy", "", "", "1_Dusk_Cy.jpg", "/club/1_Dusk_Cy.jpg", 2},
        {"02", "Sea_at_Dawn_Ann", "", "", "", "02_Sea_at_Dawn_Ann.jpg", "/club/02_Sea_at_Dawn_Ann.jpg", 3},
        {"03", "", "Bo", "", "", "03__Bo.jpg", "/club/03__Bo.jpg", 4},
        {"5", "Sea_at_Dawn", "", "", "", "Sea_at_Dawn.jpg", "/club/Sea_at_Dawn.jpg", 5}},
       {"Row 1: The name \"01_Dawn.jpg\" does not fit NN_Title_Author, Title_Author or Title.",
        "Row 3: The name \"02_Sea_at_Dawn_Ann.jpg\" does not fit NN_Title_Author, Title_Author or Title.",
        "Row 4: Entry 03 has no title.",
        "Row 5: The name \"Sea_at_Dawn.jpg\" does not fit NN_Title_Author, Title_Author or Title."}},
      {"no pictures", {"readme.txt", "list.csv"}, {}, {"The folder holds no pictures (JPEG, PNG, TIFF or WebP files)."}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every file of the folder is a picture on this disk.
    const EntryList list = ReadEntryFolder(c.files, "/club", [](const std::string&) { return PictureFileState::kReadable; });
    // Set for every folder list, including the one with no pictures.
    EXPECT_TRUE(list.folder);
    EXPECT_EQ(RowsOf(list), c.entries);
    EXPECT_EQ(ProblemLines(list), c.problems);
  }
}

TEST(EntryFolder, TellsAPictureThatCannotBeRead) {
  const EntryList list = ReadEntryFolder({"a.jpg", "bad.jpg"}, "/club", Probe);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(ProblemLines(list), std::vector<std::string>{"Row 2: Entry 2: the file \"bad.jpg\" cannot be read as a picture."});
}

TEST(NaturalOrder, NumbersCompareByValueAndLettersWithoutCase) {
  // Each pair must be strictly ordered. Digits compare by value, and "01" comes before "1".
  // Letters ignore case, yet "A" still sorts before "a". "x" sorts before "x1". In "007b" and "7c"
  // the numbers are equal, so b against c decides.
  const std::vector<std::pair<std::string, std::string>> before{
      {"2_a", "10_a"}, {"a2", "a10"},   {"a", "B"},      {"img9.jpg", "img10.jpg"}, {"01", "1"},
      {"x", "x1"},     {"a 2 b", "a 10"}, {"007b", "7c"}, {"A", "a"}};
  // Both directions are checked, so the ordering is asymmetric and not merely true for everything.
  for (const auto& [a, b] : before) {
    EXPECT_TRUE(NaturalLess(a, b)) << a << " < " << b;
    EXPECT_FALSE(NaturalLess(b, a)) << b << " !< " << a;
  }
  // Equal strings are not less than each other, which std::sort requires of its comparison.
  EXPECT_FALSE(NaturalLess("same", "same"));
}

}  // namespace
}  // namespace jurex::test
