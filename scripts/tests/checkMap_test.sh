#!/usr/bin/env bash
# The check of docs/ARCHITECTURE.md's map: a path that does not exist and a
# name that is not in the file it is given with are each named with their
# line; names given with a folder, a file's stem or a pattern are found in
# them; the sections after the map are not read; and the repository's own
# map passes.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
script="$here/checkMap.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"
mkdir -p "$scratch/canvas" "$scratch/product/data"
printf 'void uiCanvas::paintTheBuffer() {}\nvoid serveRedrawRequests();\n' >"$scratch/canvas/uiCanvas.cpp"
printf 'void nextFrame();\n' >"$scratch/canvas/uiCanvasTick.cpp"
printf 'class uiSprite {};\n' >"$scratch/canvas/uiSprite.h"
printf 'key\ttext\nappName\tJux\n' >"$scratch/product/data/textTable.tsv"
cat >"$scratch/map.md" <<'MAP'
# The map

## Map for a newcomer

| Folder | Heart |
|---|---|
| `canvas/` | `canvas/uiCanvas.cpp` (`paintTheBuffer`, `uiCanvas::serveRedrawRequests`) |
| `uiSprite` (`canvas/uiSprite`) | `product/data/*.tsv` (`appName`) |

1. A frame: `canvas/uiCanvasTick.cpp` (`nextFrame`) paints
   the picture (`paintTheBuffer`).
2. `canvas/gone.cpp` holds nothing; `build/<folder>/bin/` is made.

## Conventions

- `nowhere/at/all.cpp` is not read here.
MAP
out=$(bash "$script" "$scratch/map.md" "$scratch" 2>&1)
check "a wrong map fails" "$?" "1"
check "each fault named with its line" "$out" "$scratch/map.md:11: \`paintTheBuffer\` is not in \`canvas/uiCanvasTick.cpp\`
$scratch/map.md:12: \`canvas/gone.cpp\` does not exist"

out=$(bash "$script" 2>&1)
check "the repository's map" "$?" "0"
check "the repository's map names nothing" "$out" ""

finish checkMap
