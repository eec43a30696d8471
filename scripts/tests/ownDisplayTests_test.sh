#!/usr/bin/env bash
# scripts/ownDisplayTests.sh: the suites that hold a child half, and only
# those, of the executables of the folders named; none gives no expression.
set -euo pipefail
script="$(cd "$(dirname "$0")/.." && pwd)/ownDisplayTests.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/bin"
# Test executables that list their tests as gtest does.
fake() {
  local name="$1" listing="$2"
  printf '#!/usr/bin/env bash\nprintf "%%s" %q\n' "$listing" >"$scratch/bin/${name}_tests"
  chmod +x "$scratch/bin/${name}_tests"
}
fake app $'FrontStory.\n  ChildTakesTheKeys\n  TakesTheKeys\nRecents.\n  ListsTheNewestFirst\n  ChildrenAreListed\nToolBehindDialogs.\n  TheToolStays\n  ChildTheToolStays\n'
fake canvas $'Routing.\n  DoubleAndTripleClicks\n'
fake platform $'CanvasRatio.\n  ChildDraws\n  Draws\n'
fail() { echo "FAIL: $*"; exit 1; }
out=$(bash "$script" "$scratch" app canvas platform booklayout)
[ "$out" = '^(FrontStory|ToolBehindDialogs|CanvasRatio)\.' ] || fail "selected: $out"
# The expression as ctest reads it: the suites' tests, no other suite's.
for name in FrontStory.TakesTheKeys ToolBehindDialogs.ChildTheToolStays CanvasRatio.Draws; do
  [[ "$name" =~ ${out} ]] || fail "$name not selected"
done
for name in Recents.ListsTheNewestFirst Routing.DoubleAndTripleClicks FrontStoryMore.X; do
  [[ "$name" =~ ${out} ]] && fail "$name selected"
done
if out=$(bash "$script" "$scratch" canvas booklayout); then fail "selected with no child half: $out"; fi
[ -z "$out" ] || fail "printed with no child half: $out"
echo "passed"
