#!/usr/bin/env bash
# Shows the canvas demo on a virtual display, takes a screenshot of the
# screen and checks that the layered sprites are on it.
# Usage: screenshot_check.sh <canvas_demo> <out.png>
set -euo pipefail
demo=$1
out=$2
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
# Colour counts of the screenshot: each sprite's colour must cover an area.
hist=$(convert "$out" -format %c histogram:info:)
fail=0
check() {  # name, colour (hex), least pixel count
    local n
    n=$(echo "$hist" | { grep -i "#$2" || true; } | awk '{gsub(":","",$1); s+=$1} END {print s+0}')
    if [ "$n" -lt "$3" ]; then echo "missing $1 (#$2): $n pixels"; fail=1; else echo "$1: $n pixels"; fi
}
check backdrop E6E6FA 20000
check red-box DC2828 5000
check green-box 28A028 5000
check blue-box 2828DC 15000
check oval FAAA00 10000
check interface 3C3C3C 15000
exit $fail
