// One full layout pass of the main window: 26 control moves in one batch, then the twelve panel
// fonts and the refit of the panels in use. Target: under 5 ms per pass.
//   QT_QPA_PLATFORM=offscreen build/bench/ui/bench_ui
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>

#include "bench/ui/BenchWindow.h"
#include "tests/support/QtTestApp.h"

namespace {

using namespace jurex;

// The window after start-up with five judges and some captions in the panels.
struct StartedWindow : BenchWindow {
  StartedWindow() : BenchWindow(5) {
    const char* captions[] = {"7", "8.5", "CAST", "10", "#"};
    for (int judge = 1; judge <= 5; ++judge) dlg->JudgePanel(judge).SetCaption(captions[judge - 1]);
    dlg->Display().SetCaption("8.7");
  }
};

void BM_LayoutPass(benchmark::State& state) {
  StartedWindow window;
  const int w = window.dlg->width();
  const int h = window.dlg->height();
  bool grow = false;
  for (auto _ : state) {
    grow = !grow;
    window.dlg->OnSize(grow ? w + 300 : w, grow ? h + 150 : h);
  }
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMillisecond);

// The same pass followed by the one repaint of the whole client area that it asks for.
void BM_LayoutPassAndRepaint(benchmark::State& state) {
  StartedWindow window;
  const int w = window.dlg->width();
  const int h = window.dlg->height();
  bool grow = false;
  for (auto _ : state) {
    grow = !grow;
    window.dlg->OnSize(grow ? w + 300 : w, grow ? h + 150 : h);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_LayoutPassAndRepaint)->Unit(benchmark::kMillisecond);

// The fonts alone: twelve descriptions and the refit of six labels.
void BM_BuildPanelFonts(benchmark::State& state) {
  StartedWindow window;
  for (auto _ : state) window.dlg->BuildPanelFonts();
}
BENCHMARK(BM_BuildPanelFonts)->Unit(benchmark::kMillisecond);

// The computation of the 26 moves without touching a widget.
void BM_ComputeLayout(benchmark::State& state) {
  StartedWindow window;
  const LayoutRects layout = window.dlg->Layout();
  int cx = layout.Client().right;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeLayout(layout, ++cx % 400 + 800, 700));
  }
}
BENCHMARK(BM_ComputeLayout);

}  // namespace

int main(int argc, char** argv) {
  jurex::testing::QtTestApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
