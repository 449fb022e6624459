// A flood of keys into the real console under Xvfb, as a stuck key or a faulty keypad makes one:
// 10,000 key presses, each with its release, from five judges' keypads and the operator's keyboard
// (the space bar included), typed on XTEST keyboards that the console reads with its X11 source.
// Two kinds of flood:
//   refused: judge 1's key 1 is stuck (accepted once, then refused), the other judges' keys are
//            all refused (0, Enter and the point on an empty entry): red flashes, no vote ends;
//   typing:  every judge types any keypad key: votes end, the history grows.
// And either typed while the console runs, or all of it queued while the console is stopped
// (SIGSTOP) and let go at the end of the burst: the worst backlog, handled all at once.
// Measured from the end of the burst:
//   - the time until the console answers a click on its logo (the About box is on the screen);
//     this is the benchmark's time (answer_max_ms the longest). Target: under 100 ms.
//   - console_us_per_key: the console's CPU time per key press;
//   - rss_*_MB: its resident memory before the first burst and once it is quiet after the last.
//     Target: back within 5 MB of where it started.
// Each case floods the same console three times; every flood's figures go to stderr.
// With autosave on, every third finished vote also writes the history file (synced to the disk).
//   build/bench/flood/bench_flood      (starts an Xvfb of its own; about half a minute per case)
#include <benchmark/benchmark.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/XvfbBenchMain.h"
#include "core/ControlIds.h"
#include "core/Types.h"
#include "res/Branding.h"
#include "res/DialogTemplate.h"
#include "settings/StartupOptionsDlg.h"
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
using jurex::testing::CpuMilliseconds;
using jurex::testing::kMainTitle;
using jurex::testing::kOptionsTitle;
using jurex::testing::kSaveTitle;
using jurex::testing::StatusKilobytes;
using jurex::testing::X11Desktop;
using jurex::testing::XTestKeyboards;
using jurex::testing::XvfbServer;
using Clock = std::chrono::steady_clock;

constexpr int kKeyPresses = 10000;

XvfbServer* g_server = nullptr;

unsigned Key(std::uint16_t evdevCode) { return XTestKeyboards::Keycode(evdevCode); }

double Megabytes(long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; }

struct Figures {
  double answerMs = 0;
  double sendMs = 0;
  long rssBefore = 0;
  long rssAfter = 0;
  double cpuMs = 0;
  int rowsSaved = 0;
};

enum class Kind { kRefused, kTyping };

// One console, set up up to the first open vote, and the flood typed into it.
class Flood {
 public:
  Flood(Kind kind, bool autosave, bool stalled)
      : m_kind(kind),
        m_autosave(autosave),
        m_stalled(stalled),
        m_desktop(g_server->Display()),
        m_keyboards(g_server->Display()) {}

  // Empty when the console is voting; else what went wrong.
  std::string SetUp() {
    if (!m_keyboards.Connected() || !m_desktop.Connected()) return "no connection to Xvfb";
    for (int k = 0; k < 5; ++k) m_judge[k] = m_keyboards.Add("flood-judge" + std::to_string(k + 1) + Suffix());
    m_operator = m_keyboards.Add("flood-operator" + Suffix());
    for (int device : m_judge)
      if (device <= 0) return "no XTEST keyboard";

    QDir().mkpath(m_folder.filePath("config"));
    QFile ini(m_folder.filePath("config/VantorJudgingSystemsK42.ini"));
    if (!ini.open(QIODevice::WriteOnly)) return "no settings file";
    ini.write(QByteArray("[General]\nNumJudges=5\nHideJudgesScores=0\nRoundTotalScore=0\nAddTotalScore=0\n"
                         "AutoSaveHistoryList=") +
              (m_autosave ? "1" : "0") + "\nScoreRangeHigh=0\nAllowDecPt=1\nZeroVoteOption=0\n");
    ini.close();

    if (!m_console.Start(JUREX_EXECUTABLE, {"--input=x11"}, ConsoleProcess::Environment(g_server->Display(), m_folder.path()),
                         m_folder.path()))
      return "no console";

    const auto options = m_desktop.WaitFor(kOptionsTitle, 30s);
    if (!options) return "no startup options";
    if (m_autosave) {
      // The history file, typed into the "..." dialog: every third vote writes it.
      Click(*options, jurex::IDD_STARTUP_OPTIONS, jurex::IDC_OPT_BROWSE);
      const auto save = m_desktop.WaitFor(kSaveTitle, 10s);
      if (!save) return "no file dialog";
      m_desktop.MoveTo(save->rect.center());
      std::this_thread::sleep_for(500ms);
      for (unsigned key : {Key(KEY_F), Key(KEY_L), Key(KEY_O), Key(KEY_O), Key(KEY_D), Key(KEY_ENTER)}) {
        m_keyboards.CoreKey(key, true);
        m_keyboards.CoreKey(key, false);
      }
      if (!m_desktop.WaitGone(kSaveTitle, 10s)) return "the file dialog stayed";
    }
    Click(*options, jurex::IDD_STARTUP_OPTIONS, jurex::kIdOk);
    const auto main = m_desktop.WaitFor(kMainTitle, 10s);
    if (!main) return "no main window";
    m_main = *main;
    if (!m_console.WaitForLine("status: Plug keypads in - click 'Setup Keypads'", 10s)) return "no first status";

    for (int device : {m_judge[0], m_judge[1], m_judge[2], m_judge[3], m_judge[4], m_operator})
      m_desktop.FocusKeyboard(m_desktop.MasterOf(device), m_main.id);
    for (int device : m_judge) m_keyboards.Tap(device, Key(KEY_NUMLOCK));

    Click(m_main, jurex::IDD_JUREX_DIALOG, jurex::IDC_SETUP_KEYPADS);
    for (int device : m_judge) m_keyboards.Tap(device, Key(KEY_KP5));
    m_keyboards.Tap(m_operator, Key(KEY_M));
    if (!m_console.WaitForLine("status: Setup Is Complete - Click 'Start Voting'", 10s)) return "no keypad setup";
    Click(m_main, jurex::IDD_JUREX_DIALOG, jurex::IDC_START_VOTING);
    if (!m_console.WaitForLine("status: Picture 1 : Waiting for vote (1.0-10.0)", 10s)) return "no first vote";

    Settle();
    return "";
  }

  Figures Run() {
    Figures figures;
    const qint64 pid = m_console.Pid();
    figures.rssBefore = StatusKilobytes(pid, "VmRSS");
    const double cpuBefore = CpuMilliseconds(pid);
    // The pointer rests on the logo: the click after the burst is a press and release there.
    const jurex::testing::ControlSpot logo = jurex::testing::TemplateControl(jurex::IDD_JUREX_DIALOG, jurex::IDC_LOGO);
    m_desktop.MoveTo(m_main.rect.topLeft() + logo.centre);

    // Typing: digits, the point, Enter and the minus (backspace). The operator presses the space bar
    // among other keys: mostly with refused keys, one key in eight while the judges type, so that
    // votes can end. The same burst every run.
    const std::vector<unsigned> typing = {Key(KEY_KP0), Key(KEY_KP1),  Key(KEY_KP2),     Key(KEY_KP3),
                                          Key(KEY_KP4), Key(KEY_KP5),  Key(KEY_KP6),     Key(KEY_KP7),
                                          Key(KEY_KP8), Key(KEY_KP9),  Key(KEY_KPDOT),   Key(KEY_KPENTER),
                                          Key(KEY_KPMINUS)};
    const std::vector<unsigned> refused = {Key(KEY_KP0), Key(KEY_KPENTER), Key(KEY_KPDOT)};
    const std::vector<unsigned> stuck = {Key(KEY_KP1)};
    const std::vector<unsigned> operatorRefused = {Key(KEY_SPACE), Key(KEY_SPACE), Key(KEY_SPACE), Key(KEY_A)};
    const std::vector<unsigned> operatorTyping = {Key(KEY_SPACE), Key(KEY_A), Key(KEY_B), Key(KEY_C),
                                                  Key(KEY_D),     Key(KEY_E), Key(KEY_F), Key(KEY_G)};
    const std::vector<unsigned>& operatorKeys = m_kind == Kind::kTyping ? operatorTyping : operatorRefused;
    std::mt19937 random(16);
    m_console.Collect();
    if (m_stalled) kill(static_cast<pid_t>(pid), SIGSTOP);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kKeyPresses; ++i) {
      const int device = i % 6;
      if (device == 5) {
        m_keyboards.Tap(m_operator, operatorKeys[random() % operatorKeys.size()]);
      } else {
        const std::vector<unsigned>& keys =
            m_kind == Kind::kTyping ? typing : (device == 0 ? stuck : refused);
        m_keyboards.Tap(m_judge[device], keys[random() % keys.size()]);
      }
      if (i % 100 == 0) m_console.Collect();
    }
    const Clock::time_point burstEnd = Clock::now();
    figures.sendMs = Milliseconds(burstEnd - start);
    if (m_stalled) kill(static_cast<pid_t>(pid), SIGCONT);

    // The click, and the About box it opens.
    m_desktop.ClickHere();
    Clock::time_point answered = burstEnd;
    for (;;) {
      m_console.Collect();
      if (m_desktop.Find(jurex::branding::kAboutCaption)) {
        answered = Clock::now();
        break;
      }
      if (Clock::now() - burstEnd > 10min) break;
      std::this_thread::sleep_for(1ms);
    }
    figures.answerMs = Milliseconds(answered - burstEnd);

    figures.cpuMs = CpuMilliseconds(pid) - cpuBefore;
    // The About box closes again; with autosave, the file tells how many votes ended (its rows up
    // to the last third).
    if (const auto about = m_desktop.Find(jurex::branding::kAboutCaption)) {
      Click(*about, jurex::IDD_ABOUTBOX, jurex::kIdOk);
      m_desktop.WaitGone(jurex::branding::kAboutCaption, 10s);
    }
    if (m_autosave) {
      // Where the dialog put it: the file named "flood.csv" under the console's folders.
      QDirIterator files(m_folder.path(), {"flood.csv"}, QDir::Files, QDirIterator::Subdirectories);
      if (files.hasNext()) {
        QFile written(files.next());
        if (written.open(QIODevice::ReadOnly)) figures.rowsSaved = static_cast<int>(written.readAll().count('\n'));
      }
    }
    Settle();
    figures.rssAfter = StatusKilobytes(pid, "VmRSS");
    return figures;
  }

 private:
  static double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
  std::string Suffix() const {
    return std::string(m_kind == Kind::kTyping ? "-t" : "-r") + (m_autosave ? "a" : "n") + (m_stalled ? "s" : "");
  }

  void Click(const X11Desktop::Window& window, int templateId, int controlId) {
    const jurex::testing::ControlSpot spot = jurex::testing::TemplateControl(templateId, controlId);
    m_desktop.Click(window.rect.topLeft() + spot.centre);
  }
  // A second of reading the console's output, so that it is idle and its pipe empty.
  void Settle() {
    const Clock::time_point until = Clock::now() + 1s;
    while (Clock::now() < until) {
      m_console.Collect();
      std::this_thread::sleep_for(10ms);
    }
  }

  Kind m_kind;
  bool m_autosave;
  bool m_stalled;
  QTemporaryDir m_folder;
  X11Desktop m_desktop;
  XTestKeyboards m_keyboards;
  ConsoleProcess m_console;
  int m_judge[5] = {};
  int m_operator = 0;
  X11Desktop::Window m_main;
};

void BM_KeyFlood(benchmark::State& state) {
  const Kind kind = state.range(0) != 0 ? Kind::kTyping : Kind::kRefused;
  const bool autosave = state.range(1) != 0;
  const bool stalled = state.range(2) != 0;
  Flood flood(kind, autosave, stalled);
  const std::string error = flood.SetUp();
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  // Three floods into the same console: the first one meets it as it starts the evening, the
  // others show whether anything keeps growing.
  std::vector<Figures> runs;
  for (auto _ : state) {
    runs.push_back(flood.Run());
    state.SetIterationTime(runs.back().answerMs / 1000.0);
  }
  double answerMax = 0, cpu = 0;
  for (const Figures& f : runs) {
    answerMax = std::max(answerMax, f.answerMs);
    cpu += f.cpuMs;
    std::fprintf(stderr,
                 "  flood %zu: typed in %.1f s, answered after %.1f ms, RSS %.1f -> %.1f MB%s\n",
                 static_cast<std::size_t>(&f - runs.data() + 1), f.sendMs / 1000.0, f.answerMs,
                 Megabytes(f.rssBefore), Megabytes(f.rssAfter),
                 autosave ? (", " + std::to_string(f.rowsSaved) + " rows in the file").c_str() : "");
  }
  state.counters["keys"] = kKeyPresses;
  state.counters["answer_max_ms"] = answerMax;
  state.counters["console_us_per_key"] = cpu * 1000.0 / (kKeyPresses * static_cast<double>(runs.size()));
  state.counters["rss_start_MB"] = Megabytes(runs.front().rssBefore);
  state.counters["rss_end_MB"] = Megabytes(runs.back().rssAfter);
  state.counters["rss_growth_MB"] = Megabytes(runs.back().rssAfter - runs.front().rssBefore);
  state.SetLabel(std::string(kind == Kind::kTyping ? "typing" : "refused") +
                 (autosave ? ", autosave on" : ", autosave off") + (stalled ? ", all queued" : ""));
}
// (kind: 0 refused, 1 typing; autosave; queued while stopped)
BENCHMARK(BM_KeyFlood)
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({0, 0, 1})
    ->Args({1, 1, 1})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return jurex::bench::RunBenchmarksOnXvfb(argc, argv, g_server); }
