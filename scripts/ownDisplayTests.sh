#!/usr/bin/env bash
# Prints the ctest regular expression that selects the tests which drive an X
# server of their own in the test executables of the given folders of a built
# folder: every test of a suite that holds a child half (Suite.Child...), the
# part such a test runs in its child on that server. Exits 1, printing
# nothing, when none of the executables holds one.
#   bash scripts/ownDisplayTests.sh BUILD_FOLDER FOLDER...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: bash scripts/ownDisplayTests.sh BUILD_FOLDER FOLDER..." >&2; exit 2; }
build="$1"
shift
suites=()
for folder in "$@"; do
  exe="$build/bin/${folder}_tests"
  [ -x "$exe" ] || continue
  # gtest's list: "Suite." then its tests, each indented by two spaces.
  while read -r suite; do
    suites+=("$suite")
  done < <(QT_QPA_PLATFORM=offscreen "$exe" --gtest_list_tests |
    awk '/^[^ ]/ { suite = $1; sub(/\.$/, "", suite); next }
         /^  Child[A-Z]/ { print suite }' | sort -u)
done
[ ${#suites[@]} -gt 0 ] || exit 1
(IFS='|'; printf '^(%s)\\.\n' "${suites[*]}")
