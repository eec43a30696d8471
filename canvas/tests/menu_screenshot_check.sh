#!/usr/bin/env bash
# Shows the menu demo on a virtual display, takes a screenshot of the screen
# and checks that the open popup menu is on it, over the canvas.
# Usage: menu_screenshot_check.sh <menu_demo> <out.png>
set -euo pipefail
demo=$1
out=$2
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
# See screenshot_check.sh for the sanitizer option.
DISPLAY=$display QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$demo" 4000 &
app=$!
sleep 2.5
DISPLAY=$display import -window root "$out"
wait $app
hist=$(convert "$out" -format %c histogram:info:)
fail=0
check() {  # name, colour (hex), least pixel count
    local n
    n=$(echo "$hist" | { grep -i "#$2" || true; } | awk '{gsub(":","",$1); s+=$1} END {print s+0}')
    if [ "$n" -lt "$3" ]; then echo "missing $1 (#$2): $n pixels"; fail=1; else echo "$1: $n pixels"; fi
}
check backdrop E6E6FA 100000
check panel-film E6F0FF 3000
check highlight-bar 6692CC 1000
check frame 5377A6 300
check item-text 23518C 200
check highlighted-text FFFFFF 80
exit $fail
