#pragma once
// The main() of a benchmark that drives the real console under Xvfb: a server of its own, this
// process's Qt on the same display (it measures the console's windows as the end-to-end run does),
// then the registered benchmarks. `server` points to the running server meanwhile.
#include "tests/platform/xvfb/XvfbServer.h"

namespace jurex::bench {

int RunBenchmarksOnXvfb(int argc, char** argv, jurex::testing::XvfbServer*& server);

}  // namespace jurex::bench
