#!/usr/bin/env bash
# scripts/ownDisplayTests.sh: the suites that hold a child half in the test
# files that start an X server of their own, and only those, of the folders
# named; none gives no expression.
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/ownDisplayTests.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch"/{app,canvas,platform,booklayout}/tests
cat >"$scratch/app/tests/front_test.cpp" <<'CPP'
#include "OnDisplay.h"
TEST_F(FrontStory, ChildTakesTheKeys) {}
TEST_F(FrontStory, TakesTheKeys) {}
TEST_F(Recents, ChildrenAreListed) {}
TEST_P(ToolBehindDialogs, ChildTheToolStays) {}
CPP
cat >"$scratch/canvas/tests/lifetime_test.cpp" <<'CPP'
#include "canvas/uiCanvas.h"
TEST(SpriteLeaks, ChildLeaksASpriteOnPurpose) {}
CPP
cat >"$scratch/platform/tests/ratio_test.cpp" <<'CPP'
#include "platform/testing/OwnDisplay.h"
TEST(CanvasRatio, ChildDraws) {}
TEST(DensePicture, Sizes) {}
CPP
fail() { echo "FAIL: $*"; exit 1; }
out=$(bash "$script" "$scratch" app canvas platform booklayout docframe)
[ "$out" = '^(CanvasRatio|FrontStory|ToolBehindDialogs)\.' ] || fail "selected: $out"
# The expression as ctest reads it: those suites' tests, no other suite's.
for name in FrontStory.TakesTheKeys ToolBehindDialogs.ChildTheToolStays CanvasRatio.ChildDraws; do
  [[ "$name" =~ ${out} ]] || fail "$name not selected"
done
for name in Recents.ChildrenAreListed SpriteLeaks.ChildLeaksASpriteOnPurpose DensePicture.Sizes FrontStoryMore.X; do
  [[ "$name" =~ ${out} ]] && fail "$name selected"
done
if out=$(bash "$script" "$scratch" canvas booklayout); then fail "selected with no display test: $out"; fi
[ -z "$out" ] || fail "printed with no display test: $out"
echo "passed"
