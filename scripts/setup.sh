#!/usr/bin/env bash
# Installs the Debian packages the console needs (as root; otherwise names them), then configures
# and builds into ./build with the tests and benchmarks. Used by scripts/run.sh, scripts/test.sh
# and scripts/package.sh; with --packages-only it stops after the packages (scripts/sanitize-test.sh
# and scripts/fuzz.sh build folders of their own). JUREX_CMAKE_ARGS adds CMake options (CI:
# -DJUREX_WERROR=ON ...).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-websockets-dev libqrencode-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3
  libx11-dev libxi-dev libxtst-dev libevdev-dev libudev-dev umockdev libumockdev-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick openbox
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation
  chromium poppler-utils
)

bash scripts/install-packages.sh "${PACKAGES[@]}"
[ "${1:-}" = --packages-only ] && exit 0

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DJUREX_BUILD_BENCHMARKS=ON \
  ${JUREX_CMAKE_ARGS:-}
cmake --build build
