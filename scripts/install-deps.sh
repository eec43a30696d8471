#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing. With --bench, also what only the benchmarks
# need (SQLite, the store file benchmark's peer).
set -euo pipefail
pkgs=(cmake ninja-build g++ lld pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
      qt6-image-formats-plugins libgtest-dev libgmock-dev googletest libbenchmark-dev ccache
      fonts-dejavu-core xvfb xauth imagemagick libxml2-utils xdotool poppler-utils
      qt6-translations-l10n openbox libxcb1-dev
      xdg-utils)
if [ "${1:-}" = "--bench" ]; then
  pkgs+=(libsqlite3-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
