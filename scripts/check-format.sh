#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it (a dry run: nothing
# is rewritten). `clang-format -i FILE` applies the repository's style.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
