#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, then runs every target for a bounded time at once.
#   scripts/run-fuzz.sh [SECONDS_EACH] [EXTRA_LIBFUZZER_FLAGS...]
# Each target starts from a copy of its seed corpus in fuzz/corpus/<target>/, so the committed
# seeds stay as they are. Prints one line per target with its executions and coverage; exits
# non-zero when any target finds a crash, a leak, a timeout or runs out of memory (the input
# is kept in build-fuzz/fuzz-artifacts/).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift $(($# > 0 ? 1 : 0))
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSOLVARIN_BUILD_UI=OFF -DSOLVARIN_BUILD_TESTS=OFF -DSOLVARIN_FUZZ=ON \
  -DSOLVARIN_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz -j"$jobs" >/dev/null

# Longest input per target: a database with dictionaries and two recipes fits, a quantity is
# short text.
declare -A max_len=([fuzz_reader]=16384 [fuzz_quantity]=256 [fuzz_render]=8192
  [fuzz_check]=8192 [fuzz_kitchen]=256 [fuzz_web]=8192)

work=build-fuzz/fuzz-work
artifacts=build-fuzz/fuzz-artifacts
mkdir -p "$artifacts"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
declare -A pids
for dir in fuzz/corpus/*/; do
  target=$(basename "$dir")
  rm -rf "$work/$target"
  mkdir -p "$work/$target"
  cp "$dir"* "$work/$target/"
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len="${max_len[$target]:-4096}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$@" "$work/$target" >"$work/$target.log" 2>&1 &
  pids[$target]=$!
done

status=0
for target in $(printf '%s\n' "${!pids[@]}" | sort); do
  log="$work/$target.log"
  if wait "${pids[$target]}"; then
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    echo "$target: ok, ${execs:-?} executions in ${seconds} s, $cov"
  else
    status=1
    echo "$target: FAILED (log $log)"
    grep -E 'ERROR|SUMMARY|property failed|Test unit written' "$log" | head -5 | sed 's/^/  /'
  fi
done
exit "$status"
