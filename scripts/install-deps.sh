#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and play. With --test it
# adds what only the tests need: GoogleTest and Google Benchmark, an X server
# and the tools that drive and look at the programs on it, a window manager, the
# launcher, metainfo, manual and Debian package checkers, the fuzz targets'
# compiler, a private CUPS server with a PDF printer, and localedef to make a
# Turkish locale. Skips what is already installed, so a second run takes seconds.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev fonts-liberation2
  qt6-tools-dev qt6-documentation-tools libqt6sql6-sqlite
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-dejavu-core fonts-dejavu-extra
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils x11-apps
  fluidsynth sox poppler-utils
  # a window manager for focus and full-screen under Xvfb
  openbox
  # the launcher, metainfo and manual page checkers, the Debian package tools
  # cpack uses and the package checker
  desktop-file-utils appstream man-db dpkg-dev lintian
  # the fuzz targets
  clang libclang-rt-14-dev
  # a private print server
  cups printer-driver-cups-pdf
  # localedef, to make a locale the system lacks
  locales
  # the bench's private sound server with a null sink
  pulseaudio pulseaudio-utils
)
for arg in "$@"; do
  case "$arg" in
    --test) packages+=("${test_packages[@]}") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
