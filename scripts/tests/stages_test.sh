#!/usr/bin/env bash
# The stages of scripts/test.sh: each prints its time, and the one that fails
# under set -e is named with its time and exit status; later ones never run.
set -u
stages="$(cd "$(dirname "$0")/.." && pwd)/stages.sh"
failures=0
check() {  # what, got, want (a pattern)
  if [[ "$2" != $3 ]]; then
    echo "FAILED: $1: got [$2], want [$3]"
    failures=$((failures + 1))
  fi
}
out=$(bash -c "set -euo pipefail; source '$stages'; begin_stage first; true; begin_stage second; false; begin_stage third; echo ran" 2>&1)
check "exit status of a failing stage" "$?" "1"
check "failing run" "$out" $'== first took 0 s\n== second FAILED after 0 s (exit status 1)'
out=$(bash -c "set -euo pipefail; source '$stages'; begin_stage build; (exit 3)" 2>&1)
check "the failing command's status is kept" "$?" "3"
check "its stage is named" "$out" "== build FAILED after 0 s (exit status 3)"
# A script's own exit trap (stopping a build left running) hands on the status.
out=$(bash -c "set -euo pipefail; source '$stages'; trap 'rc=\$?; true; stage_failed \$rc' EXIT; begin_stage fuzz; (exit 4)" 2>&1)
check "a script's own trap keeps the status" "$?" "4"
check "and names the stage" "$out" "== fuzz FAILED after 0 s (exit status 4)"
out=$(bash -c "set -euo pipefail; source '$stages'; begin_stage only; begin_stage ''; echo done" 2>&1)
check "exit status of a passing run" "$?" "0"
check "passing run" "$out" $'== only took 0 s\ndone'
[ "$failures" -eq 0 ] && echo "stages: all passed"
exit "$failures"
