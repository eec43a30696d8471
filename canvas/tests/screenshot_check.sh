#!/usr/bin/env bash
# Shows a demo program on a virtual display, takes screenshots of the screen
# until each expected colour covers at least an area of it (or the demo ends).
# Usage: screenshot_check.sh <demo> <out.png> <name:RRGGBB:least-pixels>...
# Without Xvfb or ImageMagick the check is skipped: exit status 77, the
# reason on a line "skipped: ...".
set -euo pipefail
for tool in Xvfb import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
done
demo=$1
out=$2
shift 2
# Xvfb picks a free display itself and writes its number on the given fd, so
# two checks (or two builds) never meet on one display.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <"$fifo" || { echo "Xvfb did not start"; kill $xvfb 2>/dev/null; rm -f "$fifo"; exit 1; }
rm -f "$fifo"
display=:$number
app=
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
# The xcb platform plug-in keeps allocations for the whole run, which a
# sanitizer build would report at exit; this check is about pixels.
DISPLAY=$display QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$demo" 8000 &
app=$!
check() {
  local hist wanted name colour least n fail=0
  hist=$(convert "$out" -format %c histogram:info:)
  report=""
  for wanted in "$@"; do
    IFS=: read -r name colour least <<<"$wanted"
    n=$(echo "$hist" | { grep -i "#$colour" || true; } | awk '{gsub(":","",$1); s+=$1} END {print s+0}')
    if [ "$n" -lt "$least" ]; then report+="missing $name (#$colour): $n pixels"$'\n'; fail=1
    else report+="$name: $n pixels"$'\n'; fi
  done
  return $fail
}
# A loaded machine may take seconds to show the window: look again until
# the picture is complete or the demo has gone.
sleep 1
status=1
while kill -0 $app 2>/dev/null; do
  if DISPLAY=$display import -window root "$out" 2>/dev/null && check "$@"; then status=0; break; fi
  sleep 0.5
done
printf '%s' "$report"
kill $app 2>/dev/null || true
wait $app 2>/dev/null || true
exit $status
