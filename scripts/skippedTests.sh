#!/usr/bin/env bash
# Names every test that did not run in the given result files (ctest's JUnit
# file, written with --output-junit, and GoogleTest's XML files, written
# with --gtest_output=xml:FILE): skipped (GTEST_SKIP, or a script's skip
# exit code) or disabled, each with the reason it gave, and exits 1 when
# there is any.
#
# The child half of a test that runs part of itself in a child process is
# named Suite.Child... (RealDisplay.ChildReadsThePageSetupsResolution): it
# runs only inside its parent, which fails when it is skipped there, and
# skips anywhere else, so its own skip is not counted.
#
# A test that needs root (to be an ordinary user in a child, to mount a
# disk) says so in its skip ("needs root: ..."); it is named apart, as
# "needs root: <test>: <what for>", since no tool installed makes it run.
#   bash scripts/skippedTests.sh RESULTS.xml...
set -euo pipefail
command -v xmllint >/dev/null 2>&1 || {
  echo "skippedTests.sh: xmllint is missing (bash scripts/install-deps.sh --test installs it)" >&2
  exit 2
}
notRun='//testcase[skipped or @status="notrun" or @status="disabled"]'
value() { xmllint --xpath "$1" "$2" 2>/dev/null || true; }
skipped=0
for file in "$@"; do
  [ -s "$file" ] || { echo "skippedTests.sh: no results in $file" >&2; exit 2; }
  count=$(value "count($notRun)" "$file")
  for ((i = 1; i <= ${count%.*}; i++)); do
    at="($notRun)[$i]"
    name=$(value "string($at/@name)" "$file")
    suite=$(value "string($at/@classname)" "$file")
    # GoogleTest names the suite apart (classname), ctest gives the whole name.
    [ -n "$suite" ] && [ "$suite" != "$name" ] && name="$suite.$name"
    [[ "$name" =~ \.Child[A-Z] ]] && continue
    # The reason: GoogleTest's skip message after its file:line; in ctest's
    # output the line after "...: Skipped", or a script's "skipped: ..." line.
    message=$(value "string($at/skipped/@message)" "$file")
    output=$(value "string($at/system-out)" "$file")
    reason=$(printf '%s\n' "$message" | sed -n '2,$p' | grep -v '^$' | head -n 1 || true)
    [ -z "$reason" ] && reason=$(printf '%s\n' "$output" | sed -n '/: Skipped$/{n;p;q}')
    [ -z "$reason" ] && reason=$(printf '%s\n' "$output" | sed -n 's/^skipped: //p' | head -n 1)
    if [ -z "$reason" ]; then
      status=$(value "string($at/@status)" "$file")
      case "$status" in
        disabled) reason="disabled" ;;
        notrun) reason="${message:-disabled}" ;;
        *) reason="${message:-no reason given}" ;;
      esac
    fi
    if [[ "$reason" == "needs root: "* ]]; then
      echo "needs root: $name: ${reason#needs root: }"
    else
      echo "not run: $name: $reason"
    fi
    skipped=$((skipped + 1))
  done
done
[ "$skipped" -eq 0 ]
