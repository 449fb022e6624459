#!/usr/bin/env bash
# Makes the pictures of the operator's guide (html/images/*.png) again from the running console:
# builds the console and its end-to-end tests in ./build, runs the end-to-end runs that pass through
# the situations the guide shows with JUREX_E2E_SCREENSHOTS set (each saves the screen of its Xvfb
# server, a single window, or a phone's page at those moments), and makes each picture from them.
# Run it after a window changed, and look at the pictures before committing them.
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
export JUREX_E2E_SCREENSHOTS="$shots"
build/tests/e2e/e2e_tests \
  --gtest_filter='JudgingRunTest.*:OnScreenRunTest.*:JournalRunTest.KilledMidVote:CompetitionRunTest.AnEveningAsTheGuideShowsIt:ResultsRunTest.*'

# The phones' window shows the page's address as this machine has it. Run as root, the phones' runs
# get a network of their own in which this machine is 192.168.1.20 on one interface (a veth pair), as
# a laptop on a club's Wi-Fi is, rather than whatever addresses the machine making the pictures has.
phones_filter='WebKeypadsRunTest.*'
if [ "$(id -u)" = 0 ] && command -v ip > /dev/null && unshare --net true 2> /dev/null; then
  unshare --net sh -c 'ip link set lo up && ip link add wlan0 type veth peer name wlan0peer &&
                       ip addr add 192.168.1.20/24 dev wlan0 && ip link set wlan0peer up && ip link set wlan0 up &&
                       exec "$@"' \
    sh build/tests/e2e/e2e_tests --gtest_filter="$phones_filter"
else
  echo "help-screenshots: not root (or no network namespaces): the phones' window shows this machine's addresses"
  build/tests/e2e/e2e_tests --gtest_filter="$phones_filter"
fi

mkdir -p html/images
# -strip leaves out the time stamps, so that a picture that did not change stays the same file.
save() {
  convert "$@" -strip -define png:compression-level=9 "html/images/$picture.png"
  echo "html/images/$picture.png $(identify -format '%wx%h' "html/images/$picture.png")"
}

# The guide's picture and the screen it is cut from. The screen is black where no window is: -trim
# keeps the windows.
screens=(
  startup-options:startup-options
  setup-keypads:setup-keypads
  vote-result:vote-result
  in-out-vote:special1
  keypad-unplugged:keypad-unplugged
  keypad-replugged:replug-waiting
  numlock-off:numlock-off
  restore-question:restore-question
  onscreen-keypads:onscreen-keypads
)
for pair in "${screens[@]}"; do
  picture=${pair%%:*}
  save "$shots/${pair#*:}.png" -trim +repage
done

# Windows taken alone, as they are.
windows=(
  entries-window:competition-guide-entries
  phones-window:web-phones-window
  results-window:results-guide-window
)
for pair in "${windows[@]}"; do
  picture=${pair%%:*}
  save "$shots/${pair#*:}.png"
done

# The audience screen (a whole 1280 x 1024 monitor) at half its size, two moments side by side; the
# phone's page (390 x 844, twice that in pixels) at a quarter, five moments side by side.
side_by_side() {
  local scale=$1
  shift
  local images=()
  for shot in "$@"; do images+=("$shots/$shot.png"); done
  save "${images[@]}" -resize "$scale" -bordercolor white -border 6x0 +append -shave 6x0
}
picture=audience-vote side_by_side 50% competition-guide-voting competition-guide-score
picture=audience-slides side_by_side 50% competition-guide-placeholder competition-guide-special
# The reveal of an award on the audience screen at half its size; the report's first page (A4 at 80
# dots an inch, from pdftoppm) at three quarters, its blank lower part cut off and a white margin kept.
picture=results-reveal save "$shots/results-guide-reveal.png" -resize 50%
picture=results-report save "$shots/results-7-report-page-1.png" -resize 75% -trim +repage -bordercolor white -border 16
picture=phone-screens side_by_side 25% web-phone-join web-phone-setup web-phone-typing web-phone-cast web-phone-special
