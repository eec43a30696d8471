#!/usr/bin/env bash
# Shows a demo program on a virtual display, takes a screenshot of the screen
# and checks that each expected colour covers at least an area of it.
# Usage: screenshot_check.sh <demo> <out.png> <name:RRGGBB:least-pixels>...
set -euo pipefail
demo=$1
out=$2
shift 2
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
# The xcb platform plug-in keeps allocations for the whole run, which a
# sanitizer build would report at exit; this check is about pixels.
DISPLAY=$display QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$demo" 4000 &
app=$!
sleep 2.5
DISPLAY=$display import -window root "$out"
wait $app
hist=$(convert "$out" -format %c histogram:info:)
fail=0
for wanted in "$@"; do
  IFS=: read -r name colour least <<<"$wanted"
  n=$(echo "$hist" | { grep -i "#$colour" || true; } | awk '{gsub(":","",$1); s+=$1} END {print s+0}')
  if [ "$n" -lt "$least" ]; then echo "missing $name (#$colour): $n pixels"; fail=1; else echo "$name: $n pixels"; fi
done
exit $fail
