// The key that completes a vote, in the main window with its vote journal on this machine's disk
// (the system's temporary folder): the vote recorded and synced, the judges' scores, the result and
// the status line painted, the history row added. Target: within one 60 Hz frame (16.7 ms).
//   QT_QPA_PLATFORM=offscreen build/bench/ui/bench_ui --benchmark_filter=CompletingKey
#include <benchmark/benchmark.h>

#include "bench/ui/BenchWindow.h"
#include "core/ControlIds.h"
#include "core/KeyboardEvent.h"

namespace {

using namespace jurex;

constexpr DeviceHandle kKeypads[3] = {0x31, 0x32, 0x33};
constexpr DeviceHandle kOperator = 0x40;

// Keypads bound and voting started, three judges.
struct VotingWindow : BenchWindow {
  VotingWindow() : BenchWindow(3) {
    dlg->Core().OnSetupKeypads();
    for (DeviceHandle keypad : kKeypads) Release(keypad, 0x65);
    Release(kOperator, 0x20);
    dlg->OnCommand(IDC_START_VOTING);
    RunPosted();
  }
  // A key released on a device, its messages handled and the paints it asked for done.
  void Release(DeviceHandle device, std::uint16_t vkey) {
    keyboard.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, vkey});
    RunPosted();
  }
};

void BM_CompletingKey(benchmark::State& state) {
  VotingWindow window;
  for (auto _ : state) {
    state.PauseTiming();
    window.Release(kKeypads[0], 0x67);  // 7
    window.Release(kKeypads[1], 0x68);  // 8
    state.ResumeTiming();
    window.Release(kKeypads[2], 0x69);  // 9: the vote completes
    state.PauseTiming();
    window.dlg->OnCommand(IDC_RESET_VOTE);  // the next picture
    window.RunPosted();
    state.ResumeTiming();
  }
  if (window.dlg->History().HistoryCount() != state.iterations()) state.SkipWithError("votes did not complete");
}
BENCHMARK(BM_CompletingKey)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
