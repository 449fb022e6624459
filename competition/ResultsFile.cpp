#include "competition/ResultsFile.h"

#include <vector>

#include "competition/Competition.h"
#include "competition/Csv.h"
#include "history/HistoryLines.h"

namespace jurex {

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
  std::vector<std::string> header{"Entry", "Title", "Author", "Club", "Category", "File", "Score"};
  for (std::size_t k = 1; k <= judges; ++k) header.push_back("J" + std::to_string(k));
  std::string content = CsvLine(header);

  const std::vector<Entry>& entries = competition.List().entries;
  for (EntryIndex i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    std::vector<std::string> fields{e.id, e.title, e.author, e.club, e.category, e.file};
    const VotedRow* result = competition.ResultOf(i);
    // The list's cells: picture, score, then one per judge in use.
    for (std::size_t column = 1; column < 2 + judges; ++column)
      fields.push_back(result && column < result->cells.size() ? result->cells[column] : std::string());
    content += CsvLine(fields);
  }
  return content;
}

}  // namespace jurex
