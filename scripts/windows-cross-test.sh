#!/usr/bin/env bash
# The Qt-free libraries (core, the Raw Input records, the settings rules and the registry store)
# and their tests, cross-built for 64-bit Windows with mingw-w64 and run under wine:
#   - configured with cmake/mingw-w64-x86_64.cmake and JUREX_WITH_QT=OFF in a build folder of its
#     own, apart from the native build; GoogleTest is built from Debian's sources with the tests;
#   - the test programs are static, so wine needs none of the compiler's DLLs;
#   - wine runs in a private prefix inside the build folder, quiet, without Mono and Gecko, and is
#     set up (wineboot -i) once per prefix;
#   - the tests are listed and run by ctest, each through wine, with the registry store writing
#     into wine's HKEY_CURRENT_USER.
# Usage: scripts/windows-cross-test.sh [build-folder [ctest arguments...]]   (default: build-windows)
# Extra CMake arguments may come in JUREX_CMAKE_ARGS. Exits non-zero when the build or a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-windows}")
shift || true

bash scripts/install-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix googletest wine wine64

started=$(date +%s)
# Tests are listed when ctest runs (PRE_TEST), not after linking, so that the build needs no wine.
cmake -S . -B "$out" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUREX_WITH_QT=OFF -DJUREX_BUILD_BENCHMARKS=OFF \
      -DJUREX_GTEST_SOURCE_DIR=/usr/src/googletest -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
      ${JUREX_CMAKE_ARGS:-}
cmake --build "$out" --parallel "$(nproc)"
built=$(date +%s)

export WINEPREFIX="$out/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.jurex-ready" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i > /dev/null 2>&1
  touch "$WINEPREFIX/.jurex-ready"
fi
# wine's service processes would inherit ctest's output pipes and keep them open, so that ctest
# waits for them forever: start the server and the services first, detached from this script's
# output. The server stays up (-p), which also spares each test program its start-up.
wineserver -p < /dev/null > /dev/null 2>&1 &
wine wineboot < /dev/null > /dev/null 2>&1 &
trap 'wineserver -k > /dev/null 2>&1 || true' EXIT
ready=$(date +%s)

status=0
(cd "$out" && ctest --output-on-failure --timeout 120 --parallel "$(nproc)" "$@") || status=$?
finished=$(date +%s)
echo "windows-cross-test: build $((built - started))s, wine set-up $((ready - built))s," \
     "tests $((finished - ready))s, in all $((finished - started))s"
exit "$status"
