#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need,
# only those that are missing. With --test, also the test tools (among them
# those that check the installed program and its package, and clang for the
# fuzz targets); with --bench, also what only the benchmarks need (Google
# Benchmark, SQLite, the store file benchmark's peer, and the XCB Damage and
# XTest libraries of keyToScreen, which times a typed letter to the screen).
#   bash scripts/install-deps.sh [--test] [--bench]
set -euo pipefail
# The program's run-time needs are those its package depends on
# (cmake/Package.cmake): the fonts of its font table among them.
pkgs=(cmake ninja-build g++ lld pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
      qt6-image-formats-plugins
      fonts-dejavu-core
      fonts-dejavu-extra
      xvfb xauth
      qt6-translations-l10n libxcb1-dev xdg-utils libcups2-dev zlib1g-dev libheif-dev libheif1 libdeflate-dev libdeflate0)
for arg in "$@"; do
  case "$arg" in
    --test) pkgs+=(libgtest-dev libgmock-dev googletest ccache imagemagick libxml2-utils xdotool xclip poppler-utils openbox
              cups cups-bsd cups-filters qpdf libxcb-xfixes0-dev
              desktop-file-utils shared-mime-info libfile-mimeinfo-perl dpkg-dev
              lintian clang-14 libclang-rt-14-dev libheif-examples) ;;
    --bench) pkgs+=(libbenchmark-dev libsqlite3-dev libxcb-damage0-dev libxcb-xtest0-dev) ;;
    *) echo "install-deps.sh: unknown option $arg (--test, --bench)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
