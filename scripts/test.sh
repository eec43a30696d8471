#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan,
# and runs every test, under ctest and then each executable as one whole
# process. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# Each stage's time, to see where a run's time goes.
stage_start=$SECONDS
stage_done() {
  echo "== $1 took $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}
bash scripts/install-deps.sh
stage_done "install"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJUX_SANITIZE=ON -DJUX_TESTS=ON >/dev/null
cmake --build build/test
stage_done "build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs=$(nproc)
ctest --test-dir build/test --output-on-failure -j "$jobs" "$@"
stage_done "ctest"

# Then each test executable once as one whole process, as a developer runs
# it: a test that depends on what ran before it (a registry left filled, a
# sprite left alive) fails here although it passes alone under ctest.
run_whole() {
  local exe="$1" log="build/test/$(basename "$1").whole.log"
  if "$exe" --gtest_brief=1 >"$log" 2>&1; then
    echo "whole run passed: $(basename "$exe")"
  else
    echo "whole run FAILED: $(basename "$exe") (log: $log)"
    tail -n 80 "$log"
    return 1
  fi
}
export -f run_whole
ls build/test/bin/*_tests | xargs -P "$jobs" -I{} bash -c 'run_whole "$@"' _ {}
stage_done "whole runs"
