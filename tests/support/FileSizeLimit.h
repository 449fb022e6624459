#pragma once
// Runs a piece of a test while files may not grow beyond a size (POSIX RLIMIT_FSIZE): a write that
// would pass it fails part-way, as on a full disk. SIGXFSZ is ignored meanwhile, so the write
// returns an error instead of ending the test program. POSIX only: Windows has no such limit.
#ifndef _WIN32
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace jurex::test {

inline void WithFileSizeLimit(rlim_t limit, const std::function<void()>& run) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = limit;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  run();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previousHandler);
}

}  // namespace jurex::test

#endif
