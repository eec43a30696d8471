#!/usr/bin/env bash
# Builds, in build/test-release (optimised as the program a school installs,
# no sanitizers), the test executables of the given folders and nothing
# else: the test command runs their own-display tests there, where the
# program runs at its real speed and a race between the display and the
# program shows that the slower sanitizer build hides.
#   bash scripts/buildOptimisedTests.sh FOLDER...
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/test-release
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DJUX_SANITIZE=OFF -DJUX_TESTS=ON -DJUX_BENCH=OFF >/dev/null
targets=()
known=$(ninja -C "$build" -t targets all)
for folder in "$@"; do
  grep -q "^bin/${folder}_tests:" <<<"$known" && targets+=("${folder}_tests")
done
[ ${#targets[@]} -gt 0 ] || { echo "no test executable for: $*"; exit 1; }
# What those tests read beside the program that the executables do not
# build themselves: the icons every window shows.
grep -q "^desktopIcons:" <<<"$known" && targets+=(desktopIcons)
cmake --build "$build" --target "${targets[@]}"
