#!/bin/bash
# huge_cooks_files.sh PROGRAM_FOLDER: peak memory (max RSS, /usr/bin/time -v) of the two runs
# that meet a cook's file claiming 100 GiB (sparse, made with truncate in the folder): import
# over such an own file, and the window's start with such a plan.txt. PROGRAM_FOLDER is a
# portable program folder with both programs in it (build/solvarin); it is left as it was.
# Each run has 4 GiB (import) or 6 GiB (window) of address space and 60 s (import) or 20 s
# (window, whose message box waits) at most, so a run that reads the file whole ends early.
set -u
dir=${1:?usage: huge_cooks_files.sh PROGRAM_FOLDER}
[ -e "$dir/moje" ] || [ -e "$dir/plan.txt" ] && { echo "$dir holds cook's files" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$dir/moje" "$dir"/plan.txt* "$tmp"' EXIT

peak() { grep -E "Maximum resident|Elapsed" "$1" | sed 's/^\s*/  /'; }

mkdir -p "$dir/moje"
printf '<?xml version="1.0" encoding="windows-1250"?>\r\n<MelvaroExpress><przepisy><przepis tytul="Stary"></przepis><przepis tytul="B"><opis>' \
  > "$dir/moje/przepisy.xml"
truncate -s 100G "$dir/moje/przepisy.xml"
printf '<MelvaroExpress><przepisy><przepis tytul="Nowy"></przepis></przepisy></MelvaroExpress>' > "$tmp/nowy.xml"
echo "--- import over a 100 GiB sparse own file"
/usr/bin/time -v timeout 60 bash -c "ulimit -v 4194304; exec '$dir/solvarin-db' import '$dir' '$tmp/nowy.xml'" \
  > "$tmp/out" 2> "$tmp/err"
echo "  exit $?; stdout: $(tr '\t\n' ' ;' < "$tmp/out")"
grep -m2 "solvarin-db:" "$tmp/err" | sed 's/^/  /'
peak "$tmp/err"
rm -rf "$dir/moje"

printf '4\tZupa\r\n' > "$dir/plan.txt"
truncate -s 100G "$dir/plan.txt"
mkdir -m 700 "$tmp/run"
echo "--- the window's start with a 100 GiB sparse plan.txt"
XDG_CONFIG_HOME="$tmp" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  /usr/bin/time -v timeout 20 bash -c "ulimit -v 6291456; exec '$dir/solvarin'" > /dev/null 2> "$tmp/err"
peak "$tmp/err"
