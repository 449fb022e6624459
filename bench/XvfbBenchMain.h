#pragma once
// The main() of a benchmark that drives the real console under Xvfb: a server of its own, this
// process's Qt on the same display (it measures the console's windows as the end-to-end run does),
// then the registered benchmarks. `server` points to the running server meanwhile.
#include <string>

#include "tests/platform/xvfb/XvfbServer.h"

namespace jurex::bench {

// screen: the server's screen, as XvfbServer takes it.
int RunBenchmarksOnXvfb(int argc, char** argv, jurex::testing::XvfbServer*& server,
                        const std::string& screen = "1280x1024x24");

}  // namespace jurex::bench
