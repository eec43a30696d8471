#!/usr/bin/env bash
# Checks the layering of the repository against the folder table of
# docs/ARCHITECTURE.md (its section "Map for a newcomer"): each row of that
# table is a floor, lowest first, and a folder uses only its own floor and the
# floors before it. A row names one folder or several (`bench/`, `fuzz/`), a
# top-level folder or a sub-folder (`platform/core/`); a file belongs to the
# row of the longest folder that holds it.
#
# It fails, naming the file and line, on
# - an include ("..." or <...> of a file of the repository) of a higher floor
#   than the including file's;
# - an include of test code (a tests/ or testing/ folder, testkit/) outside
#   test code, bench/ and fuzz/; those may include the tests' harness
#   (testkit/, a testing/ folder) whatever its floor;
# - a Qt header (an include of <Q...>) outside platform/, tools/ and the
#   benchmarks declared with a Qt library (jux_benchmark(<name> LIBS ...
#   Qt6::...) in bench/CMakeLists.txt: bench/<name>.cpp);
# - a library target (jux_library(<name> DEPS ...), add_library) linking, by
#   its DEPS or a target_link_libraries, a jux_ target of a higher floor; a
#   target's folder is the one its name gives (jux_platform_core:
#   platform/core/) when the table has that row, else its CMakeLists.txt's,
#   or, when that has no row, the sub-folder row its name ends with
#   (jux_plat_core declared in platform/);
# - an include of platform/gui/ in store/ or foundation/ (they show no box:
#   what they have to tell or ask goes back to their callers);
# - a C++ source or a CMakeLists.txt in a folder of no row, a row naming no
#   folder, and a folder in two rows.
# Build folders (build*/) and hidden folders are not read.
#   bash scripts/checkLayers.sh [MAP.md [REPOSITORY]]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
map="${1:-$here/docs/ARCHITECTURE.md}"
repo="${2:-$here}"
[ -f "$map" ] || { echo "checkLayers.sh: no map at $map" >&2; exit 2; }
[ -d "$repo" ] || { echo "checkLayers.sh: no repository at $repo" >&2; exit 2; }
repo="$(cd "$repo" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The table's rows: "floor<TAB>folder<TAB>line", one line per folder a row names
# ("row<TAB><TAB>line" for a row that names none). The table is the first one
# of the section; its first line is the heading, its second the rule.
awk '
  /^## / { inMap = ($0 ~ /^## Map for a newcomer/); if (seen) done = 1; next }
  !inMap || done { next }
  /^\|/ {
    seen = 1
    if (++line <= 2) next
    split($0, cell, "|")
    rest = cell[2]; n = 0
    while (match(rest, /`[^`]+`/)) {
      text = substr(rest, RSTART + 1, RLENGTH - 2)
      rest = substr(rest, RSTART + RLENGTH)
      sub(/^\.\//, "", text)
      if (text ~ /^[A-Za-z0-9_.-]+(\/[A-Za-z0-9_.-]+)*\/$/) { printf "%d\t%s\t%d\n", line - 2, text, NR; n++ }
    }
    if (!n) printf "%d\t\t%d\n", line - 2, NR
    next
  }
  seen { done = 1 }' "$map" >"$work/rows"
[ -s "$work/rows" ] || { echo "checkLayers.sh: no folder table in the section \"Map for a newcomer\" of $map" >&2; exit 2; }

# The repository's C++ sources and CMakeLists.txt, paths from its root.
(cd "$repo" && find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name 'CMakeLists.txt' \) -print |
  sed 's|^\./||' | grep -vx CMakeLists.txt | LC_ALL=C sort) >"$work/files"
# Their includes: "file<TAB>line<TAB>the included text between its quotes or brackets".
(cd "$repo" && grep -v 'CMakeLists\.txt$' "$work/files" | tr '\n' '\0' |
  xargs -0 -r grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' 2>/dev/null || true) |
  sed -E 's/^([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">].*/\1\t\2\t\3\4/' >"$work/includes"
# The CMake commands that declare and link targets, each on one line:
# "file<TAB>line<TAB>command arg arg ...", comments dropped.
(cd "$repo" && grep 'CMakeLists\.txt$' "$work/files" | while read -r f; do
  awk -v file="$f" '
    { sub(/#.*/, "") }
    !open && tolower($0) ~ /^[[:space:]]*(jux_library|jux_benchmark|add_library|target_link_libraries)[[:space:]]*\(/ {
      open = 1; start = FNR; text = ""
    }
    open {
      text = text " " $0
      depth += gsub(/\(/, "(") - gsub(/\)/, ")")
      if (depth <= 0) {
        gsub(/[()"]/, " ", text); gsub(/[[:space:]]+/, " ", text); sub(/^ /, "", text)
        printf "%s\t%d\t%s\n", file, start, text
        open = 0; depth = 0
      }
    }' "$f"
done) >"$work/cmake"

awk -F'\t' -v map="$map" '
  function rowOf(path,   best, r) {
    best = ""
    for (r in floorOf) if (index(path, r) == 1 && length(r) > length(best)) best = r
    return best
  }
  function isTest(path) { return path ~ /(^|\/)(tests|testing)\// || path ~ /^testkit\// }
  function isHarness(path) { return path ~ /(^|\/)testing\// || path ~ /^testkit\// }
  function isHigh(path) { return isTest(path) || path ~ /^(bench|fuzz)\// }
  function dirOf(path) { return path ~ /\// ? substr(path, 1, match(path, /\/[^\/]*$/)) : "" }
  function normal(path,   n, part, out, k, i) {
    n = split(path, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (part[i] == "" || part[i] == ".") continue
      if (part[i] == "..") { if (k > 0) k--; else return ""; continue }
      out[++k] = part[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  # The repository file an include names: beside the including file, from the
  # root, or from the tests/ folder above it (the tests include their own
  # helpers by name); "" for a header of the system or one the build makes.
  function resolve(from, text,   p, t) {
    p = normal(dirOf(from) text); if (p in isFile) return p
    p = normal(text); if (p in isFile) return p
    if (match(from, /^.*\/tests\//)) { p = normal(substr(from, 1, RLENGTH) text); if (p in isFile) return p }
    return ""
  }
  function fail(where, what) { print where ": " what; failures++ }
  function describe(r) { return "`" r "` (row " floorOf[r] ")" }

  FILENAME ~ /rows$/ {
    if ($2 == "") { fail(map ":" $3, "a row of the folder table names no folder"); next }
    if ($2 in floorOf) { fail(map ":" $3, "`" $2 "` is in two rows of the folder table"); next }
    floorOf[$2] = $1
    next
  }
  FILENAME ~ /files$/ { isFile[$0] = 1; next }
  FILENAME ~ /cmake$/ { command[++commands] = $0; next }
  FILENAME ~ /includes$/ { include[++includes] = $0; next }

  END {
    # A file in no row; a CMakeLists.txt of a folder that only holds rows
    # (platform/ of platform/core/) gathers them and is one of none.
    for (r in floorOf) { p = r; while (sub(/[^\/]+\/$/, "", p) && p != "") parent[p] = 1 }
    for (f in isFile)
      if (rowOf(f) == "" && !(f ~ /CMakeLists\.txt$/ && dirOf(f) in parent)) where[f] = 1
    n = 0
    for (f in where) list[++n] = f
    # Sorted for a stable report.
    for (i = 2; i <= n; i++) { v = list[i]; for (j = i - 1; j >= 1 && list[j] > v; j--) list[j + 1] = list[j]; list[j + 1] = v }
    for (i = 1; i <= n; i++) fail(list[i], "is in no row of the map'"'"'s folder table")

    # The benchmarks that use Qt themselves, and the library targets.
    for (c = 1; c <= commands; c++) {
      split(command[c], field, "\t")
      m = split(field[3], word, " ")
      verb = tolower(word[1])
      if (verb == "jux_benchmark") {
        for (k = 2; k <= m; k++) if (word[k] ~ /^Qt[0-9]*::/) qtBench[dirOf(field[1]) word[2] ".cpp"] = 1
      } else if (verb == "jux_library" && word[2] !~ /\$/) {
        declared["jux_" word[2]] = dirOf(field[1])
      } else if (verb == "add_library" && word[2] !~ /\$/ && word[3] != "IMPORTED" && word[3] != "ALIAS") {
        declared[word[2]] = dirOf(field[1])
      }
    }
    # A target declared above the rows of its sub-folders (in platform/ for
    # platform/core/) is of the row its name ends with (jux_plat_core).
    for (t in declared) {
      guess = t; sub(/^jux_/, "", guess); gsub(/_/, "/", guess); guess = guess "/"
      folder[t] = (guess in floorOf) ? guess : declared[t]
      if (rowOf(folder[t]) != "") continue
      for (r in floorOf) {
        d = declared[t]
        if (index(r, d) != 1 || r == d) continue
        tail = substr(r, length(d) + 1); sub(/\/$/, "", tail); gsub(/\//, "_", tail)
        if (length(t) > length(tail) && substr(t, length(t) - length(tail)) == "_" tail) folder[t] = r
      }
    }
    for (c = 1; c <= commands; c++) {
      split(command[c], field, "\t")
      m = split(field[3], word, " ")
      verb = tolower(word[1])
      target = ""; first = 0
      if (verb == "jux_library") {
        target = "jux_" word[2]
        for (k = 3; k <= m && word[k] != "DEPS"; k++) ;
        first = k + 1; prefix = "jux_"
      } else if (verb == "target_link_libraries") {
        target = word[2]; first = 3; prefix = ""
      }
      if (!(target in folder)) continue
      own = rowOf(folder[target])
      if (own == "") { fail(field[1] ":" field[2], target " is of a folder in no row of the map'"'"'s folder table"); continue }
      for (k = first; k <= m; k++) {
        if (word[k] ~ /^[A-Z]+$/ && verb == "jux_library") break
        dep = prefix word[k]
        if (dep !~ /^jux_/ || !(dep in folder)) continue
        other = rowOf(folder[dep])
        if (other != "" && floorOf[other] + 0 > floorOf[own] + 0)
          fail(field[1] ":" field[2], target " (" describe(own) ") links " dep " of a higher floor, " describe(other))
      }
    }

    for (i = 1; i <= includes; i++) {
      split(include[i], field, "\t")
      f = field[1]; at = f ":" field[2]
      kind = substr(field[3], 1, 1); text = substr(field[3], 2)
      own = rowOf(f)
      if (kind == "<" && text ~ /^Q/ && f !~ /^(platform|tools)\// && !(f in qtBench))
        fail(at, "includes the Qt header <" text "> outside platform/")
      if (kind == "<" && !(text in isFile)) continue
      t = resolve(f, text)
      if (t == "" || own == "") continue
      other = rowOf(t)
      if (other == "") continue  # named above
      # The store and the foundation show no box: what they have to tell
      # goes back to their callers.
      if (t ~ /^platform\/gui\// && f ~ /^(store|foundation)\//) {
        fail(at, "includes " t ": store/ and foundation/ show no box (platform/gui/)")
        continue
      }
      if (isTest(t) && !isHigh(f)) {
        fail(at, "includes the test code " t " outside the tests")
      } else if (isHarness(t) && isHigh(f)) {
        continue
      } else if (floorOf[other] + 0 > floorOf[own] + 0) {
        fail(at, "includes " t " of a higher floor, " describe(other) ", than its own, " describe(own))
      }
    }
    exit failures > 0
  }' "$work/rows" "$work/files" "$work/cmake" "$work/includes"
