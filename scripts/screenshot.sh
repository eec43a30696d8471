#!/usr/bin/env bash
# Starts juxzerore on a virtual display, waits, and saves a screenshot.
# Usage: scripts/screenshot.sh [out.png] [seconds] [program args...]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/juxzerore.png}
wait=${2:-4}
shift $(( $# > 2 ? 2 : $# )) || true
bin=build/release/bin/juxzerore
[ -x "$bin" ] || { echo "build first: bash scripts/run.sh"; exit 1; }
display=:97
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$bin" "$@" &
app=$!
sleep "$wait"
DISPLAY=$display import -window root "$out"
echo "saved $out"
