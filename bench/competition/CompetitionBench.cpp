// A competition evening with 24-megapixel JPEG photographs (6000 x 4000, generated at run time: a
// few distinct pictures, hard-linked under as many names as there are entries), on a full-screen
// audience window of 1920 x 1080 under an Xvfb of its own, driven through a real judging core:
//   BM_Decode24MpForTheScreen:  one picture decoded for the screen (scaled decode, upright, sRGB).
//   BM_Decode24MpFull:          the control: the same picture decoded whole, unscaled.
//   BM_SpaceToPicture:          the operator's space bar after a vote until the next entry's
//                               picture is painted, with the picture decoded during the vote (as
//                               the judges take seconds to vote). Target: one 60 Hz frame, 16.7 ms.
//   BM_SpaceToPictureUndecoded: the same when the picture was not decoded beforehand (the operator
//                               pressed space at once): the decode is then waited for.
//   BM_EveningOf300Entries:     every entry voted in turn; resident memory (VmRSS) before the first
//                               vote, at its highest and after the last, and the most pictures held.
//   build/bench/competition/bench_competition [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/XvfbBenchMain.h"
#include "competition/AudienceShow.h"
#include "competition/Competition.h"
#include "competition/PictureCache.h"
#include "competition/PictureDecoder.h"
#include "core/JudgingCore.h"
#include "tests/e2e/ProcessStats.h"
#include "tests/support/FakeConsoleHost.h"
#include "tests/support/RecordingLabel.h"
#include "ui/audience/AudienceWindow.h"

namespace {

using namespace jurex;

constexpr int kDistinctPictures = 6;
constexpr DeviceHandle kKeypads[3] = {0x31, 0x32, 0x33};
constexpr DeviceHandle kOperator = 0x40;
jurex::testing::XvfbServer* g_server = nullptr;

// The photographs, made once: gradients with fine noise, so that they compress as photographs do.
const QTemporaryDir& Pictures() {
  static QTemporaryDir dir;
  static bool made = false;
  if (!made) {
    made = true;
    QRandomGenerator random(7);
    for (int p = 0; p < kDistinctPictures; ++p) {
      QImage image(6000, 4000, QImage::Format_RGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
          const int noise = static_cast<int>(random.bounded(24));
          line[x] = qRgb((x / 24 + p * 40 + noise) & 0xFF, (y / 16 + noise) & 0xFF, ((x + y) / 40 + p * 30) & 0xFF);
        }
      }
      image.save(dir.filePath(QString("photo%1.jpg").arg(p)), "JPEG", 90);
    }
  }
  return dir;
}

QString Photo(int p) { return Pictures().filePath(QString("photo%1.jpg").arg(p % kDistinctPictures)); }

// Entries numbered 1..count, each a name of its own hard-linked to one of the photographs.
EntryList Entries(int count) {
  const QTemporaryDir& dir = Pictures();
  EntryList list;
  list.source = dir.filePath("entries.csv").toStdString();
  for (int i = 1; i <= count; ++i) {
    const QString name = dir.filePath(QString("entry%1.jpg").arg(i));
    if (!QFile::exists(name)) link(Photo(i).toLocal8Bit().constData(), name.toLocal8Bit().constData());
    Entry e;
    e.id = std::to_string(i);
    e.title = "Entry " + e.id;
    e.file = name.toStdString();
    e.path = e.file;
    list.entries.push_back(e);
  }
  return list;
}

long RssKilobytes() { return jurex::testing::StatusKilobytes(getpid(), "VmRSS"); }

// A judging core with three judges voting, the competition and its audience window full-screen.
struct Evening {
  explicit Evening(int entries) {
    core.Events().Join(competition);
    core.Events().Join(show);
    show.OnChange([this] {
      KeepNearCursor();
      window.SlideChanged();
    });
    competition.OnChange([this] { KeepNearCursor(); });
    JudgingSettings settings;
    settings.numJudges = 3;
    core.ApplySettings(settings);
    JudgeFontTable judgeFonts{};
    core.SetPanelFonts(judgeFonts, {});
    core.OnSetupKeypads();
    for (DeviceHandle keypad : kKeypads) core.OnKeypadSetup(keypad);
    core.OnKeypadSetup(kOperator);
    competition.Open(Entries(entries), ListedOrder(static_cast<std::size_t>(entries)));
    std::vector<QString> paths;
    for (const Entry& e : competition.List().entries) paths.push_back(QString::fromStdString(e.path));
    pictures.SetFiles(paths);
    // Full-screen as the console puts it on its screen (there is no window manager).
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    Settle();
    core.StartRun();
    core.OpenVote();
    pictures.WaitForDecoding();
    Settle();
  }
  void KeepNearCursor() {
    const EntryIndex cursor = competition.Cursor();
    const EntryIndex next = competition.NextWithoutResult(cursor);
    std::vector<EntryIndex> keep;
    for (EntryIndex e : {show.Slide().entry, cursor, next, competition.LastVoted(),
                         next == kNoEntry ? kNoEntry : competition.NextWithoutResult(next)})
      if (e != kNoEntry && std::find(keep.begin(), keep.end(), e) == keep.end()) keep.push_back(e);
    pictures.Keep(keep);
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  void Vote() {
    for (DeviceHandle keypad : kKeypads) core.OnKeypadKey(keypad, 7);
  }
  // The space bar; returns once the next entry's picture is painted.
  bool SpaceUntilPainted() {
    const int paints = window.PaintCount();
    core.OnKeypadSpace(kOperator);
    QElapsedTimer waited;
    waited.start();
    while (window.PaintCount() == paints || !window.PaintedPicture()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (waited.elapsed() > 20000) return false;
    }
    return true;
  }

  std::vector<std::string> log;
  test::FakeConsoleHost host{&log};
  test::RecordingLabel p1{"1"}, p2{"2"}, p3{"3"}, p4{"4"}, p5{"5"}, display{"d"}, status{"s"};
  JudgingCore core{host, {&p1, &p2, &p3, &p4, &p5}, display, status};
  Competition competition{core};
  AudienceShow show{core, competition};
  PictureCache pictures;
  AudienceWindow window{show, competition, pictures};
};

void BM_Decode24MpForTheScreen(benchmark::State& state) {
  const QString photo = Photo(0);
  for (auto _ : state) {
    const DecodedPicture decoded = DecodePicture(photo, QSize(1920, 1080));
    if (decoded.image.isNull()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(decoded.image.constBits());
  }
}
BENCHMARK(BM_Decode24MpForTheScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_Decode24MpFull(benchmark::State& state) {
  const QString photo = Photo(0);
  for (auto _ : state) {
    const QImage image(photo);
    if (image.isNull()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_Decode24MpFull)->Unit(benchmark::kMillisecond)->Iterations(10);

void SpaceToPicture(benchmark::State& state, bool decodedBeforehand) {
  Evening evening(static_cast<int>(state.max_iterations) + 2);
  for (auto _ : state) {
    state.PauseTiming();
    evening.Vote();
    if (decodedBeforehand) {
      evening.pictures.WaitForDecoding();
    } else {
      evening.pictures.Keep({evening.show.Slide().entry});  // the next one forgotten
    }
    Evening::Settle();
    state.ResumeTiming();
    if (!evening.SpaceUntilPainted()) state.SkipWithError("the picture did not show");
  }
  state.counters["screen_w"] = evening.window.width();
  state.counters["screen_h"] = evening.window.height();
}
void BM_SpaceToPicture(benchmark::State& state) { SpaceToPicture(state, true); }
void BM_SpaceToPictureUndecoded(benchmark::State& state) { SpaceToPicture(state, false); }
BENCHMARK(BM_SpaceToPicture)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_SpaceToPictureUndecoded)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EveningOf300Entries(benchmark::State& state) {
  constexpr int kEntries = 300;
  for (auto _ : state) {
    Evening evening(kEntries);
    const long start = RssKilobytes();
    long highest = start;
    int held = 0;
    for (int i = 0; i < kEntries; ++i) {
      evening.Vote();
      evening.pictures.WaitForDecoding();  // the judges' seconds
      held = std::max(held, evening.pictures.HeldCount());
      highest = std::max(highest, RssKilobytes());
      if (i + 1 < kEntries && !evening.SpaceUntilPainted()) state.SkipWithError("a picture did not show");
    }
    state.counters["rss_start_MB"] = static_cast<double>(start) / 1024.0;
    state.counters["rss_max_MB"] = static_cast<double>(highest) / 1024.0;
    state.counters["rss_end_MB"] = static_cast<double>(RssKilobytes()) / 1024.0;
    state.counters["pictures_held_max"] = held;
    state.counters["entries_voted"] = static_cast<double>(evening.competition.Rows().size());
  }
}
BENCHMARK(BM_EveningOf300Entries)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return jurex::bench::RunBenchmarksOnXvfb(argc, argv, g_server, "1920x1080x24");
}
