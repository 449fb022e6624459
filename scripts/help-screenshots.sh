#!/usr/bin/env bash
# Makes the pictures of the operator's guide (html/images/*.png) again from the running console:
# builds the console and its end-to-end tests in ./build, runs the end-to-end runs that pass through
# the situations the guide shows with JUREX_E2E_SCREENSHOTS set (each saves the screen of its Xvfb
# server at those moments), and crops each screen to the console's windows on it. Run it after a
# window changed, and look at the pictures before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --packages-only
if [ ! -f build/CMakeCache.txt ]; then
  # shellcheck disable=SC2086  # JUREX_CMAKE_ARGS holds several options
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON ${JUREX_CMAKE_ARGS:-}
fi
cmake --build build --target jurex e2e_tests

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
JUREX_E2E_SCREENSHOTS="$shots" build/tests/e2e/e2e_tests \
  --gtest_filter='JudgingRunTest.*:OnScreenRunTest.*:JournalRunTest.KilledMidVote'

# The guide's picture and the screenshot it is cut from.
pictures=(
  startup-options:startup-options
  setup-keypads:setup-keypads
  vote-result:vote-result
  special-vote:special1
  keypad-unplugged:keypad-unplugged
  keypad-replugged:replug-waiting
  numlock-off:numlock-off
  restore-question:restore-question
  onscreen-keypads:onscreen-keypads
)
mkdir -p html/images
for pair in "${pictures[@]}"; do
  picture=${pair%%:*}
  shot=${pair#*:}
  # The screen is black where no window is: -trim keeps the windows. -strip leaves out the time
  # stamps, so that a picture that did not change stays the same file.
  convert "$shots/$shot.png" -trim +repage -strip -define png:compression-level=9 "html/images/$picture.png"
  echo "html/images/$picture.png $(identify -format '%wx%h' "html/images/$picture.png")"
done
