# Sourced by the scripts' tests: one check and the end of a test.
#   check WHAT GOT WANT   counts a failure (and says it) when GOT is not WANT
#   finish NAME           says "NAME: all passed" when none failed; exits
#                         with the number of failures
failures=0
check() {
  if [[ "$2" != "$3" ]]; then
    echo "FAILED: $1: got [$2], want [$3]"
    failures=$((failures + 1))
  fi
}
finish() {
  [ "$failures" -eq 0 ] && echo "$1: all passed"
  exit "$failures"
}
