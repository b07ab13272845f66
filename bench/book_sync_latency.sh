#!/usr/bin/env bash
# How long a change in a shared book folder takes to reach the other machine: runs the two-device
# Syncthing proof RUNS times and gives each step's smallest, middle and largest delay.
# usage: bench/book_sync_latency.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [RUNS]}
runs=${2:-5}
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq "$runs"); do
    /usr/bin/python3 "$src/tests/sync/syncthing_book_test.py" "$build/solvarin/solvarin-db" "$src" \
        | grep ' after ' >>"$out"
done
sed -E 's/ after ([0-9.]+) s$/\t\1/' "$out" | sort -t$'\t' -k1,1 -k2,2n | awk -F'\t' '
    { v[$1] = v[$1] " " $2; n[$1]++ }
    END { for (k in v) { split(substr(v[k], 2), a, " ");
          printf "%s: min %s s, median %s s, max %s s (%d runs)\n", k, a[1],
                 a[int((n[k] + 1) / 2)], a[n[k]], n[k] } }' | sort
