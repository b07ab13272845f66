# Sourced by the install tests: sets `work`, a temporary folder removed at the end (made
# writable first, for a read-only prefix inside it), and defines `fail MESSAGE`, which prints
# what the started programs wrote to $work/*.out and $work/*.err and ends the test.
#   source work_folder.sh NAME
work=$(mktemp -d "${TMPDIR:-/tmp}/solvarin-$1.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.out "$work"/*.err; do
    [[ -s $f ]] && { echo "--- $f" >&2; cat "$f" >&2; }
  done
  exit 1
}
