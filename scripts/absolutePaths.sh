# Sourced by scripts/run.sh: the files named on its command line, made
# absolute from the folder it was typed in, before it changes folder.
#   absolute_paths FILE...   sets the array absolutePaths
absolute_paths() {
  absolutePaths=()
  local f
  for f in "$@"; do
    case "$f" in
      /*) absolutePaths+=("$f") ;;
      *) absolutePaths+=("$PWD/$f") ;;
    esac
  done
}
