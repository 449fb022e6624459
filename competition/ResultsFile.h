#pragma once
// The results file of a competition, written beside the history file at each of its saves: one line
// per entry in the list's order, with the texts the history list shows for the entry's final result
// (after corrections), its rank in its category, award, acceptance and tie-break scores.
// UTF-8, RFC 4180, CR LF. Free of Qt.
#include <cstdint>
#include <string>

namespace jurex {

class Competition;

// "<history file name without .csv>-results.csv" in the history file's folder.
std::string ResultsFilePath(const std::string& historyPath);

// The header Entry,Title,Author,Club,Category,File,Score,J1,...,Jn (the judges in use),Rank,Award,
// Accepted, then one tie-break column for each round an entry was voted in (as many as the most any
// entry has); then each entry. Everything after File is empty for an entry without a result;
// Accepted says Yes or No once an acceptance rule is chosen.
std::string ResultsFileContent(const Competition& competition, std::uint16_t numJudges);

}  // namespace jurex
