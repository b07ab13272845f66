#!/usr/bin/env bash
# Builds the window tests with AddressSanitizer (LeakSanitizer included) and UndefinedBehavior-
# Sanitizer in build-asan-ui/, then runs every test labelled "ui" there once, offscreen. Exits
# non-zero on any failure, memory error or leak. Only the window test binaries are built, so
# the run stays short on 2 cores.
#   scripts/asan-ui.sh [SANITIZERS]     (default: address,undefined)
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers=${1:-address,undefined}
jobs=$(nproc)

cmake -S . -B build-asan-ui -DCMAKE_BUILD_TYPE=Debug -DSOLVARIN_SANITIZE="$sanitizers" >/dev/null
# ui_tests lists every window-test binary (tests/CMakeLists.txt).
cmake --build build-asan-ui -j"$jobs" --target ui_tests

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
# Leaks inside the system's libraries, should a newer one bring any, go to this file, each
# with its reason; none of ours ever does.
if [[ -f scripts/lsan-qt.supp ]]; then
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp:print_suppressions=0"
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan-ui && ctest --output-on-failure -j"$jobs" -L ui)
