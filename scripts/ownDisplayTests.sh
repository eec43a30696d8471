#!/usr/bin/env bash
# Prints the ctest regular expression that selects the tests which drive an X
# server of their own among the tests of the given folders: every test of a
# suite that holds a child half (Suite.Child...) in a test file that starts
# such a server (it includes platform/testing/OwnDisplay.h, or the program's
# helpers app/tests/OnDisplay.h). Exits 1, printing nothing, when none does.
#   bash scripts/ownDisplayTests.sh SOURCE_ROOT FOLDER...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: bash scripts/ownDisplayTests.sh SOURCE_ROOT FOLDER..." >&2; exit 2; }
root="$1"
shift
suites=()
for folder in "$@"; do
  [ -d "$root/$folder/tests" ] || continue
  while read -r file; do
    while read -r suite; do
      suites+=("$suite")
    done < <(sed -n 's/^TEST\(_F\|_P\)\?(\([A-Za-z0-9_]*\), *Child[A-Z].*/\2/p' "$file")
  done < <(grep -l -E '#include "(platform/testing/OwnDisplay|OnDisplay)\.h"' "$root/$folder"/tests/*.cpp 2>/dev/null || true)
done
[ ${#suites[@]} -gt 0 ] || exit 1
printf '^(%s)\\.\n' "$(printf '%s\n' "${suites[@]}" | sort -u | paste -sd'|')"
