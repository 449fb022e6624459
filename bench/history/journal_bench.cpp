// The vote journal on this machine's disk (the system's temporary folder, or JUREX_BENCH_DIR):
// one vote recorded as the history records it (encoding, append, fdatasync), the same append
// without the sync, and the sync alone. A vote's record is made before its result is painted, so
// the recorded vote plus the painting must stay within one 60 Hz frame (16.7 ms); with the sync
// alone over 8 ms the journal would need a writer thread of its own.
//   build/bench/history/bench_journal
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "history/JournalFile.h"
#include "history/JournalFormat.h"
#include "history/VoteJournal.h"
#include "history/DurableFile.h"

namespace jurex {
namespace {

std::unique_ptr<QTemporaryDir> BenchFolder() {
  const char* where = std::getenv("JUREX_BENCH_DIR");
  return where ? std::make_unique<QTemporaryDir>(QDir(where).filePath("journal-XXXXXX"))
               : std::make_unique<QTemporaryDir>();
}

JournalRecord FiveJudgeVote(std::uint16_t picture) {
  return JournalRecord::RowAdded(picture, false, {std::to_string(picture), "47.3", "45.5", "48", "0:47", "49.1", "46.9"},
                                 std::to_string(picture) + ", 47.3, 45.5, 48, 47, 49.1, 46.9");
}

JournalState FiveJudgeRun() {
  JournalState state;
  state.settings.numJudges = 5;
  state.settings.autoSaveHistoryList = 1;
  state.settings.historyFilePath = "/home/operator/shows/night.csv";
  state.settings.historyFileName = "night.csv";
  return state;
}

// What a decided vote costs: its record written and on the disk.
void BM_RecordVote(benchmark::State& state) {
  const auto folder = BenchFolder();
  JournalFile file(folder->path());
  VoteJournal journal(file, SystemClockSeconds);
  if (!journal.Start(FiveJudgeRun())) state.SkipWithError("the journal cannot be written here");
  std::uint16_t picture = 0;
  for (auto _ : state) benchmark::DoNotOptimize(journal.Record(FiveJudgeVote(++picture)));
}
BENCHMARK(BM_RecordVote)->Unit(benchmark::kMillisecond)->Iterations(500);

// The same bytes appended without waiting for the disk.
void BM_AppendWithoutSync(benchmark::State& state) {
  const auto folder = BenchFolder();
  const QString path = folder->filePath("votes.journal");
  const std::string record = EncodeJournalRecord(FiveJudgeVote(1));
  for (auto _ : state) {
    QFile file(path);
    file.open(QIODevice::Append);
    benchmark::DoNotOptimize(file.write(record.data(), static_cast<qint64>(record.size())));
  }
}
BENCHMARK(BM_AppendWithoutSync)->Unit(benchmark::kMillisecond)->Iterations(500);

#ifndef _WIN32
// The sync alone: fdatasync after one record was written.
void BM_SyncAlone(benchmark::State& state) {
  const auto folder = BenchFolder();
  const QByteArray path = QFile::encodeName(folder->filePath("votes.journal"));
  const std::string record = EncodeJournalRecord(FiveJudgeVote(1));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  for (auto _ : state) {
    state.PauseTiming();
    benchmark::DoNotOptimize(::write(fd, record.data(), record.size()));
    state.ResumeTiming();
    benchmark::DoNotOptimize(::fdatasync(fd));
  }
  ::close(fd);
}
BENCHMARK(BM_SyncAlone)->Unit(benchmark::kMillisecond)->Iterations(500);
#endif

// A restart that starts the journal afresh: the whole file through a synced temporary file.
void BM_StartJournal(benchmark::State& state) {
  const auto folder = BenchFolder();
  JournalFile file(folder->path());
  VoteJournal journal(file, SystemClockSeconds);
  for (auto _ : state) benchmark::DoNotOptimize(journal.Start(FiveJudgeRun()));
}
BENCHMARK(BM_StartJournal)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace jurex

BENCHMARK_MAIN();
