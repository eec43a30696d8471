#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs one of them.
#   scripts/fuzz.sh [seconds]      default 600
# Needs clang-14 and libclang-rt-14-dev (installed here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get install -y -qq "$p"
  }
done
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJUX_FUZZ=ON -DJUX_TESTS=OFF >/dev/null
ninja -C build-fuzz -j4 fuzz_store_file
mkdir -p build-fuzz/corpus build-fuzz/crashes
ASAN_OPTIONS=detect_leaks=0 build-fuzz/bin/fuzz_store_file build-fuzz/corpus store/tests/data/fuzz \
  -max_total_time="${1:-600}" -max_len=4096 -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1
