#!/usr/bin/env bash
# Installs what is missing, builds juxzerore and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUX_TESTS=OFF >/dev/null
cmake --build build/release --target juxzerore
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual one (xvfb-run). To see it, run on a desktop,"
  echo "or: xvfb-run -s '-screen 0 1280x800x24' build/release/bin/juxzerore"
  exec xvfb-run -a -s "-screen 0 1280x800x24" build/release/bin/juxzerore "$@"
fi
exec build/release/bin/juxzerore "$@"
