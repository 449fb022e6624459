#!/usr/bin/env bash
# Sets up, builds and runs every test suite (unit, offscreen widget and Xvfb end-to-end tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build
ctest --output-on-failure --no-tests=error --timeout 600 "$@"
