#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (JUREX_FUZZ=ON: the project's code under
# AddressSanitizer and UndefinedBehaviorSanitizer, instrumented for coverage) in a build folder of
# their own, and runs each for a bounded time, starting from its checked-in seed corpus
# (fuzz/corpus/<target>). What a run adds to the corpus is kept in the build folder, so that the
# checked-in seeds stay small; an input that fails is written to <build-folder>/findings/.
# Usage: scripts/fuzz.sh [seconds per target [target...]]   (default: 60 s, every target; 0: build only)
#   targets: key_stream settings_file journal_reader raw_input evdev_stream web_messages competition_records
#   JUREX_FUZZ_BUILD: the build folder (default build-fuzz); JUREX_FUZZ_ARGS: more libFuzzer options
#   (e.g. -jobs=2 -workers=2 for a long run on two cores).
# Prints each target's executions, time and findings; exits non-zero when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(key_stream settings_file journal_reader raw_input evdev_stream web_messages
                                    competition_records)
out=$(realpath -m "${JUREX_FUZZ_BUILD:-build-fuzz}")

bash scripts/setup.sh --packages-only
bash scripts/install-packages.sh clang libclang-rt-14-dev libfuzzer-14-dev

started=$(date +%s)
cmake -S . -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUREX_FUZZ=ON \
      -DBUILD_TESTING=OFF -DJUREX_BUILD_BENCHMARKS=OFF ${JUREX_CMAKE_ARGS:-}
cmake --build "$out" --target fuzz_targets
echo "fuzz: build $(( $(date +%s) - started ))s"
[ "$seconds" -gt 0 ] || exit 0

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
declare -A max_len=([key_stream]=4096 [settings_file]=4096 [journal_reader]=4096 [raw_input]=512 [evdev_stream]=2048
                   [web_messages]=12288 [competition_records]=4096)
failed=()
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/$target"
  work="$out/corpus/$target"
  log="$out/logs/$target.log"
  mkdir -p "$work" "$out/findings" "$out/logs"
  dict=()
  [ -f "$root/fuzz/$target.dict" ] && dict=(-dict="$root/fuzz/$target.dict")
  status=0
  # New inputs go to the first folder, the work corpus; the seeds are read as well.
  "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len="${max_len[$target]:-4096}" \
      -print_final_stats=1 -artifact_prefix="$out/findings/$target-" "${dict[@]}" ${JUREX_FUZZ_ARGS:-} \
      "$work" "$seeds" > "$log" 2>&1 || status=$?
  runs=$(grep -h '^stat::number_of_executed_units' "$log" | awk '{ s += $2 } END { print s + 0 }' || true)
  took=$(grep -h '^Done [0-9]* runs in' "$log" | awk '{ print $5 }' | tail -1 || true)
  events=$(grep -h 'events through the core' "$log" | awk '{ s += $2 } END { if (s) print ", " s " events through the core" }' || true)
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: ${runs} executions in ${took:-$seconds} s${events}, no finding"
  else
    echo "fuzz $target: FINDING after ${runs} executions (exit $status); log $log:"
    grep -E 'ERROR|fuzz check failed|runtime error|SUMMARY|Test unit written' "$log" | head -20 | sed 's/^/    /'
    failed+=("$target")
  fi
done
echo "fuzz: all done in $(( $(date +%s) - started ))s"
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: findings in ${failed[*]}"; exit 1; }
