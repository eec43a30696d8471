#!/usr/bin/env bash
# Installs what is missing, builds juxzerore and starts it.
#   bash scripts/run.sh [fr|en] [files...]
# fr (the default) is the French edition, built in build/release; en the
# English edition, built in build/release-en beside it.
# A story's path is taken from the folder the command was typed in.
set -euo pipefail
edition=fr
if [ "${1:-}" = "fr" ] || [ "${1:-}" = "en" ]; then
  edition="$1"
  shift
fi
source "$(dirname "$0")/absolutePaths.sh"
absolute_paths "$@"
set -- ${absolutePaths[@]+"${absolutePaths[@]}"}
cd "$(dirname "$0")/.."
build=build/release
[ "$edition" = "en" ] && build=build/release-en
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUX_TESTS=OFF -DJUX_EDITION="$edition" >/dev/null
cmake --build "$build" --target juxzerore sampleStory
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under a virtual one (xvfb-run). To see it, run on a desktop,"
  echo "or: xvfb-run -s '-screen 0 1280x800x24' $build/bin/juxzerore"
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/juxzerore" "$@"
fi
exec "$build/bin/juxzerore" "$@"
