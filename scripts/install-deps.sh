#!/usr/bin/env bash
# Installs the Debian packages Solvarin needs; quiet and quick when everything is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libexpat1-dev libpugixml-dev libgumbo-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth dbus-daemon
  desktop-file-utils appstream lintian
)
if [[ "${SOLVARIN_ART:-0}" == 1 ]]; then
  # Only for redrawing pictures and music: not needed to build or test.
  packages+=(sox libsox-fmt-mp3 lame librsvg2-bin imagemagick python3)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
