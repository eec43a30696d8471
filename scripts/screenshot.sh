#!/usr/bin/env bash
# Starts juxzerore on a virtual display, waits, optionally types into it,
# and saves a screenshot.
# Usage: scripts/screenshot.sh [out.png] [seconds] [program args...]
# Environment:
#   JUX_DISPLAY  the virtual display to use (default :97)
#   JUX_BIN      the program (default build/release/bin/juxzerore)
#   JUX_KEYS     steps sent with xdotool to the focused window once the wait
#                is over, separated by "|":  type:TEXT  key:KEYS (xdotool key
#                names, e.g. ctrl+s Return)  sleep:SECONDS  click:X,Y
#                e.g. JUX_KEYS='type:Il était une fois|key:Return|sleep:1'
#   JUX_AFTER    seconds to wait after the last step before the screenshot (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/juxzerore.png}
wait=${2:-4}
shift $(( $# > 2 ? 2 : $# )) || true
bin=${JUX_BIN:-build/release/bin/juxzerore}
[ -x "$bin" ] || { echo "build first: bash scripts/run.sh"; exit 1; }
display=${JUX_DISPLAY:-:97}
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
app=""
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$bin" "$@" &
app=$!
sleep "$wait"
if [ -n "${JUX_KEYS:-}" ]; then
  command -v xdotool >/dev/null || { echo "xdotool is missing: bash scripts/install-deps.sh --test"; exit 1; }
  IFS='|' read -r -a steps <<< "$JUX_KEYS"
  for step in "${steps[@]}"; do
    what=${step%%:*}
    arg=${step#*:}
    case "$what" in
      type)  DISPLAY=$display xdotool type --delay 40 -- "$arg" ;;
      key)   # shellcheck disable=SC2086
             DISPLAY=$display xdotool key --delay 60 $arg ;;
      sleep) sleep "$arg" ;;
      click) DISPLAY=$display xdotool mousemove "${arg%%,*}" "${arg#*,}" click 1 ;;
      *)     echo "unknown step: $step"; exit 1 ;;
    esac
  done
  sleep "${JUX_AFTER:-1}"
fi
DISPLAY=$display import -window root "$out"
echo "saved $out"
