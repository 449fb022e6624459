#pragma once
// The texts of the competition that its Qt-free rules build: the problems of an entry list, the
// messages about a competition taken up from the journal, the questions about tie-break rounds and
// the printable report. They are in the operator's language (core/Texts.h); the names and values of
// the results file's columns are not texts of his and stay as they are (ResultsFile.cpp). The
// windows' own texts are in their Qt code.
#include <cstddef>
#include <string>
#include <vector>

namespace jurex::texts {

// Problems of an entry list.
std::string EmptyList();
std::string NoFileColumn();
std::string NoTitleColumn();
std::string ColumnTwice(const std::string& column);
std::string NoPictures();
std::string UnclosedQuote();
std::string NotUtf8();
std::string TooManyFields(std::size_t fields, std::size_t columns);
std::string NoFile(const std::string& entryId);
std::string FileMissing(const std::string& entryId, const std::string& file);
std::string FileUnreadable(const std::string& entryId, const std::string& file);
std::string FileTwice(const std::string& entryId, const std::string& file, std::size_t firstRow);
std::string IdTwice(const std::string& entryId, std::size_t firstRow);
std::string NoTitle(const std::string& entryId);
std::string NameOffPattern(const std::string& file);

// How a problem is listed: "Row 4: ..." or the text alone for the list as a whole.
std::string ProblemLine(std::size_t row, const std::string& text);

// Message boxes about a competition taken up from the journal.
std::string ListChangedSince(const std::string& source);
std::string ListGoneSince(const std::string& source);
std::string CompetitionNotRestored();

// The results of the evening.
std::vector<std::string> DefaultAwardNames();  // "1st", "2nd", "3rd", "HC"
std::string Accepted();                         // "Yes", an accepted entry in the report
// How a category is named where the list gives none.
std::string NoCategory();

// The operator's questions and notes about the results (caption, then the texts).
extern const char* const kRoundCaption;  // "Tie-break Round"
std::string RoundCaption();              // kRoundCaption in the operator's language
// "E3 "Dunes" and E5 "Ember" are tied at =3 across place 3 in Open. Vote them again ...?"
std::string TieBreakQuestion(const std::vector<std::string>& entries, const std::string& rank, std::size_t place,
                             const std::string& category);
std::string NoTieAcross(std::size_t place, const std::string& category);
std::string RoundUnderWay(std::size_t round);

// The printable report.
namespace report {
std::string Title(const std::string& name);  // "<name> - Results", or "Results" without a name
std::string Date();
std::string Judges();
std::string Entries();
std::string EntriesSummary(std::size_t entries, std::size_t categories);
std::string Rank();
std::string Entry();
std::string TitleColumn();
std::string Author();
std::string Club();
std::string Score();
std::string Judge(int judge);  // "J2"
std::string TieBreak();
std::string Award();
std::string Accepted();
std::string Category(const std::string& name);
std::string CategoryColumn();
std::string AcceptanceFigures(const std::string& threshold, std::size_t accepted, std::size_t ranked, unsigned rate);
std::string AcceptanceLineTied(const std::vector<std::string>& entries);
std::string NotVoted();
std::string Authors();
std::string Clubs();
std::string Total();
std::string Awards();
std::string Overall();
std::string Corrections();
std::string NoCorrections();
std::string Time();
std::string Before();
std::string After();
std::string Reason();
std::string Rounds();
std::string RoundLine(std::size_t round, const std::string& category, std::size_t cutoff,
                      const std::vector<std::string>& entries);
std::string Corrected();  // the mark of a corrected score
}  // namespace report

}  // namespace jurex::texts
