#!/usr/bin/env bash
# Sets up, checks the formatting, builds and runs every test: the normal build with the windows,
# the Debian package with lintian, the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the window tests under AddressSanitizer and LeakSanitizer, and
# every fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

# Every C++ file in the repository's clang-format style.
scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j"$jobs")

# The Debian package, and the installed desktop entry and AppStream data, each checked by
# Debian's own tool.
scripts/check-package.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSOLVARIN_SANITIZE=address,undefined \
  -DSOLVARIN_BUILD_UI=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" -L core)

# The window tests once under AddressSanitizer, LeakSanitizer and UBSan, offscreen.
scripts/asan-ui.sh

# Every fuzz target for a bounded time, under the sanitizers.
scripts/run-fuzz.sh "${SOLVARIN_FUZZ_SECONDS:-20}"
