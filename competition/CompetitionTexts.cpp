/*
 * Builds every text that the competition's Qt-free rules show or print. Each text is looked up
 * through Tr, under the context CompetitionTexts or, for the printable report, ReportTexts. Texts
 * that carry values pass them to Arg together with the text's %1, %2 placeholders, with numbers
 * first turned into decimal text. Listed joins entry names into one phrase, which the tie-break
 * question and two report lines use.
 */
#include "competition/CompetitionTexts.h"

#include "core/Texts.h"

namespace jurex::texts {
namespace {

// Counts and row numbers become plain decimal digits with no grouping, so 1200 gives "1200".
std::string Number(std::size_t n) { return std::to_string(n); }

}  // namespace

// ReadEntryCsv tells this with row 0 in two cases: when the file holds no record at all, and when
// it holds a header but no entry. ProblemLine then shows it without a row.
std::string EmptyList() { return Tr("CompetitionTexts", "The list holds no entries."); }
// This is told once, against the header row. CheckEntries then skips every per-entry file check,
// so this one line stands for all entries.
std::string NoFileColumn() {
  return Tr("CompetitionTexts", "The header row has no File column, so no entry has a picture.");
}
// As with the File column, this single line replaces a missing-title problem for each entry.
std::string NoTitleColumn() {
  return Tr("CompetitionTexts", "The header row has no Title column, so no entry has a title.");
}
// The column is named as the list's header row names it: a file's column name, never translated.
std::string ColumnTwice(const std::string& column) {
  return Arg(Tr("CompetitionTexts", "The header row names the column %1 twice; the first one is used."), {column});
}
// This is told only for a folder list that yields no entry. The kinds it names match the suffixes
// IsPictureFileName accepts.
std::string NoPictures() {
  return Tr("CompetitionTexts", "The folder holds no pictures (JPEG, PNG, TIFF or WebP files).");
}
// This is told for the header or for any record whose quoted field ran to the end of the bytes.
std::string UnclosedQuote() {
  return Tr("CompetitionTexts", "A quoted field is not closed before the end of the list.");
}
std::string NotUtf8() {
  // This is added when any field of the record had bytes that ValidUtf8 replaced. The entry is
  // still kept, with U+FFFD in place of each bad byte.
  return Tr("CompetitionTexts", "The row holds text that is not UTF-8; it shows with replacement marks.");
}
std::string TooManyFields(std::size_t fields, std::size_t columns) {
  // fields counts the record's fields and columns counts the header's. A row of 7 fields under a
  // 5-field header gives "The row has 7 fields but the header row only 5". The extra cells are
  // never read, since only the header's columns are looked up.
  return Arg(Tr("CompetitionTexts", "The row has %1 fields but the header row only %2; the extra fields are left out."),
             {Number(fields), Number(columns)});
}
std::string NoFile(const std::string& entryId) {
  return Arg(Tr("CompetitionTexts", "Entry %1 names no file."), {entryId});
}
std::string FileMissing(const std::string& entryId, const std::string& file) {
  // file is the name as the list gives it, not the resolved path, so the operator sees his own
  // cell.
  return Arg(Tr("CompetitionTexts", "Entry %1: the file \"%2\" does not exist."), {entryId, file});
}
std::string FileUnreadable(const std::string& entryId, const std::string& file) {
  return Arg(Tr("CompetitionTexts", "Entry %1: the file \"%2\" cannot be read as a picture."), {entryId, file});
}
std::string FileTwice(const std::string& entryId, const std::string& file, std::size_t firstRow) {
  // firstRow is the row of the entry that first claimed the same resolved path. The later row
  // carries the problem.
  return Arg(Tr("CompetitionTexts", "Entry %1: the file \"%2\" is also the picture of row %3."),
             {entryId, file, Number(firstRow)});
}
std::string IdTwice(const std::string& entryId, std::size_t firstRow) {
  // As with files, the first row keeps the id and each later row names it.
  return Arg(Tr("CompetitionTexts", "The entry id %1 is also the id of row %2."), {entryId, Number(firstRow)});
}
std::string NoTitle(const std::string& entryId) {
  return Arg(Tr("CompetitionTexts", "Entry %1 has no title."), {entryId});
}
std::string NameOffPattern(const std::string& file) {
  // ReadEntryFolder tells this for names whose underscore-separated parts fit no shape, for
  // example four parts without a leading number. The entry is still made.
  return Arg(Tr("CompetitionTexts", "The name \"%1\" does not fit NN_Title_Author, Title_Author or Title."), {file});
}

std::string ProblemLine(std::size_t row, const std::string& text) {
  // Row 0 stands for the list as a whole, so its text goes out bare. Any other row is prefixed:
  // row 4 and "Entry 3 has no title." give "Row 4: Entry 3 has no title.".
  if (row == 0) return text;
  return Arg(Tr("CompetitionTexts", "Row %1: %2"), {Number(row), text});
}

std::string ListChangedSince(const std::string& source) {
  // The blanks and line breaks around each sentence are part of the translated text. They pad the
  // message box, so a translation has to keep them.
  return Arg(Tr("CompetitionTexts",
                "\n  The entry list %1  \n  has changed since this run was saved.  \n\n"
                "  The run goes on with the entries as they were then,  \n"
                "  so that every score stays with its picture.  \n"
                "  Open the list again after the evening to see the changes.  \n\n"),
             {source});
}

std::string ListGoneSince(const std::string& source) {
  // This is the case where EntryListDigest can no longer read the source; the run keeps its saved
  // entries.
  return Arg(Tr("CompetitionTexts",
                "\n  The entry list %1  \n  cannot be read any more.  \n\n"
                "  The run goes on with the entries as they were when it was saved.  \n\n"),
             {source});
}

std::string CompetitionNotRestored() {
  // The votes come back even when the competition's entries cannot.
  return Tr("CompetitionTexts",
            "\n  The competition of this run could not be taken up from its journal.  \n"
            "  The votes are restored; open the entries again to go on with them.  \n\n");
}

// The operator names the awards himself (the results' settings); these are only the first names
// offered, in his language.
std::vector<std::string> DefaultAwardNames() {
  // The four names come in award order. Award k goes to place k+1, so "1st" goes to place 1 and
  // "HC" to place 4.
  return {Tr("CompetitionTexts", "1st", "award"), Tr("CompetitionTexts", "2nd", "award"),
          Tr("CompetitionTexts", "3rd", "award"), Tr("CompetitionTexts", "HC", "award: highly commended")};
}
// This marks an accepted entry in the report's rows; the column heading is report::Accepted.
std::string Accepted() { return Tr("CompetitionTexts", "Yes", "accepted"); }
// This is the name shown for entries whose category cell is empty.
std::string NoCategory() { return Tr("CompetitionTexts", "All entries"); }

// The caption is held untranslated, and RoundCaption looks it up at each call rather than once.
const char* const kRoundCaption = TrNoop("CompetitionTexts", "Tie-break Round");

std::string RoundCaption() { return Tr("CompetitionTexts", kRoundCaption); }

namespace {

// Joins the items with ", " and puts the translated " and " before the last one. {"A","B","C"}
// gives "A, B and C" and {"A","B"} gives "A and B". One item stands alone, and an empty list gives
// an empty string.
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  const std::string lastOne = Tr("CompetitionTexts", " and ", "the last of a list");
  // The first item gets no separator, the last one gets lastOne, and every item between them gets
  // a comma and a blank.
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? std::string() : i + 1 == items.size() ? lastOne : std::string(", ")) + items[i];
  return text;
}

}  // namespace

std::string TieBreakQuestion(const std::vector<std::string>& entries, const std::string& rank, std::size_t place,
                             const std::string& category) {
  // rank is the shared rank already written out, such as "=3". place is the cut-off place and
  // category is the category's name; these fill %2, %3 and %4 after the joined entries.
  return Arg(Tr("CompetitionTexts",
                "\n  %1  \n  are tied at %2 across place %3 in %4.  \n\n  Vote them again as a tie-break round?  \n"
                "  Only these entries are shown and voted; their first scores stay.  \n\n"),
             {Listed(entries), rank, Number(place), category});
}

// This is the answer when a tie-break was asked for a place where nothing is tied.
std::string NoTieAcross(std::size_t place, const std::string& category) {
  return Arg(Tr("CompetitionTexts", "\n  No entries are tied across place %1 in %2.  \n\n"), {Number(place), category});
}

// round is the number of the round still open, so a second round cannot start over it.
std::string RoundUnderWay(std::size_t round) {
  return Arg(Tr("CompetitionTexts",
                "\n  Tie-break round %1 is being voted.  \n"
                "  End it before another round starts.  \n\n"),
             {Number(round)});
}

namespace report {
std::string Title(const std::string& name) {
  // An empty name gives the bare word, with no leading " - ".
  return name.empty() ? Tr("ReportTexts", "Results") : Arg(Tr("ReportTexts", "%1 - Results"), {name});
}
std::string Date() { return Tr("ReportTexts", "Date"); }
std::string Judges() { return Tr("ReportTexts", "Judges"); }
std::string Entries() { return Tr("ReportTexts", "Entries"); }
std::string EntriesSummary(std::size_t entries, std::size_t categories) {
  // The counts are narrowed to int for the %n texts. Exactly 1 takes the singular text, and every
  // other count, 0 included, takes the %n text with its count.
  const int entryCount = static_cast<int>(entries);
  const int categoryCount = static_cast<int>(categories);
  const std::string entriesPart =
      entries == 1 ? Tr("ReportTexts", "1 entry") : Tr("ReportTexts", "%n entries", nullptr, entryCount);
  const std::string categoriesPart =
      categories == 1 ? Tr("ReportTexts", "1 category") : Tr("ReportTexts", "%n categories", nullptr, categoryCount);
  // For example, 12 entries and 3 categories join as "12 entries in 3 categories".
  return Arg(Tr("ReportTexts", "%1 in %2", "entries in categories"), {entriesPart, categoriesPart});
}
std::string Rank() { return Tr("ReportTexts", "Rank"); }
std::string Entry() { return Tr("ReportTexts", "Entry"); }
std::string TitleColumn() { return Tr("ReportTexts", "Title"); }
std::string Author() { return Tr("ReportTexts", "Author"); }
std::string Club() { return Tr("ReportTexts", "Club"); }
std::string Score() { return Tr("ReportTexts", "Score"); }
// The judge's number is written as given, so Judge(2) gives "J2".
std::string Judge(int judge) { return Arg(Tr("ReportTexts", "J%1", "a judge's column"), {std::to_string(judge)}); }
std::string TieBreak() { return Tr("ReportTexts", "Tie-break"); }
std::string Award() { return Tr("ReportTexts", "Award"); }
std::string Accepted() { return Tr("ReportTexts", "Accepted"); }
// A category keeps the name the list gives it and is never translated.
std::string Category(const std::string& name) { return name; }
std::string CategoryColumn() { return Tr("ReportTexts", "Category"); }
// rate arrives as a whole number, and threshold as text already written out. For example, "", 12,
// 40 and 30 give "Acceptances: 12 of 40 (30 %)". A threshold of "24" adds ", threshold 24", while
// an empty threshold leaves that part off.
std::string AcceptanceFigures(const std::string& threshold, std::size_t accepted, std::size_t ranked, unsigned rate) {
  const std::string figures = Arg(Tr("ReportTexts", "Acceptances: %1 of %2 (%3 %)"),
                                  {Number(accepted), Number(ranked), std::to_string(rate)});
  return threshold.empty() ? figures : figures + Arg(Tr("ReportTexts", ", threshold %1"), {threshold});
}
std::string AcceptanceLineTied(const std::vector<std::string>& entries) {
  // This lists the entries that share the score at the acceptance line, none of which was
  // accepted.
  return Arg(Tr("ReportTexts", "Tied across the acceptance line, not accepted: %1"), {Listed(entries)});
}
std::string NotVoted() { return Tr("ReportTexts", "Not voted"); }
std::string Authors() { return Tr("ReportTexts", "Authors"); }
std::string Clubs() { return Tr("ReportTexts", "Clubs"); }
std::string Total() { return Tr("ReportTexts", "Total"); }
std::string Awards() { return Tr("ReportTexts", "Awards"); }
std::string Overall() { return Tr("ReportTexts", "All categories"); }
std::string Corrections() { return Tr("ReportTexts", "Corrections"); }
std::string NoCorrections() { return Tr("ReportTexts", "No score was corrected."); }
std::string Time() { return Tr("ReportTexts", "Time"); }
std::string Before() { return Tr("ReportTexts", "Before"); }
std::string After() { return Tr("ReportTexts", "After"); }
std::string Reason() { return Tr("ReportTexts", "Reason"); }
std::string Rounds() { return Tr("ReportTexts", "Tie-break rounds"); }
// cutoff is the place after which the round's cut-off was marked, as TieBreakRound keeps it.
std::string RoundLine(std::size_t round, const std::string& category, std::size_t cutoff,
                      const std::vector<std::string>& entries) {
  return Arg(Tr("ReportTexts", "Round %1, %2, across place %3: %4"),
             {Number(round), category, Number(cutoff), Listed(entries)});
}
// This is the mark put beside a score that a Correction changed.
std::string Corrected() { return Tr("ReportTexts", "corrected", "a corrected score"); }
}  // namespace report

}  // namespace jurex::texts
