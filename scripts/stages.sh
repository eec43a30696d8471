# The stages of a long script (sourced by scripts/test.sh): each prints its
# time when the next begins, and the stage that fails is named with its time
# and exit status (set -e leaves at once, so the exit trap speaks for it).
#   begin_stage NAME   ends the stage running and begins NAME ("" for none)
stage=""
stage_start=$SECONDS
begin_stage() {
  [ -n "$stage" ] && echo "== $stage took $((SECONDS - stage_start)) s"
  stage="$1"
  stage_start=$SECONDS
}
#   stage_failed [STATUS]  the exit trap (STATUS: the run's, when the trap
#                          of a script that sources this did something first)
stage_failed() {
  local rc=${1:-$?}
  if [ $rc -ne 0 ] && [ -n "$stage" ]; then
    echo "== $stage FAILED after $((SECONDS - stage_start)) s (exit status $rc)"
  fi
  exit $rc
}
trap stage_failed EXIT
