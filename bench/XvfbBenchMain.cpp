/*
 * Starts a private Xvfb, points DISPLAY and the xcb platform at it, builds a QApplication and runs
 * the benchmarks. It returns 1 when no server starts.
 */
#include "bench/XvfbBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace jurex::bench {

int RunBenchmarksOnXvfb(int argc, char** argv, jurex::testing::XvfbServer*& server, const std::string& screen) {
  jurex::testing::XvfbServer xvfb(screen);
  if (!xvfb.Running()) {
    std::fprintf(stderr, "%s: no Xvfb: %s\n", argv[0], xvfb.Error().c_str());
    return 1;
  }
  server = &xvfb;
  setenv("DISPLAY", xvfb.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  // Qt sees only the program name, leaving the benchmark flags to benchmark::Initialize.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // server is cleared before xvfb is destroyed at the end of this scope.
  server = nullptr;
  return 0;
}

}  // namespace jurex::bench
