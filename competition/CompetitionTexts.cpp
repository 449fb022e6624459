#include "competition/CompetitionTexts.h"

namespace jurex::texts {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string EmptyList() { return "The list holds no entries."; }
std::string NoFileColumn() { return "The header row has no File column, so no entry has a picture."; }
std::string NoTitleColumn() { return "The header row has no Title column, so no entry has a title."; }
std::string ColumnTwice(const std::string& column) {
  return "The header row names the column " + column + " twice; the first one is used.";
}
std::string NoPictures() { return "The folder holds no pictures (JPEG, PNG, TIFF or WebP files)."; }
std::string UnclosedQuote() { return "A quoted field is not closed before the end of the list."; }
std::string NotUtf8() { return "The row holds text that is not UTF-8; it shows with replacement marks."; }
std::string TooManyFields(std::size_t fields, std::size_t columns) {
  return "The row has " + std::to_string(fields) + " fields but the header row only " + std::to_string(columns) +
         "; the extra fields are left out.";
}
std::string NoFile(const std::string& entryId) { return "Entry " + entryId + " names no file."; }
std::string FileMissing(const std::string& entryId, const std::string& file) {
  return "Entry " + entryId + ": the file " + Quoted(file) + " does not exist.";
}
std::string FileUnreadable(const std::string& entryId, const std::string& file) {
  return "Entry " + entryId + ": the file " + Quoted(file) + " cannot be read as a picture.";
}
std::string FileTwice(const std::string& entryId, const std::string& file, std::size_t firstRow) {
  return "Entry " + entryId + ": the file " + Quoted(file) + " is also the picture of row " +
         std::to_string(firstRow) + ".";
}
std::string IdTwice(const std::string& entryId, std::size_t firstRow) {
  return "The entry id " + entryId + " is also the id of row " + std::to_string(firstRow) + ".";
}
std::string NoTitle(const std::string& entryId) { return "Entry " + entryId + " has no title."; }
std::string NameOffPattern(const std::string& file) {
  return "The name " + Quoted(file) + " does not fit NN_Title_Author, Title_Author or Title.";
}

std::string ProblemLine(std::size_t row, const std::string& text) {
  if (row == 0) return text;
  return "Row " + std::to_string(row) + ": " + text;
}

const char* const kRestoredCaption = "Competition";

std::string ListChangedSince(const std::string& source) {
  return "\n  The entry list " + source + "  \n  has changed since this run was saved.  \n\n"
         "  The run goes on with the entries as they were then,  \n"
         "  so that every score stays with its picture.  \n"
         "  Open the list again after the evening to see the changes.  \n\n";
}

std::string ListGoneSince(const std::string& source) {
  return "\n  The entry list " + source + "  \n  cannot be read any more.  \n\n"
         "  The run goes on with the entries as they were when it was saved.  \n\n";
}

std::string CompetitionNotRestored() {
  return "\n  The competition of this run could not be taken up from its journal.  \n"
         "  The votes are restored; open the entries again to go on with them.  \n\n";
}

std::vector<std::string> DefaultAwardNames() { return {"1st", "2nd", "3rd", "HC"}; }
std::string TieBreakColumn(std::size_t round) { return "Tie-break " + std::to_string(round); }
std::string Accepted() { return "Yes"; }
std::string NotAccepted() { return "No"; }
std::string NoCategory() { return "All entries"; }

const char* const kRoundCaption = "Tie-break Round";

namespace {

std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace

std::string TieBreakQuestion(const std::vector<std::string>& entries, const std::string& rank, std::size_t place,
                             const std::string& category) {
  return "\n  " + Listed(entries) + "  \n  are tied at " + rank + " across place " + std::to_string(place) + " in " +
         category + ".  \n\n  Vote them again as a tie-break round?  \n"
         "  Only these entries are shown and voted; their first scores stay.  \n\n";
}

std::string NoTieAcross(std::size_t place, const std::string& category) {
  return "\n  No entries are tied across place " + std::to_string(place) + " in " + category + ".  \n\n";
}

std::string RoundUnderWay(std::size_t round) {
  return "\n  Tie-break round " + std::to_string(round) + " is being voted.  \n"
         "  End it before another round starts.  \n\n";
}

namespace report {
std::string Title(const std::string& name) { return name.empty() ? "Results" : name + " - Results"; }
std::string Date() { return "Date"; }
std::string Judges() { return "Judges"; }
std::string Entries() { return "Entries"; }
std::string EntriesSummary(std::size_t entries, std::size_t categories) {
  return std::to_string(entries) + (entries == 1 ? " entry" : " entries") + " in " + std::to_string(categories) +
         (categories == 1 ? " category" : " categories");
}
std::string Rank() { return "Rank"; }
std::string Entry() { return "Entry"; }
std::string TitleColumn() { return "Title"; }
std::string Author() { return "Author"; }
std::string Club() { return "Club"; }
std::string Score() { return "Score"; }
std::string TieBreak() { return "Tie-break"; }
std::string Award() { return "Award"; }
std::string Accepted() { return "Accepted"; }
std::string Category(const std::string& name) { return name; }
std::string CategoryColumn() { return "Category"; }
std::string AcceptanceFigures(const std::string& threshold, std::size_t accepted, std::size_t ranked, unsigned rate) {
  return "Acceptances: " + std::to_string(accepted) + " of " + std::to_string(ranked) + " (" + std::to_string(rate) +
         " %)" + (threshold.empty() ? std::string() : ", threshold " + threshold);
}
std::string AcceptanceLineTied(const std::vector<std::string>& entries) {
  return "Tied across the acceptance line, not accepted: " + Listed(entries);
}
std::string NotVoted() { return "Not voted"; }
std::string Authors() { return "Authors"; }
std::string Clubs() { return "Clubs"; }
std::string Total() { return "Total"; }
std::string Awards() { return "Awards"; }
std::string Overall() { return "All categories"; }
std::string Corrections() { return "Corrections"; }
std::string NoCorrections() { return "No score was corrected."; }
std::string Time() { return "Time"; }
std::string Before() { return "Before"; }
std::string After() { return "After"; }
std::string Reason() { return "Reason"; }
std::string Rounds() { return "Tie-break rounds"; }
std::string RoundLine(std::size_t round, const std::string& category, std::size_t cutoff,
                      const std::vector<std::string>& entries) {
  return "Round " + std::to_string(round) + ", " + category + ", across place " + std::to_string(cutoff) + ": " +
         Listed(entries);
}
std::string Corrected() { return "corrected"; }
}  // namespace report

}  // namespace jurex::texts
