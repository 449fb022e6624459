#!/usr/bin/env bash
# The whole test suite (unit, offscreen widget and Xvfb end-to-end tests) built with AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own (JUREX_SANITIZE=ON). The
# first finding stops the test that made it, and the test fails. The console that the end-to-end
# tests start is the sanitized build too and inherits the options below. Leaks inside Qt and the X
# libraries are suppressed by tests/sanitizers/lsan.supp, each with its reason.
# Usage: scripts/sanitize-test.sh [build-folder [ctest arguments...]]   (default: build-asan)
# Extra CMake arguments may come in JUREX_CMAKE_ARGS. Exits non-zero when the build or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
out=$(realpath -m "${1:-build-asan}")
shift || true

bash scripts/setup.sh --packages-only

started=$(date +%s)
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUREX_SANITIZE=ON -DJUREX_BUILD_BENCHMARKS=OFF \
      ${JUREX_CMAKE_ARGS:-}
cmake --build "$out"
built=$(date +%s)

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
(cd "$out" && ctest --output-on-failure --timeout 900 "$@") || status=$?
finished=$(date +%s)
echo "sanitize-test: build $((built - started))s, tests $((finished - built))s"
exit "$status"
