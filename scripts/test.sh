#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan
# (the benchmarks included), and runs every test, under ctest and then each
# executable as one whole process, then the tests that drive an X server of
# their own once more on an optimised build without sanitizers (their
# executables alone, built in build/test-release beside the tests), then
# every fuzz target briefly (built
# with clang, beside the tests), then every benchmark once, briefly, then
# checks the program installed and packaged.
# Exits non-zero, naming the stage, when a test or a benchmark fails, when a
# test did not run (skipped for a missing tool or display, or disabled: each
# is named with its reason), or when the label selects no test.
#   bash scripts/test.sh [-L LABEL] [--allow-skips]
# -L LABEL     only the folders whose name LABEL matches (a regular
#              expression, as ctest matches labels: store, "text|store"):
#              their tests under ctest, the whole runs of their test
#              executables and their benchmarks. The build still builds
#              everything.
# --allow-skips  a developer's run on a machine that lacks a tool: the tests
#              that did not run are named but do not fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
  echo "usage: bash scripts/test.sh [-L LABEL] [--allow-skips]" >&2
  exit 2
}
label=""
allowSkips=0
while [ $# -gt 0 ]; do
  case "$1" in
    -L) [ $# -ge 2 ] && [ -n "$2" ] || usage; label="$2"; shift 2 ;;
    --allow-skips) allowSkips=1; shift ;;
    *) usage ;;
  esac
done
# Whether a folder's tests and benchmarks are selected.
selected() { [ -z "$label" ] || [[ "$1" =~ $label ]]; }
# Fails when a result file names a test that did not run, unless allowed.
all_ran() {
  local named
  if named=$(bash scripts/skippedTests.sh "$@"); then return 0; fi
  printf '%s\n' "$named"
  if [ "$allowSkips" = 1 ]; then echo "(the tests above did not run: allowed by --allow-skips)"; return 0; fi
  grep -q '^not run:' <<<"$named" && echo "Those not run: bash scripts/install-deps.sh --test installs the tools they need."
  grep -q '^needs root:' <<<"$named" && echo "Those that need root run only as root, as CI runs them."
  echo "Where they cannot run, bash scripts/test.sh --allow-skips lets a developer's run pass (they are still named)."
  return 1
}
# Each stage's time, to see where a run's time goes; a stage that fails is
# named with its time.
source scripts/stages.sh
# What runs beside the tests (the fuzz build, the program tests' whole run) is
# stopped when the run ends early.
fuzzBuild=""
appWhole=""
optimisedBuild=""
trap 'rc=$?; for group in $fuzzBuild $appWhole $optimisedBuild; do kill -- -"$group" 2>/dev/null || true; done; stage_failed $rc' EXIT
# The layering against the map's folder table: no include of a higher floor,
# no Qt header outside platform/, no library linking upward (a second).
begin_stage "layers"
bash scripts/checkLayers.sh
begin_stage "install"
bash scripts/install-deps.sh --test --bench
begin_stage "build"
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DJUX_SANITIZE=ON -DJUX_TESTS=ON -DJUX_BENCH=ON >/dev/null
cmake --build build/test
begin_stage "ctest"
# The fuzz targets' clang build (the fuzz stage runs them) goes on beside
# the tests at the lowest priority: it takes only the time the tests leave
# idle (waiting on their X servers, children and event loops), so the
# tests' own pace is the same. It stays in the run's session: a session of
# its own would be a scheduling group of its own (the kernel's autogroups),
# given as much time as the tests whatever its priority. Job control gives
# it a process group of its own, to stop it with all its compilers.
if selected fuzz; then
  set -m
  nice -n 19 bash scripts/fuzz.sh --build-only </dev/null >build/test/fuzz-build.log 2>&1 &
  fuzzBuild=$!
  set +m
fi
# The folders whose tests drive an X server of their own run those tests
# once more on an optimised build without sanitizers (the stage "optimised
# display tests"): a race between the display and the program shows only at
# the program's real speed. Their test executables alone are built, in
# build/test-release, beside the tests at the lowest priority, as the fuzz
# targets are.
displayFolders=()
for folder in app canvas platform docframe booklayout; do
  if selected "$folder"; then displayFolders+=("$folder"); fi
done
if [ ${#displayFolders[@]} -gt 0 ]; then
  set -m
  nice -n 19 bash scripts/buildOptimisedTests.sh "${displayFolders[@]}" </dev/null >build/test/optimised-build.log 2>&1 &
  optimisedBuild=$!
  set +m
fi
export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: up to GCC 13 the sanitizer runtime takes some
# blocks of a library's dynamic thread-local storage for an old glibc's and
# reads a bogus range from them, and the leak check at exit then dies in its
# tracer (a test that passed reported as failed). Without the interception
# those blocks are not scanned; every other root is.
# Leaks are looked for in each test executable's whole run (the next stage),
# which runs every test ctest runs: a block a test leaks alone it leaks
# there too, in the same process. Under ctest the leak check at each of the
# 2,000-odd processes' exits (a scan of the whole heap) would only repeat it.
asanOptions="abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0"
export ASAN_OPTIONS="detect_leaks=0:$asanOptions"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs=$(nproc)
results="$PWD/build/test/results"
rm -rf "$results"
mkdir -p "$results"
# Each test executable's whole run (the next stage): the program's own
# tests' is long and mostly waits (on their X servers, window managers and
# children), so it starts now, beside ctest, and the next stage waits for it.
run_whole() {
  local exe="$1" log="build/test/$(basename "$1").whole.log"
  if ASAN_OPTIONS="detect_leaks=1:$asanOptions" "$exe" --gtest_brief=1 --gtest_output="xml:$results/$(basename "$1").whole.xml" >"$log" 2>&1; then
    echo "whole run passed: $(basename "$exe")"
  else
    echo "whole run FAILED: $(basename "$exe") (log: $log)"
    tail -n 80 "$log"
    return 1
  fi
}
export -f run_whole
export results asanOptions
besideCtest=build/test/bin/app_tests
if selected app && [ -x "$besideCtest" ]; then
  # A process group of its own, which a run that ends early stops whole.
  set -m
  run_whole "$besideCtest" </dev/null >build/test/app_tests.whole.status 2>&1 &
  appWhole=$!
  set +m
fi
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$jobs" \
  --output-junit "$results/ctest.xml" ${label:+-L "$label"}
all_ran "$results/ctest.xml"
begin_stage "whole runs"

# Then each test executable once as one whole process, as a developer runs
# it: a test that depends on what ran before it (a registry left filled, a
# sprite left alive) fails here although it passes alone under ctest.
wholeRuns=()
for exe in build/test/bin/*_tests; do
  name=$(basename "$exe")
  [ "$exe" = "$besideCtest" ] && continue
  if selected "${name%_tests}"; then wholeRuns+=("$exe"); fi
done
wholeFailed=0
if [ ${#wholeRuns[@]} -gt 0 ]; then
  printf '%s\n' "${wholeRuns[@]}" | xargs -P "$jobs" -I{} bash -c 'run_whole "$@"' _ {} || wholeFailed=1
fi
if [ -n "$appWhole" ]; then
  wait "$appWhole" || wholeFailed=1
  appWhole=""
  cat build/test/app_tests.whole.status
fi
[ "$wholeFailed" = 0 ] || exit 1
if compgen -G "$results/*.whole.xml" >/dev/null; then
  all_ran "$results"/*.whole.xml
fi
begin_stage "optimised display tests"

# The own-display tests of those folders on the optimised build.
if [ -n "$optimisedBuild" ]; then
  waited=$SECONDS
  if ! wait "$optimisedBuild"; then
    optimisedBuild=""
    tail -n 60 build/test/optimised-build.log
    echo "the optimised test build FAILED (log: build/test/optimised-build.log)"
    exit 1
  fi
  optimisedBuild=""
  echo "optimised tests built beside the tests (waited $((SECONDS - waited)) s for the build here)"
  if ownDisplay=$(bash scripts/ownDisplayTests.sh . "${displayFolders[@]}"); then
    ctest --test-dir build/test-release --output-on-failure --no-tests=error -j "$jobs" \
      --output-junit "$results/ctest-optimised.xml" -R "$ownDisplay"
    all_ran "$results/ctest-optimised.xml"
  else
    echo "no own-display test in: ${displayFolders[*]}"
  fi
fi
begin_stage "fuzz"

# Every fuzz target briefly (built with clang in build-fuzz/), seeded with
# the damaged corpus and real stories: an input that crashes one, or that a
# reader takes wrongly, fails the run (scripts/fuzz.sh). With the full run,
# or when the label names it (-L 'store|fuzz').
if selected fuzz; then
  waited=$SECONDS
  if ! wait "$fuzzBuild"; then
    fuzzBuild=""
    tail -n 60 build/test/fuzz-build.log
    echo "the fuzz targets' build FAILED (log: build/test/fuzz-build.log)"
    exit 1
  fi
  fuzzBuild=""
  echo "fuzz targets built beside the tests (waited $((SECONDS - waited)) s for the build here)"
  bash scripts/fuzz.sh "${JUX_FUZZ_SECONDS:-20}"
fi
begin_stage "benchmarks"

# Every benchmark once, briefly (JUX_BENCH_BRIEF: one repetition of each
# figure, a short minimum time), under the sanitizers: a benchmark that no
# longer builds, crashes or reports an error fails the run. Its timings mean
# nothing here.
run_bench() {
  local exe="$1" log="build/test/$(basename "$1").brief.log"
  if ASAN_OPTIONS="detect_leaks=1:$asanOptions" JUX_BENCH_BRIEF=1 "$exe" --benchmark_repetitions=1 --benchmark_min_time=0.01 >"$log" 2>&1 &&
     ! grep -q "ERROR OCCURRED" "$log"; then
    echo "benchmark passed: $(basename "$exe")"
  else
    echo "benchmark FAILED: $(basename "$exe") (log: $log)"
    tail -n 80 "$log"
    return 1
  fi
}
export -f run_bench
# bench-folders.txt (written by bench/CMakeLists.txt): "<benchmark> <folder>".
# A benchmark the build makes that it does not list would never run here.
unlisted=$(ninja -C build/test -t targets all | sed -n 's|^bin/\(bench_[^:]*\):.*|\1|p' | sort -u |
  comm -23 - <(cut -d' ' -f1 build/test/bench-folders.txt | sort -u))
[ -z "$unlisted" ] || { echo "built but not in build/test/bench-folders.txt: "$unlisted; exit 1; }
benchmarks=()
while read -r name folder; do
  if selected "$folder"; then benchmarks+=("build/test/bin/$name"); fi
done <build/test/bench-folders.txt
if [ ${#benchmarks[@]} -gt 0 ]; then
  printf '%s\n' "${benchmarks[@]}" | xargs -P "$jobs" -I{} bash -c 'run_bench "$@"' _ {}
fi
begin_stage "install and package"

# Both editions installed into a temporary prefix, run from there, opened by
# the desktop's xdg-open, packaged with cpack, installed into a temporary
# root and read by lintian (scripts/checkInstall.sh), from build/test as
# built above and the other edition, which it builds in build/test-en. It runs with the full run, or when the
# label names it too (-L 'scripts|install': a label must select tests as well).
if selected install; then
  rc=0
  bash scripts/checkInstall.sh build/test || rc=$?
  if [ "$rc" = 77 ] && [ "$allowSkips" = 1 ]; then
    echo "(the install check did not run: allowed by --allow-skips)"
  elif [ "$rc" != 0 ]; then
    [ "$rc" = 77 ] && echo "The install check did not run. bash scripts/install-deps.sh --test installs its tools."
    exit "$rc"
  fi
fi
begin_stage ""
echo "== all took $SECONDS s"
