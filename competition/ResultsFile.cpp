/*
 * Builds the results CSV that other programs read. The header's judge columns follow the judges in
 * use and its tie-break columns follow the standings. Then comes one line per entry in list order,
 * filled from ComputeStandings, with CsvLine formatting every line. ResultsFilePath derives the
 * file's name from the history file's path.
 */
#include "competition/ResultsFile.h"

#include <vector>

#include "competition/Competition.h"
#include "competition/Csv.h"
#include "competition/Standings.h"
#include "history/HistoryLines.h"

namespace jurex {
namespace {

// The results file is read by other programs: its column names and its Accepted values are the
// same in every language of the console.
constexpr const char* kAcceptedValue = "Yes";
constexpr const char* kNotAcceptedValue = "No";

// Round 2 gives "Tie-break 2", the same in every language.
std::string TieBreakColumn(std::size_t round) { return "Tie-break " + std::to_string(round); }

}  // namespace

// A ".csv" suffix is removed in any letter case, and only when the file-name part has at least
// four characters, so a folder name is never cut. "night/Club.CSV" gives "night/Club-results.csv",
// and "night/a.txt" gives "night/a.txt-results.csv".
std::string ResultsFilePath(const std::string& historyPath) {
  std::string base = historyPath;
  const std::size_t name = base.find_last_of("/\\");
  const std::size_t nameStart = name == std::string::npos ? 0 : name + 1;
  if (base.size() - nameStart >= 4) {
    std::string suffix = base.substr(base.size() - 4);
    for (char& c : suffix)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (suffix == ".csv") base.resize(base.size() - 4);
  }
  return base + "-results.csv";
}

std::string ResultsFileContent(const Competition& competition, std::uint16_t numJudges) {
  const std::size_t judges = static_cast<std::size_t>(JudgesInUse(numJudges));
  // The standings are computed afresh on every call.
  const Standings standings = ComputeStandings(competition);
  std::vector<std::string> header{"Entry", "Title", "Author", "Club", "Category", "File", "Score"};
  for (std::size_t k = 1; k <= judges; ++k) header.push_back("J" + std::to_string(k));
  for (const char* column : {"Rank", "Award", "Accepted"}) header.emplace_back(column);
  for (std::size_t r = 1; r <= standings.tieBreakColumns; ++r) header.push_back(TieBreakColumn(r));
  std::string content = CsvLine(header);

  const bool accepting = competition.Choices().acceptance.kind != AcceptanceRule::Kind::kNone;
  const std::vector<Entry>& entries = competition.List().entries;
  // Every entry gets a line, even one with no standing. The fields always match the header's
  // column count, with empty texts standing in, so the columns line up.
  for (EntryIndex i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::vector<std::string> fields{e.id, e.title, e.author, e.club, e.category, e.file};
    const EntryStanding* s = standings.Of(i);
    fields.push_back(s ? s->score : std::string());
    for (std::size_t k = 0; k < judges; ++k)
      fields.push_back(s && k < s->judges.size() ? s->judges[k] : std::string());
    fields.push_back(s ? s->rank : std::string());
    fields.push_back(s ? s->award : std::string());
    // Accepted is empty when no rule is chosen or the entry has no result.
    fields.push_back(s && accepting ? (s->accepted ? kAcceptedValue : kNotAcceptedValue) : std::string());
    // Entries with fewer tie-break scores than columns are padded with empty fields.
    for (std::size_t r = 0; r < standings.tieBreakColumns; ++r)
      fields.push_back(s && r < s->tieBreaks.size() ? s->tieBreaks[r] : std::string());
    content += CsvLine(fields);
  }
  return content;
}

}  // namespace jurex
