// A judge's phone on loopback, in the main window on the offscreen platform (keypads and phones read
// side by side, as the application does): a tap from the phone until the judge's panel shows it
// (its caption changed and painted), a tap until the phone's own screen shows it, and a phone that
// comes back with its token until its seat is restored (bound to its judge again, its screen sent).
// Target: a tap reaches the panel within 30 ms.
//   QT_QPA_PLATFORM=offscreen build/bench/web/bench_web
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "core/ControlIds.h"
#include "platform/CombinedKeyboardSource.h"
#include "platform/web/WebKeypadSource.h"
#include "tests/support/QtTestApp.h"
#include "tests/support/ScriptedKeyboardSource.h"
#include "tests/web/PhoneClient.h"
#include "ui/mainwindow/JurexDlg.h"
#include "ui/mainwindow/PostedMessages.h"

namespace {

using namespace jurex;
using namespace jurex::testing;

constexpr DeviceHandle kKeypad1 = 0x31;
constexpr DeviceHandle kKeypad3 = 0x33;
constexpr DeviceHandle kOperator = 0x40;

// Reports each iteration's time, and the slowest one as a counter (max_ms).
struct IterationTimes {
  explicit IterationTimes(benchmark::State& s) : state(s) {}
  ~IterationTimes() { state.counters["max_ms"] = slowest * 1e3; }
  void Add(const QElapsedTimer& clock) {
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    state.SetIterationTime(seconds);
    slowest = std::max(slowest, seconds);
  }
  benchmark::State& state;
  double slowest = 0;
};

// Runs the event loop flat out until done (no sleeping: the time measured is the console's).
bool Spin(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeout.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

// Three judges: 1 and 3 on keypads, 2 on the phone; voting started.
struct PhoneWindow {
  PhoneWindow() : keyboards({&keypads, &phones}) {
    QString error;
    phones.Serve({QHostAddress(QHostAddress::LocalHost)}, 0, error);
    JurexDlgHooks hooks;
    hooks.runSplash = [] {};
    hooks.runStartupOptions = [](const JudgingSettings*, JudgingSettings& chosen) {
      chosen.numJudges = 3;
      return true;
    };
    hooks.runAbout = [] {};
    hooks.desktopRect = [] { return QRect(0, 0, 1920, 1080); };
    hooks.journalFolder = journalFolder.path();
    dlg = std::make_unique<CJurexDlg>(keyboards, hooks);
    dlg->OnInitDialog();
    dlg->show();
    RunPosted();
    phone = std::make_unique<PhoneClient>(phones.Port());
    phone->Open();
    token = phone->Join(phones.JoinCode());
    dlg->Core().OnSetupKeypads();
    Release(kKeypad1);
    phone->Send("key 5");
    Spin([&] { return dlg->Core().JudgeDevices()[1] != kNoDevice; });
    Release(kKeypad3);
    Release(kOperator);
    dlg->OnCommand(IDC_START_VOTING);
    RunPosted();
    Spin([&] { return dlg->Core().Step() == VOTE_COLLECTING; });
  }
  ~PhoneWindow() { phone.reset(); }
  void RunPosted() {
    QCoreApplication::sendPostedEvents(dlg.get(), PostedMessageEvent::EventType());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
  void Release(DeviceHandle device) {
    keypads.Feed(KeyboardEvent{kRimTypeKeyboard, device, kRiKeyBreak, 0x65});
    RunPosted();
  }
  bool Ready() const { return !token.isEmpty() && dlg->Core().VotingActive(); }

  QTemporaryDir journalFolder;
  ScriptedKeyboardSource keypads;
  WebKeypadSource phones;
  CombinedKeyboardSource keyboards;
  std::unique_ptr<CJurexDlg> dlg;
  std::unique_ptr<PhoneClient> phone;
  QString token;
};

// Taps 1 and Backspace in turn: the panel goes from "" to "#" and back, and no vote completes.
void BM_TapToPanel(benchmark::State& state) {
  PhoneWindow window;
  if (!window.Ready()) return state.SkipWithError("the phone did not join or bind");
  const CLabel& panel = window.dlg->JudgePanel(2);
  IterationTimes times(state);
  bool typed = false;
  for (auto _ : state) {
    const QString before = panel.Caption();
    QElapsedTimer clock;
    clock.start();
    window.phone->Send(typed ? "key back" : "key 1");
    if (!Spin([&] { return panel.Caption() != before; })) return state.SkipWithError("the panel did not change");
    window.RunPosted();  // painted
    times.Add(clock);
    typed = !typed;
  }
}
BENCHMARK(BM_TapToPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// The same taps until the phone has the screen that shows them (the round trip).
void BM_TapToPhoneScreen(benchmark::State& state) {
  PhoneWindow window;
  if (!window.Ready()) return state.SkipWithError("the phone did not join or bind");
  IterationTimes times(state);
  bool typed = false;
  while (window.phone->Pending() > 0) window.phone->Next(0ms);
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    window.phone->Send(typed ? "key back" : "key 1");
    const int marks = typed ? 0 : 1;
    QJsonObject screen;
    if (!Spin([&] {
          while (window.phone->Pending() > 0) screen = window.phone->Next(0ms);
          return screen["marks"].toInt() == marks && screen["t"] == "screen";
        }))
      return state.SkipWithError("the phone was not told");
    times.Add(clock);
    typed = !typed;
  }
}
BENCHMARK(BM_TapToPhoneScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// The phone's connection drops (untimed); then from opening a new one with the token until the
// judge's seat is bound again and the phone has its screen.
void BM_ReconnectToSeat(benchmark::State& state) {
  PhoneWindow window;
  if (!window.Ready()) return state.SkipWithError("the phone did not join or bind");
  const JudgingCore& core = window.dlg->Core();
  IterationTimes times(state);
  for (auto _ : state) {
    window.phone->Close();
    if (!Spin([&] { return core.JudgeDevices()[1] == kNoDevice; })) return state.SkipWithError("not gone");
    window.phone = std::make_unique<PhoneClient>(window.phones.Port());
    QElapsedTimer clock;
    clock.start();
    if (!window.phone->Open()) return state.SkipWithError("no connection");
    window.phone->Send("resume " + window.token);
    QJsonObject screen;
    if (!Spin([&] {
          while (window.phone->Pending() > 0) screen = window.phone->Next(0ms);
          return core.JudgeDevices()[1] != kNoDevice && screen["judge"].toInt() == 2;
        }))
      return state.SkipWithError("the seat was not restored");
    window.RunPosted();
    times.Add(clock);
  }
}
BENCHMARK(BM_ReconnectToSeat)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
  jurex::testing::QtTestApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
