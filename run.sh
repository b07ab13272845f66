#!/usr/bin/env bash
# Sets up a fresh Debian or Ubuntu machine, builds, and opens Solvarin on the delivered collection.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSOLVARIN_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
if [[ -x build/solvarin/solvarin ]]; then
  exec build/solvarin/solvarin "$@"
fi
exec build/solvarin/solvarin-db stats build/solvarin
