#pragma once
// The Qt-free rules of the history: how a finished vote becomes a list row and a file line, what the
// history file holds, when autosave writes it, and which caption and fill the history header takes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

namespace jurex {

// Fills of the history header.
constexpr ColorRef kHeaderSaved = kPanelGreen;        // the file holds the history as shown
constexpr ColorRef kHeaderAutosavePending = kPaleGreen;  // autosave will write the rows shown
constexpr ColorRef kHeaderUnsaved = kPromptYellow;    // the history is not (or no longer) in a file

// Background and text background of the history list.
constexpr ColorRef kHistoryListBackground = 0xF0F0F0;

// One column of the history list.
struct HistoryColumn {
  int index = 0;
  std::string heading;
  bool centred = true;
  int width = 0;  // pixels
  friend bool operator==(const HistoryColumn&, const HistoryColumn&) = default;
};

// The number of judge columns and judge fields for the configured number of judges (1, 2, 3 or 5);
// judge 1 always counts.
int JudgesInUse(std::uint16_t numJudges);

// The list's columns: a hidden column 0, "Picture", "Score", then "J1" .. "Jn".
std::vector<HistoryColumn> HistoryColumns(std::uint16_t numJudges);

// A finished vote as the list shows it and as the file holds it.
struct HistoryRow {
  std::vector<std::string> cells;  // texts of columns 1.. (picture, score, one per judge in use)
  std::string line;                // the file line without its line end
};

// Builds the row of one vote. judges holds all five final entry texts; only the judges in use count.
// In IN/OUT mode (numericMode 0) each judge cell is "O" for "OUT" and "I" for anything else. Hidden
// scores show "*" in the judge cells, while the line keeps the real cells.
HistoryRow BuildHistoryRow(std::uint16_t picture, const std::string& result,
                           const std::array<std::string, 5>& judges, bool special, std::uint16_t numJudges,
                           bool numericMode, bool hideJudgesScores);

// The list texts of a file line: the line's fields, with "*" for every judge's cell when the
// judges' scores are hidden.
std::vector<std::string> ListCellsOfLine(const std::string& line, bool hideJudgesScores);

// The whole file: the first `count` lines, each followed by CR LF; empty when count is 0.
std::string BuildHistoryFileContent(const std::vector<std::string>& lines, std::size_t count);

// The backup of a history file: the full path with ".backup" appended.
constexpr char kBackupSuffix[] = ".backup";
std::string BackupPathFor(const std::string& path);

// Autosave writes the file whenever a new row makes the row count a multiple of three.
bool IsAutosaveRow(std::uint16_t historyCount, bool autoSave);

// A look of the history header: its fill, and its caption when the caption changes.
struct HeaderLook {
  ColorRef fill = 0;
  std::optional<std::string> caption;
  friend bool operator==(const HeaderLook&, const HeaderLook&) = default;
};

// After start-up, the start and every restart of voting.
HeaderLook HeaderAfterReset(bool autoSave, const std::string& fileName);
// After the file was written.
HeaderLook HeaderAfterSave(bool autoSave, const std::string& fileName);
// After a row was added and made the row count historyCount (after the autosave, if this row had
// one: the fill turns green when that save wrote the file, yellow when it failed, and the caption
// is the save's).
HeaderLook HeaderAfterRowAdded(bool autoSave, std::uint16_t historyCount, const std::string& fileName,
                               bool autosaveFailed = false);
// After the last row was revoked.
HeaderLook HeaderAfterRevoke(bool autoSave);

// The message shown when the history file cannot be written: the file's name, then on a line of
// its own the folder and the system's reason; with logPath, the log that has the details.
std::string FileWriteErrorText(const std::string& fileName, const std::string& folder, const std::string& reason,
                               const std::string& logPath = {});
// The closing lines of a message about files that names the log ("" without a log).
std::string LogMentionText(const std::string& logPath);

}  // namespace jurex
