/*
 * Turns each finished vote into a list row and a CSV line, joins the lines into the file's
 * content, and picks the history header's fill and caption after a reset, a save, an added row or
 * a revoke. JudgesInUse sets how many judges the columns, rows and split lines each hold, so all
 * three agree in width.
 */
#include "history/HistoryLines.h"

#include "core/Texts.h"

namespace jurex {

// For example, 0 gives 1 and 7 gives 5.
int JudgesInUse(std::uint16_t numJudges) {
  // Judge 1 is always in use; there are at most five.
  if (numJudges < 1) return 1;
  return numJudges > 5 ? 5 : static_cast<int>(numJudges);
}

// Column 0 has an empty heading and width 0. The judge columns take the indices from 3 on, so
// numJudges 3 gives J1, J2 and J3 at 3, 4 and 5.
std::vector<HistoryColumn> HistoryColumns(std::uint16_t numJudges) {
  std::vector<HistoryColumn> columns{{0, "", true, 0}, {1, Tr("HistoryLines", "Picture"), true, 48},
                                      {2, Tr("HistoryLines", "Score"), true, 48}};
  const int judges = JudgesInUse(numJudges);
  // Texts are built by appending: GCC 12 at -O3 reports a false -Wrestrict inside std::string
  // for a literal put before a string ("J" + number).
  for (int k = 1; k <= judges; ++k) {
    std::string heading = Arg(Tr("HistoryLines", "J%1", "the column of judge %1"), {std::to_string(k)});
    columns.push_back({2 + k, heading, true, 40});
  }
  return columns;
}

HistoryRow BuildHistoryRow(std::uint16_t picture, const std::string& result,
                           const std::array<std::string, 5>& judges, bool special, std::uint16_t numJudges,
                           bool numericMode, bool hideJudgesScores) {
  HistoryRow row;
  // A special vote's picture gets an "S" in front, so picture 12 becomes "S12" in both the cell
  // and the line.
  std::string pictureText = special ? "S" : "";
  pictureText += std::to_string(picture);
  row.cells.push_back(pictureText);
  row.cells.push_back(result);
  row.line = pictureText + ", " + result;
  const int inUse = JudgesInUse(numJudges);
  for (int k = 0; k < inUse; ++k) {
    const std::string& text = judges[static_cast<std::size_t>(k)];
    // The line and the cells get the same converted text; hiding changes only the list cell to
    // "*". With numericMode 0 and judges "OUT" and "7", the line becomes "12, 8.5, O, I".
    const std::string cell = numericMode ? text : (text == "OUT" ? "O" : "I");
    row.line += ", " + cell;
    row.cells.push_back(hideJudgesScores ? "*" : cell);
  }
  return row;
}

std::vector<std::string> ListCellsOfLine(const std::string& line, bool hideJudgesScores) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    // Splits on ", " the same way BuildHistoryRow joins. A line with no separator gives one cell,
    // and an empty line gives one empty cell.
    const std::size_t end = line.find(", ", start);
    std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Picture and score first; the judges' cells follow.
    cells.push_back(hideJudgesScores && cells.size() >= 2 ? "*" : std::move(field));
    if (end == std::string::npos) return cells;
    start = end + 2;
  }
}

std::string BuildHistoryFileContent(const std::vector<std::string>& lines, std::size_t count) {
  // A count above the number of lines is cut down to it. The size adds 2 bytes for each CR LF, so
  // reserve allocates once.
  if (count > lines.size()) count = lines.size();
  std::size_t size = 0;
  for (std::size_t i = 0; i < count; ++i) size += lines[i].size() + 2;
  std::string content;
  content.reserve(size);
  for (std::size_t i = 0; i < count; ++i) {
    content += lines[i];
    content += "\r\n";
  }
  return content;
}

std::string BackupPathFor(const std::string& path) { return path + kBackupSuffix; }

bool IsAutosaveRow(std::uint16_t historyCount, bool autoSave) {
  // With autosave on, row counts 3, 6 and 9 are autosave rows; a count of 0 never is.
  return autoSave && historyCount != 0 && historyCount % 3 == 0;
}

HeaderLook HeaderAfterReset(bool autoSave, const std::string& fileName) {
  if (autoSave) return {kHeaderAutosavePending, Arg(Tr("HistoryLines", " AutoSave History to: %1"), {fileName})};
  return {kHeaderUnsaved, Tr("HistoryLines", " History: Not Saved")};
}

HeaderLook HeaderAfterSave(bool autoSave, const std::string& fileName) {
  return {kHeaderSaved, Arg(autoSave ? Tr("HistoryLines", " AutoSave History to: %1")
                                     : Tr("HistoryLines", " History saved to: %1"),
                            {fileName})};
}

HeaderLook HeaderAfterRowAdded(bool autoSave, std::uint16_t historyCount, const std::string& fileName,
                               bool autosaveFailed) {
  // On an autosave row the caption stays as the save set it, and only the fill shows whether it
  // wrote the file. Without autosave, a known file name gets a caption saying the history has
  // changed.
  if (IsAutosaveRow(historyCount, autoSave)) return {autosaveFailed ? kHeaderUnsaved : kHeaderSaved, std::nullopt};
  if (autoSave) return {kHeaderAutosavePending, std::nullopt};
  if (fileName.empty()) return {kHeaderUnsaved, std::nullopt};
  return {kHeaderUnsaved, Arg(Tr("HistoryLines", " History has changed: %1"), {fileName})};
}

HeaderLook HeaderAfterRevoke(bool autoSave) {
  return {autoSave ? kHeaderAutosavePending : kHeaderUnsaved, std::nullopt};
}

std::string LogMentionText(const std::string& logPath) {
  // Returning "" without a log lets FileWriteErrorText append this text in every case.
  if (logPath.empty()) return "";
  return Arg(Tr("HistoryLines", "  The log has the details:  \n  %1  \n\n"), {logPath});
}

std::string FileWriteErrorText(const std::string& fileName, const std::string& folder, const std::string& reason,
                               const std::string& logPath) {
#ifdef _WIN32
  // Only the programs named in %4 depend on the platform.
  const std::string editors = Tr("HistoryLines", "another editor like Excel or notepad");
#else
  const std::string editors = Tr("HistoryLines", "another program like a spreadsheet or text editor");
#endif
  return Arg(Tr("HistoryLines",
                "\n  Could not access file %1 when saving the history list.  \n  %2: %3  \n\n"
                "  Make sure it is not open in %4  \n"
                "  and then try saving the history list again.  \n\n"),
             {fileName, folder, reason, editors}) +
         LogMentionText(logPath);
}

}  // namespace jurex
