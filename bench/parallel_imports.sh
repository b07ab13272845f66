#!/bin/sh
# Eight `solvarin-db import` runs started at once into one own file already holding OLDER
# recipes, RUNS times over; prints, per run, how many of the eight new recipes the file keeps.
# usage: bench/parallel_imports.sh SOLVARIN_DB [RUNS] [OLDER]
set -eu
db=$1
[ -x "$db" ] || { echo "no program at $db" >&2; exit 2; }
runs=${2:-10}
older=${3:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
recipes() { # titles... -> a database file of one recipe per title
    printf '<MelvaroExpress><przepisy>'
    for t in "$@"; do
        printf '<przepis tytul="%s" porcje="2"><kategoria nazwa="Zupy"/><opis>Ugotuj.</opis></przepis>' "$t"
    done
    printf '</przepisy></MelvaroExpress>'
}
mkdir -p "$work/base/data" "$work/base/moje"
recipes $(seq -f 'Dawny%g' 1 "$older") > "$work/base/moje/przepisy.xml"
for i in 1 2 3 4 5 6 7 8; do recipes "Nowy$i" > "$work/nowy$i.xml"; done
total=0
for run in $(seq 1 "$runs"); do
    rm -rf "$work/dir" && cp -r "$work/base" "$work/dir"
    for i in 1 2 3 4 5 6 7 8; do "$db" import "$work/dir" "$work/nowy$i.xml" > /dev/null & done
    wait
    kept=$(grep -o 'tytul="Nowy[1-8]"' "$work/dir/moje/przepisy.xml" | sort -u | wc -l)
    total=$((total + kept))
    echo "run $run: $kept of 8 kept"
done
echo "all runs: $total of $((8 * runs)) kept"
