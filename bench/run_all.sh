#!/bin/sh
# run_all.sh BUILD_DIR [CORE]: every benchmark once, in the order of the figures table in
# README.md, pinned to one core (default 12), with the machine and its load before each part.
# BUILD_DIR is a Release build configured with -DSOLVARIN_BUILD_BENCH=ON (and the UI for the
# start-up figures). Generated folders go to the temporary directory.
set -eu
build=${1:?usage: run_all.sh BUILD_DIR [CORE]}
core=${2:-12}
b="$build/bench"
tmp=${TMPDIR:-/tmp}
reps="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true"
pin="taskset -c $core"

load() { echo "--- $1; load average: $(cut -d' ' -f1-3 /proc/loadavg)"; }

date -u
echo "nproc $(nproc); $(grep -m1 'model name' /proc/cpuinfo)"
load "load, 5 MB and 100 MB"
$pin "$b/bench_peers" $reps
load "peak memory"
"$b/load_peak"
load "render"
$pin "$b/bench_render" $reps
load "search"
$pin "$b/bench_search" $reps
load "lists"
$pin "$b/bench_lists" $reps
load "import"
$pin "$b/bench_import" $reps
if [ -x "$b/startup_driver" ]; then
    # The start-up figures need whole program folders: the delivered one as staged by the
    # build, and the same with 100,000 generated recipes over the four files.
    for name in delivered 100k; do
        rm -rf "$tmp/solvarin_startup_$name"
        mkdir -p "$tmp/solvarin_startup_$name"
        for d in data komentarze muzyka notes; do
            [ -d "$build/solvarin/$d" ] && cp -r "$build/solvarin/$d" "$tmp/solvarin_startup_$name/"
        done
    done
    "$b/gen_collection" "$tmp/solvarin_startup_100k" --recipes 100000 --split
    load "start-up, delivered collection"
    $pin "$b/startup_driver" "$tmp/solvarin_startup_delivered" 10 2>/dev/null
    load "start-up, 100,000 recipes"
    $pin "$b/startup_driver" "$tmp/solvarin_startup_100k" 5 2>/dev/null
else
    echo "--- start-up: no startup_driver in $b (configure with the UI)"
fi
