// Saving a history of five judges' votes: the file content alone, the writer (the whole file
// written and synced under a temporary name, then renamed into place with the previous file as its
// backup, the folder synced), and the Save History command as a whole. The writer's figure is an
// autosave's cost on this machine's disk (the temporary folder), mostly the two syncs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/JudgingCore.h"
#include "history/HistoryLines.h"
#include "history/JudgingHistory.h"
#include "history/QtHistoryFileWriter.h"
#include "tests/support/NullConsole.h"
#include "tests/support/ScriptedKeyboardSource.h"

namespace jurex {
namespace {

constexpr int kRows = 10000;

class CountingList : public IHistoryListView {
 public:
  void InsertColumn(int, const std::string&, bool, int) override {}
  void SetBackgroundColours(ColorRef, ColorRef) override {}
  int InsertItem(int index, const std::string&) override {
    ++count;
    return index;
  }
  void SetItemText(int, int, const std::string&) override {}
  void EnsureVisible(int) override {}
  void DeleteItem(int) override { --count; }
  void DeleteAllItems() override { count = 0; }
  int GetItemCount() const override { return count; }
  int count = 0;
};

std::vector<std::string> FiveJudgeLines(int rows = kRows) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(rows));
  for (int i = 1; i <= rows; ++i)
    lines.push_back(BuildHistoryRow(static_cast<std::uint16_t>(i), "47.3", {"45.5", "48", "0:47", "49.1", "46.9"},
                                    false, 5, true, false)
                        .line);
  return lines;
}

void BM_FileContent(benchmark::State& state) {
  const std::vector<std::string> lines = FiveJudgeLines();
  for (auto _ : state) benchmark::DoNotOptimize(BuildHistoryFileContent(lines, lines.size()));
}
BENCHMARK(BM_FileContent)->Unit(benchmark::kMillisecond);

void BM_WriterSave(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("show.csv").toStdString();
  const int rows = static_cast<int>(state.range(0));
  const std::string content = BuildHistoryFileContent(FiveJudgeLines(rows), static_cast<std::size_t>(rows));
  QtHistoryFileWriter writer;
  for (auto _ : state) benchmark::DoNotOptimize(writer.Save(path, content));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(content.size()));
}
// An evening's history, and a very long one.
BENCHMARK(BM_WriterSave)->Arg(30)->Arg(kRows)->Unit(benchmark::kMillisecond);

// Save History with 10,000 rows in the history, the backup of the previous file included.
void BM_OnSaveHistory(benchmark::State& state) {
  QTemporaryDir dir;
  NullHost host;
  NullLabel panel, display, status, header;
  JudgingCore core(host, {&panel, &panel, &panel, &panel, &panel}, display, status);
  JudgingSettings settings;
  settings.numJudges = 5;
  settings.historyFilePath = dir.filePath("show.csv").toStdString();
  settings.historyFileName = "show.csv";
  core.ApplySettings(settings);
  CountingList list;
  ScriptedKeyboardSource keyboard;
  QtHistoryFileWriter writer;
  JudgingHistory history(core, host, header, status, list, keyboard, writer);
  for (int i = 1; i <= kRows; ++i)
    history.AddHistoryRow(static_cast<std::uint16_t>(i), "47.3", {"45.5", "48", "0:47", "49.1", "46.9"}, false);
  for (auto _ : state) history.OnSaveHistory();
}
BENCHMARK(BM_OnSaveHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jurex

BENCHMARK_MAIN();
