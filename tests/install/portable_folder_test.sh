#!/usr/bin/env bash
# A portable program folder whose name is no UTF-8 text ("prog-łód" in Windows-1250 bytes),
# started from a working folder that holds a data/ folder of its own:
#   portable_folder_test.sh EXECUTABLE DRIVER_PLUGIN_DIR SOURCE_DIR
# The program reads its own folder's database and writes its page, notebook entries and comment
# there, and its settings beside itself under its own name; the working folder, the home folder
# and the config folder stay as they were.
set -euo pipefail
exe=$1
plugins=$2
source=$3

source "$(dirname "$0")/work_folder.sh" portable

database() { # TITLE
  printf '<?xml version="1.0" encoding="windows-1250"?>\n<MelvaroExpress><przepisy>'
  printf '<przepis tytul="%s" porcje="2"><kategoria nazwa="Zupy"/>' "$1"
  printf '<skladnik nazwa="woda" ilosc="1" jednostka=""></skladnik></przepis>'
  printf '</przepisy></MelvaroExpress>\n'
}

prog=$work/prog-$'\xb3\xf3'd
mkdir -p "$prog/data" "$prog/komentarze" "$work/elsewhere/data"
cp "$exe" "$prog/solvarin"
cp "$source"/data/szablon*.html "$source"/data/style.css "$source"/data/ks.gif "$prog/data/"
cp -r "$source/notes" "$source/muzyka" "$prog/"
database "Zupa domowa" >"$prog/data/db1.xml"
cp "$prog"/data/szablon*.html "$work/elsewhere/data/"
database "Zupa obca" >"$work/elsewhere/data/db1.xml"
snapshot() { (cd "$work/elsewhere" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort); }
before=$(snapshot)

export HOME=$work/home XDG_DATA_HOME=$work/xdg-data XDG_CACHE_HOME=$work/cache \
  XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_PLUGIN_PATH=$plugins

(cd "$work/elsewhere" && QT_QPA_GENERIC_PLUGINS=solvarindriver:first \
  timeout 120 "$prog/solvarin" >"$work/run.out" 2>"$work/run.err") ||
  fail "the start exited with $?"

grep -q -F 'Zupa domowa' "$prog/data/temp.html" || fail "no page of its own recipe in its folder"
grep '^page: ' "$work/run.out" | grep -q -F 'Zupa domowa' || fail "its own page is not shown"
[[ -f "$prog/notes/Zupa domowa" ]] || fail "the page is not in its own notebook"
[[ -f "$prog/notes/Zupa domowa składniki" ]] || fail "the list is not in its own notebook"
grep -q -x -F "entry: Zupa domowa" "$work/run.out" || fail "its own notebook is not listed"
comments=("$prog"/komentarze/*)
[[ ${#comments[@]} == 1 && -f ${comments[0]} ]] || fail "not one comment in its own folder"
[[ $(snapshot) == "$before" ]] || fail "the working folder changed: $(snapshot)"
[[ -f "$prog/solvarin.ini" ]] || fail "settings not beside the program under its name"
grep -q '^\[Tmainform\]' "$prog/solvarin.ini" || fail "the settings hold no window group"
[[ ! -e "$XDG_CONFIG_HOME" || -z $(ls -A "$XDG_CONFIG_HOME") ]] ||
  fail "settings written in the config folder: $(ls -A "$XDG_CONFIG_HOME")"
[[ -z $(ls -A "$HOME") ]] || fail "files written in the home folder: $(ls -A "$HOME")"
echo "portable folder named by bytes that are no text: read and written where the program is"
