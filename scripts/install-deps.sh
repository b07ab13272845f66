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
  syncthing python3-icalendar
)
if [[ "${SOLVARIN_BENCH:-0}" == 1 ]]; then
  # Only for the benchmarks' optional peer reader: not needed to build or test.
  packages+=(librapidxml-dev)
fi
if [[ "${SOLVARIN_ART:-0}" == 1 ]]; then
  # Only for redrawing pictures and music: not needed to build or test.
  packages+=(sox libsox-fmt-mp3 lame librsvg2-bin imagemagick python3)
fi
if [[ "${SOLVARIN_LOOK:-0}" == 1 ]]; then
  # Only for looking at the windows under Xvfb with a window manager and taking screenshots.
  packages+=(openbox xdotool imagemagick)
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
# A freshly booted machine often runs unattended upgrades that hold the dpkg lock: wait for it
# (up to half an hour) rather than fail at once.
lock_wait=(-o DPkg::Lock::Timeout=1800)
if command -v fuser >/dev/null && fuser /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock \
  /var/lib/apt/lists/lock >/dev/null 2>&1; then
  echo "Another package manager run holds the dpkg lock; waiting for it to finish..."
fi
"${sudo[@]}" apt-get "${lock_wait[@]}" update -qq
"${sudo[@]}" apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
