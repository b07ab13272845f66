#!/usr/bin/env bash
# The installed program on a read-only, relocated prefix, with the user's folders in a
# temporary home:
#   install_test.sh BUILD_DIR DRIVER_PLUGIN_DIR [CMAKE]
# The first start writes its page under the cache folder; "[dodaj do notesu]", "[lista
# zakupów]" and a comment land under the data folder; a second start finds them; nothing under the prefix changes.
set -euo pipefail
build=$1
plugins=$2
cmake=${3:-cmake}

source "$(dirname "$0")/work_folder.sh" install

# Installed in one place, then moved: the program finds its files relative to itself.
"$cmake" --install "$build" --prefix "$work/staging" >/dev/null
mkdir -p "$work/moved"
mv "$work/staging" "$work/moved/prefix"
prefix=$work/moved/prefix
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort); }
before=$(snapshot)

export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
  XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/elsewhere"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_PLUGIN_PATH=$plugins
data=$XDG_DATA_HOME/solvarin
cache=$XDG_CACHE_HOME/solvarin

start() { # STEP
  (cd "$work/elsewhere" && QT_QPA_GENERIC_PLUGINS=solvarindriver:$1 \
    timeout 120 "$prefix/bin/solvarin" >"$work/$1.out" 2>"$work/$1.err") ||
    fail "the $1 start exited with $?"
}

start first
[[ -s $cache/temp.html ]] || fail "no page file under the cache folder"
for f in style.css ks.gif; do
  cmp -s "$cache/$f" "$prefix/share/solvarin/data/$f" || fail "$f not beside the page file"
  cmp -s "$data/notes/$f" "$prefix/share/solvarin/notes/$f" || fail "$f not in the notebook"
done
mapfile -t entries < <(cd "$data/notes" && ls -A | grep -v -x -e style.css -e ks.gif | LC_ALL=C sort)
[[ ${#entries[@]} == 2 ]] || fail "not a page and a shopping list in the notebook: ${entries[*]}"
for e in "${entries[@]}"; do
  grep -q -x -F "entry: $e" "$work/first.out" || fail "the entry $e is not listed"
done
# Sorted, the page comes before its list ("TITLE" < "TITLE składniki"); the stored page is the
# page without its notebook label.
[[ ${entries[1]} == "${entries[0]} składniki" ]] || fail "no shopping list of ${entries[0]}"
grep -q -F '[dodaj do notesu]' "$data/notes/${entries[0]}" &&
  fail "the stored page keeps its notebook label"
comments=("$data"/komentarze/*)
[[ ${#comments[@]} == 1 ]] || fail "not one comment file: ${comments[*]}"
[[ $(cat "${comments[0]}") == $'Dobre na zimno.\r' ]] || fail "comment text: $(cat -A "${comments[0]}")"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "files written in the working folder"
[[ $(cd "$XDG_CONFIG_HOME" && find . -type f | LC_ALL=C sort) == ./solvarin/solvarin.conf ]] ||
  fail "settings not in the config folder's own folder: $(cd "$XDG_CONFIG_HOME" && find .)"
grep -q '^\[Tmainform\]' "$XDG_CONFIG_HOME/solvarin/solvarin.conf" || fail "no window settings"
kept=$( (cd "$XDG_DATA_HOME" && find . -type f -exec md5sum {} + | LC_ALL=C sort) )

start second
for e in "${entries[@]}"; do
  grep -q -x -F "entry: $e" "$work/second.out" || fail "the second start lost the entry $e"
done
now=$( (cd "$XDG_DATA_HOME" && find . -type f -exec md5sum {} + | LC_ALL=C sort) )
[[ $now == "$kept" ]] || fail "the second start changed the cook's files"

[[ $(snapshot) == "$before" ]] || fail "something under the prefix changed"
[[ -z $(ls -A "$HOME") ]] || fail "files written in the home folder itself: $(ls -A "$HOME")"

# The collection tool reads the installed collection as a program folder.
"$prefix/bin/solvarin-db" stats "$prefix/share/solvarin" >"$work/stats.out" ||
  fail "solvarin-db stats on the installed collection"
echo "installed program: page, notebook entry and comment in the user's folders; prefix untouched"
