#!/usr/bin/env bash
# Sets up, checks the formatting, builds and runs every test: the normal build with the windows,
# the Debian package with lintian, the core and window tests again under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer, and every fuzz target for a bounded time.
# The sanitizer and fuzz trees are removed once they pass, so the run needs about 1 GB of disk
# at its peak; SOLVARIN_KEEP_BUILDS=1 keeps them for a faster next run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
echo "Free disk here: $(df -h --output=avail . | tail -n 1 | tr -d ' ')"

drop_tree() {
  if [[ "${SOLVARIN_KEEP_BUILDS:-0}" != 1 ]]; then
    rm -rf "$1"
  fi
}

# Every C++ file in the repository's clang-format style.
scripts/check-format.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$jobs"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
(cd build && ctest --output-on-failure -j"$jobs")

# The Debian package, and the installed desktop entry and AppStream data, each checked by
# Debian's own tool.
scripts/check-package.sh build

scripts/sanitizer-tests.sh
drop_tree build-asan

# Every fuzz target for a bounded time, under the sanitizers.
scripts/run-fuzz.sh "${SOLVARIN_FUZZ_SECONDS:-20}"
drop_tree build-fuzz
