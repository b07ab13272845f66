#!/usr/bin/env bash
# Builds every test with AddressSanitizer (LeakSanitizer included) and UndefinedBehavior-
# Sanitizer in build-asan/, then runs the core and window tests there once, offscreen. Exits
# non-zero on any failure, memory error or leak. The libraries are shared and the debug
# information is line tables only, which keeps the tree under a gigabyte.
#   scripts/sanitizer-tests.sh [SANITIZERS]     (default: address,undefined)
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizers=${1:-address,undefined}
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DBUILD_SHARED_LIBS=ON -DSOLVARIN_SANITIZE="$sanitizers" >/dev/null
cmake --build build-asan -j"$jobs"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1
# Leaks inside the system's libraries, should a newer one bring any, go to this file, each
# with its reason; none of ours ever does.
if [[ -f scripts/lsan-qt.supp ]]; then
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-qt.supp:print_suppressions=0"
fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The install and sync tests run in the normal build: an installed tree of shared libraries
# would need an install rpath that the package never uses.
(cd build-asan && ctest --output-on-failure -j"$jobs" -L 'core|ui')
