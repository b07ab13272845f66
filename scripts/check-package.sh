#!/usr/bin/env bash
# Builds the Debian package from a configured and built folder and checks it: lintian without
# errors, and the desktop entry and AppStream data of an install tree valid.
#   scripts/check-package.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/solvarin_*.deb | head -n 1)
echo "Package: $deb"
# lintian says it prefers not to run as root; the checks are the same.
lintian --fail-on error "$deb" 2> >(grep -v 'running with root privileges' >&2)

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null
desktop-file-validate "$stage"/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/share/metainfo/*.metainfo.xml
echo "lintian, desktop-file-validate and appstreamcli validate: passed"
