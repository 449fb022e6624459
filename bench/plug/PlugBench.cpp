// Keyboards plugged in and unplugged, cycle after cycle, while the real console runs under Xvfb with
// three judges voting: does its resident memory grow with each cycle? Four programs are watched,
// each with the same four XTEST keyboards present (three judges' and the operator's):
//   console_x11:      the console reading them (--input=x11). A cycle: judge 2's keyboard is
//                     removed, another keyboard arrives (and takes the freed device id), judge 2's
//                     keyboard comes back at a new id and its first key binds it, the other one goes.
//   console_onscreen: the console with its on-screen keypads (--input=onscreen): the same XTEST
//                     keyboards come and go (the console does not read them, Qt still sees them),
//                     and keypad 2's "Unplug" / "Plug in" button is clicked (bound again by port).
//   onscreen_clicks:  the same console, the button clicks alone: the on-screen source's own path.
//   bare_qt:          the control, a Qt program with one window and nothing of ours, through the
//                     same XTEST keyboards coming and going.
// Each program is taken to its steady state (the console voting), then runs 20 warm-up cycles and
// then N more. Reported: the resident memory (VmRSS) at the start, after the warm-up and after the N
// cycles, and KB_per_cycle, the growth over the N cycles divided by N.
//   build/bench/plug/bench_plug [--cycles=N] [--wrap="heaptrack -o /tmp/plug"] [--benchmark_filter=x11]
// --cycles: N (300 by default); --wrap: a command the watched program is started under, to find
// where the memory goes (its RSS figures are then the tool's).
// What it showed with Debian 12's Qt 6.4: the console (x11 and on-screen) and the bare Qt program
// alike grow by about 64 KB of resident memory a cycle, the clicks alone by nothing. Under heaptrack
// the growth is all in Qt's xcb plugin: on every XInput hierarchy change QXcbConnection::
// xi2SetupDevices() creates and registers new QInputDevice / QPointingDevice objects for the devices
// present (about 11 with the keyboards here) and never deletes the ones it made before.
#include <benchmark/benchmark.h>
#include <linux/input-event-codes.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "bench/XvfbBenchMain.h"
#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/DialogTemplate.h"
#include "tests/e2e/ConsoleProcess.h"
#include "tests/e2e/ConsoleTitles.h"
#include "tests/e2e/MirrorGeometry.h"
#include "tests/e2e/ProcessStats.h"
#include "tests/e2e/X11Desktop.h"
#include "tests/platform/xvfb/XTestKeyboards.h"
#include "tests/platform/xvfb/XvfbServer.h"

namespace {

using namespace std::chrono_literals;
using jurex::testing::ConsoleProcess;
using jurex::testing::ControlSpot;
using jurex::testing::StatusKilobytes;
using jurex::testing::X11Desktop;
using jurex::testing::XTestKeyboards;
using jurex::testing::XvfbServer;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpCycles = 20;
constexpr int kJudges = 3;
constexpr char kPrompt[] = "status: Picture 1 : Waiting for vote (1-10)";
constexpr char kUnplugged[] = "status: Judge 2 keypad unplugged - plug it in again";
constexpr char kPressAKey[] = "status: Judge 2: press a key on your keypad";

XvfbServer* g_server = nullptr;
int g_cycles = 300;
QStringList g_wrapper;  // the command the watched program runs under, if any

unsigned Key(std::uint16_t evdevCode) { return XTestKeyboards::Keycode(evdevCode); }

enum class Subject { kConsoleX11, kConsoleOnScreen, kOnScreenClicks, kBareQt };

struct Memory {
  long start = 0;
  long warm = 0;
  long end = 0;
};

// One watched program, brought to its steady state, and the plug cycles run on it.
class PlugCycles {
 public:
  explicit PlugCycles(Subject subject)
      : m_subject(subject), m_desktop(g_server->Display()), m_keyboards(g_server->Display()) {}
  // The next program meets the server as this one did.
  ~PlugCycles() {
    for (int device : {m_judge[0], m_judge[1], m_judge[2], m_operator})
      if (device > 0) m_keyboards.Remove(device);
  }

  // Empty when the program is in its steady state; else what went wrong.
  std::string SetUp() {
    if (!m_keyboards.Connected() || !m_desktop.Connected()) return "no connection to Xvfb";
    for (int k = 0; k < kJudges; ++k) m_judge[k] = m_keyboards.Add("plug-judge" + std::to_string(k + 1));
    m_operator = m_keyboards.Add("plug-operator");
    for (int device : {m_judge[0], m_judge[1], m_judge[2], m_operator})
      if (device <= 0) return "no XTEST keyboard";
    if (m_subject == Subject::kBareQt) {
      if (!Start(BARE_QT_EXECUTABLE, {})) return "no bare Qt program";
      if (!m_desktop.WaitFor("Bare Qt window", Wait(10s))) return "no bare Qt window";
      Settle();
      return "";
    }
    QDir().mkpath(m_folder.filePath("config"));
    QFile ini(m_folder.filePath("config/VantorJudgingSystemsK42.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return "no settings file";
    ini.write("[General]\nNumJudges=3\nHideJudgesScores=0\nRoundTotalScore=0\nAddTotalScore=0\n"
              "AutoSaveHistoryList=0\nScoreRangeHigh=0\nAllowDecPt=0\nZeroVoteOption=0\n");
    ini.close();
    const bool x11 = m_subject == Subject::kConsoleX11;
    if (!Start(JUREX_EXECUTABLE, {x11 ? "--input=x11" : "--input=onscreen"})) return "no console";
    const auto options = m_desktop.WaitFor(jurex::testing::kOptionsTitle, Wait(30s));
    if (!options) return "no startup options";
    ClickControl(*options, jurex::IDD_STARTUP_OPTIONS, jurex::kIdOk);
    if (!m_desktop.WaitFor(jurex::testing::kMainTitle, Wait(10s))) return "no main window";
    if (!m_console.WaitForLine("status: Plug keypads in - click 'Setup Keypads'", Wait(10s))) return "no first status";
    // The on-screen keypads may move the console up: its place is read once both are settled.
    Settle();
    const auto main = m_desktop.Find(jurex::testing::kMainTitle);
    if (!main) return "the main window went away";
    m_main = *main;

    ClickControl(m_main, jurex::IDD_JUREX_DIALOG, jurex::IDC_SETUP_KEYPADS);
    if (x11) {
      for (int device : {m_judge[0], m_judge[1], m_judge[2], m_operator})
        m_desktop.FocusKeyboard(m_desktop.MasterOf(device), m_main.id);
      for (int k = 0; k < kJudges; ++k) m_keyboards.Tap(m_judge[k], Key(KEY_KP1 + k));
      m_keyboards.Tap(m_operator, Key(KEY_M));
    } else {
      const auto keypads = m_desktop.Find(jurex::testing::kKeypadsTitle);
      if (!keypads) return "no on-screen keypads";
      m_keypads = *keypads;
      if (jurex::testing::KeypadsButton(kJudges, 1, "1").dialog != m_keypads.rect.size())
        return "the keypads' window is not laid out as its mirror";
      for (int k = 1; k <= kJudges; ++k) ClickKeypad(k, std::to_string(k).c_str());
      ClickKeypad(0, "1");
    }
    if (!m_console.WaitForLine("status: Setup Is Complete - Click 'Start Voting'", Wait(10s))) return "no keypad setup";
    ClickControl(m_main, jurex::IDD_JUREX_DIALOG, jurex::IDC_START_VOTING);
    if (!m_console.WaitForLine(kPrompt, Wait(10s))) return "no first vote";
    Settle();
    return "";
  }

  // Runs the warm-up and the measured cycles; empty on success, else the cycle that went wrong.
  std::string Run(Memory& memory, double& seconds) {
    const qint64 pid = m_console.Pid();
    memory.start = StatusKilobytes(pid, "VmRSS");
    for (int i = 0; i < kWarmUpCycles; ++i)
      if (!Cycle()) return "warm-up cycle " + std::to_string(i + 1) + " went wrong";
    Settle();
    memory.warm = StatusKilobytes(pid, "VmRSS");
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < g_cycles; ++i)
      if (!Cycle()) return "cycle " + std::to_string(i + 1) + " went wrong";
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Settle();
    memory.end = StatusKilobytes(pid, "VmRSS");
    return "";
  }

 private:
  bool Start(const QString& program, QStringList arguments) {
    QString executable = program;
    if (!g_wrapper.isEmpty()) {
      arguments.prepend(program);
      arguments = g_wrapper.mid(1) + arguments;
      executable = g_wrapper.front();
    }
    return m_console.Start(executable, arguments, ConsoleProcess::Environment(g_server->Display(), m_folder.path()),
                           m_folder.path());
  }
  // A program under a memory tool runs many times slower.
  static std::chrono::milliseconds Wait(std::chrono::milliseconds normal) {
    return g_wrapper.isEmpty() ? normal : normal * 20;
  }

  bool Cycle() {
    switch (m_subject) {
      case Subject::kConsoleX11:
        return ReplugJudge2(true);
      case Subject::kConsoleOnScreen:
        return ReplugJudge2(false) && ClickUnplugPlugIn();
      case Subject::kOnScreenClicks:
        return ClickUnplugPlugIn();
      case Subject::kBareQt:
        return ReplugJudge2(false);
    }
    return false;
  }

  // Judge 2's keyboard goes; another arrives at the freed id; judge 2's comes back at a new one and
  // a key is pressed on it; the other one goes. With watch, the console reads these keyboards and
  // the cycle waits for what its status line says (the key binds the keyboard); else it leaves a
  // moment after each change for the program to take it.
  bool ReplugJudge2(bool watch) {
    const auto step = [&](const char* line) { return watch ? m_console.WaitForLine(line, Wait(10s)) : (Pause(), true); };
    m_keyboards.Remove(m_judge[1]);
    if (!step(kUnplugged)) return false;
    const int other = m_keyboards.Add("plug-other");
    if (!step(kPressAKey)) return false;
    m_judge[1] = m_keyboards.Add("plug-judge2");
    Pause();
    m_keyboards.Tap(m_judge[1], Key(KEY_KP4));
    if (!step(kPrompt)) return false;
    m_keyboards.Remove(other);
    Pause();
    return m_judge[1] > 0 && other > 0;
  }

  // Keypad 2's own plug, clicked twice: unplugged, and plugged in again at the same port.
  bool ClickUnplugPlugIn() {
    ClickKeypad(2, "plug");
    if (!m_console.WaitForLine(kUnplugged, Wait(10s))) return false;
    ClickKeypad(2, "plug");
    return m_console.WaitForLine(kPrompt, Wait(10s));
  }

  void ClickControl(const X11Desktop::Window& window, int templateId, int controlId) {
    const ControlSpot spot = jurex::testing::TemplateControl(templateId, controlId);
    m_desktop.Click(window.rect.topLeft() + spot.centre);
  }
  void ClickKeypad(int keypad, const char* keyName) {
    const ControlSpot spot = jurex::testing::KeypadsButton(kJudges, keypad, keyName);
    m_desktop.Click(m_keypads.rect.topLeft() + spot.centre);
  }

  void Pause() { Read(20ms); }
  // A second of reading the program's output, so that it is idle and its pipe empty.
  void Settle() { Read(Wait(1s)); }
  void Read(std::chrono::milliseconds period) {
    const Clock::time_point until = Clock::now() + period;
    while (Clock::now() < until) {
      m_console.Collect();
      std::this_thread::sleep_for(5ms);
    }
  }

  Subject m_subject;
  QTemporaryDir m_folder;
  X11Desktop m_desktop;
  XTestKeyboards m_keyboards;
  ConsoleProcess m_console;
  int m_judge[kJudges] = {};
  int m_operator = 0;
  X11Desktop::Window m_main;
  X11Desktop::Window m_keypads;
};

void BM_PlugCycles(benchmark::State& state, Subject subject) {
  PlugCycles cycles(subject);
  const std::string error = cycles.SetUp();
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  Memory memory;
  for (auto _ : state) {
    double seconds = 0;
    const std::string failed = cycles.Run(memory, seconds);
    if (!failed.empty()) {
      state.SkipWithError(failed.c_str());
      return;
    }
    state.SetIterationTime(seconds / g_cycles);
  }
  const double perCycle = static_cast<double>(memory.end - memory.warm) / g_cycles;
  std::fprintf(stderr, "  RSS %ld KB at the start, %ld KB after %d warm-up cycles, %ld KB after %d cycles: %.2f KB a cycle\n",
               memory.start, memory.warm, kWarmUpCycles, memory.end, g_cycles, perCycle);
  state.counters["cycles"] = g_cycles;
  state.counters["rss_start_KB"] = static_cast<double>(memory.start);
  state.counters["rss_warm_KB"] = static_cast<double>(memory.warm);
  state.counters["rss_end_KB"] = static_cast<double>(memory.end);
  state.counters["KB_per_cycle"] = perCycle;
}

// Takes this program's own options out of argv (Google Benchmark refuses options it does not know).
void TakeOptions(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--cycles=", 9) == 0) {
      g_cycles = std::max(1, std::atoi(argv[i] + 9));
    } else if (std::strncmp(argv[i], "--wrap=", 7) == 0) {
      g_wrapper = QString::fromLocal8Bit(argv[i] + 7).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  TakeOptions(argc, argv);
  for (const auto& [label, subject] : {std::pair{"plug/console_x11", Subject::kConsoleX11},
                                       std::pair{"plug/console_onscreen", Subject::kConsoleOnScreen},
                                       std::pair{"plug/onscreen_clicks", Subject::kOnScreenClicks},
                                       std::pair{"plug/bare_qt", Subject::kBareQt}})
    benchmark::RegisterBenchmark(label, BM_PlugCycles, subject)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return jurex::bench::RunBenchmarksOnXvfb(argc, argv, g_server);
}
