// One synchronous repaint of a judge-panel-sized label (208 x 107, kSsCenter | kSsCenterImage
// with border and sunken edge), plain and with a gradient. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "ui/label/CLabel.h"
#include "tests/support/QtTestApp.h"

namespace {

using namespace jurex;

// A dialog holding one control of a judge panel's size (208 x 107), the CLabel attached to it, and
// whether the window system exposed the dialog.
struct Panel {
  QWidget dialog;
  CLabel label;
  bool exposed = false;

  explicit Panel(bool gradient) {
    dialog.resize(400, 300);
    auto* control = new QWidget(&dialog);
    control->setGeometry(10, 10, 208, 107);
    control->setProperty("dlgId", 1001);
    control->setProperty("winStyle", kSsCenter | kSsCenterImage | kSsSunken | kWsBorder);
    control->setProperty("windowText", QString("Judge 1"));
    dialog.show();
    // Without an exposed window a repaint has nothing to paint, so RepaintPanel skips the run when
    // this stays false.
    exposed = QTest::qWaitForWindowExposed(&dialog);
    label.Attach(control);
    LogFont font;
    font.lfHeight = 103;
    font.lfWidth = 59;
    font.SetFaceName("Verdana");
    label.SetLogFont(font).SetTextColour(kBlack).SetHighlightColour(kHighlightGrey).SetHighlight(true, false);
    // With a gradient the fill runs from kPanelGreen to kPanelGrey; otherwise it is kPanelGreen
    // alone.
    if (gradient) {
      label.SetFill(kPanelGreen, kPanelGrey, true);
    } else {
      label.SetFill(kPanelGreen);
    }
    label.SetCaption("7.5");
  }
};

void RepaintPanel(benchmark::State& state, bool gradient) {
  // The Qt application must exist before the Panel creates any widget.
  jurex::testing::QtTestApp();
  Panel panel(gradient);
  if (!panel.exposed) state.SkipWithError("the window was not exposed: no repaint would happen");
  // QWidget::repaint paints at once rather than queuing an update, so each iteration times one
  // whole paint.
  for (auto _ : state) panel.label.repaint();
}

void BM_RepaintPlain(benchmark::State& state) { RepaintPanel(state, false); }
void BM_RepaintGradient(benchmark::State& state) { RepaintPanel(state, true); }

// The paint routine alone, into an image, without the window system's part of a repaint.
void BM_RenderGradientToImage(benchmark::State& state) {
  jurex::testing::QtTestApp();
  // Exposure is not checked here, since only the paint routine into an image is timed.
  Panel panel(true);
  for (auto _ : state) benchmark::DoNotOptimize(panel.label.RenderToImage());
}

BENCHMARK(BM_RepaintPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintGradient)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderGradientToImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
