#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for a
# while, seeded with the damaged corpus (store/tests/data/fuzz: the seeds and
# every input a run ever found crashing), the test stores, real stories (the
# sample story written by bookStory, when a build of it is at hand) and
# pictures of every format the program reads. What a run finds is left in
# build-fuzz/crashes/; the run then fails. Leaks count as findings: only the
# system libraries' are suppressed, by scripts/lsan.supp.
#   scripts/fuzz.sh [seconds] [target...]   default 600 s each, every target
#   scripts/fuzz.sh --build-only [target...]  builds them, runs none (the test
#                                command builds them beside its tests)
# Targets: fuzz_store_file (the store with values of its own),
# fuzz_store_values (every value reader of a story), fuzz_picture_bytes
# (the picture readers). Needs clang-14 and libclang-rt-14-dev (installed
# here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
buildOnly=0
if [ "${1:-}" = "--build-only" ]; then
  buildOnly=1
  shift
  seconds=0
else
  seconds="${1:-600}"
  shift || true
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_store_file fuzz_store_values fuzz_picture_bytes)
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || {
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get install -y -qq "$p"
  }
done
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DJUX_FUZZ=ON -DJUX_TESTS=OFF >/dev/null
ninja -C build-fuzz -j"${JUX_FUZZ_JOBS:-4}" "${targets[@]}"
[ "$buildOnly" = 0 ] || exit 0

# The seeds of each kind of target.
seeds=build-fuzz/seeds
rm -rf "$seeds"
mkdir -p "$seeds/store" "$seeds/pictures" build-fuzz/crashes
cp store/tests/data/fuzz/* store/tests/data/*.dd "$seeds/store/"
for story in build/test/sample.jux build/*/sample.jux; do
  [ -f "$story" ] && cp "$story" "$seeds/store/$(echo "$story" | tr / _)"
done
if [ -x build/test/bin/bookStory ]; then
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 build/test/bin/bookStory "$seeds/store/plain.jux" 2 plain \
    >/dev/null 2>&1 || true
fi
find store/tests/data platform/tests/data tools/pictures -type f \
  \( -iname '*.png' -o -iname '*.jpg' -o -iname '*.jpeg' -o -iname '*.gif' -o -iname '*.bmp' \) \
  -size -200k -exec cp {} "$seeds/pictures/" \; 2>/dev/null || true

# One target, its output in build-fuzz/<target>.log.
fuzz_one() {
  local target="$1" kind
  case "$target" in
    fuzz_picture_bytes) kind=pictures ;;
    *) kind=store ;;
  esac
  local corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  # Leaks are looked for (libFuzzer's -detect_leaks, at each input and at
  # the end): the system libraries' own blocks kept for the whole run are
  # suppressed by name (scripts/lsan.supp), nothing of ours.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0" \
    QT_QPA_PLATFORM=offscreen "build-fuzz/bin/$target" "$corpus" "$seeds/$kind" \
    -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=4096 -timeout=20 -detect_leaks=1 \
    -artifact_prefix="build-fuzz/crashes/$target-" -print_final_stats=1 >"build-fuzz/$target.log" 2>&1
}
# The targets side by side, as many at once as there are cores: each has
# its whole time on a core of its own. Each one's exit status goes to
# build-fuzz/<target>.status.
export -f fuzz_one
export seconds seeds
rm -f build-fuzz/*.status
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c \
  'echo "== $1 for $seconds s"; fuzz_one "$1"; echo $? >"build-fuzz/$1.status"' _ {}
failed=0
for target in "${targets[@]}"; do
  if [ "$(cat "build-fuzz/$target.status" 2>/dev/null)" = 0 ]; then
    grep -E '^(stat::|Done )' "build-fuzz/$target.log" | sed "s/^/$target: /" || true
  else
    failed=1
    echo "== $target FAILED (log: build-fuzz/$target.log)"
    tail -n 60 "build-fuzz/$target.log"
  fi
done
[ "$failed" = 0 ]
