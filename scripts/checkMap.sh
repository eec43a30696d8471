#!/usr/bin/env bash
# Checks the map of docs/ARCHITECTURE.md (its section "Map for a newcomer")
# against the repository: every path it gives in backticks exists, and every
# name it gives in backticks is in the file it is given with.
#
# The map is read in items: a line of a table, an item of a list (with the
# lines that continue it), a paragraph. A path holds a "/" or ends in a
# file's extension ("canvas/uiCanvas.cpp", "story/", "store/ddDepot" for its
# .h and .cpp, a pattern such as "product/data/*.tsv"); one with a "<...>"
# placeholder is not checked. A name ("paintTheBuffer", "uiCanvas::KeyDown":
# its last part) is looked for as a word in the path written nearest before
# it in its item, or, with none before it, the first one after it; in an
# item without any path, anywhere in the repository.
#   bash scripts/checkMap.sh [MAP.md [REPOSITORY]]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
map="${1:-$here/docs/ARCHITECTURE.md}"
repo="${2:-$here}"
[ -f "$map" ] || { echo "checkMap.sh: no map at $map" >&2; exit 2; }

# One line per backticked text of the map section: "item<TAB>line<TAB>text".
tokens() {
  awk '
    /^## / { inMap = ($0 ~ /^## Map for a newcomer/); next }
    !inMap { next }
    /^[[:space:]]*$/ { item++; next }
    /^\|/ || /^[[:space:]]*([-*]|[0-9]+\.)[[:space:]]/ { item++ }
    {
      rest = $0
      while (match(rest, /`[^`]+`/)) {
        printf "%d\t%d\t%s\n", item, NR, substr(rest, RSTART + 1, RLENGTH - 2)
        rest = substr(rest, RSTART + RLENGTH)
      }
    }' "$map"
}

isPath() { [[ "$1" == */* || "$1" =~ \.(cpp|h|sh|md|tsv|txt|cmake|py)$ ]] && [[ "$1" != *" "* ]]; }
isName() { [[ "$1" =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*$ ]]; }

# The files a path stands for, one a line; nothing when it does not exist.
filesOf() {
  local p="$repo/$1" f
  if [[ "$1" == *"*"* ]]; then
    compgen -G "$p" || true
  elif [ -e "$p" ]; then
    echo "$p"
  else
    for f in "$p.h" "$p.cpp"; do [ -e "$f" ] && echo "$f"; done
    return 0
  fi
}

holds() {  # name, files...: the name's last part is a word of one of them
  local word="${1##*::}"
  shift
  grep -rqw --include='*.h' --include='*.cpp' --include='*.txt' --include='*.sh' --include='*.cmake' \
    --include='*.tsv' --include='*.py' --exclude-dir=build --exclude-dir=.git -e "$word" "$@" 2>/dev/null
}

failures=0
fail() {
  echo "$map:$1: $2"
  failures=$((failures + 1))
}

# Each item's texts, checked once the item is read whole.
declare -a texts=() lines=()
checkItem() {
  local n=${#texts[@]} i j text path
  for ((i = 0; i < n; i++)); do
    text="${texts[$i]}"
    [[ "$text" == *"<"* ]] && continue
    if isPath "$text"; then
      [ -n "$(filesOf "$text")" ] || fail "${lines[$i]}" "\`$text\` does not exist"
    elif isName "$text"; then
      path=""
      for ((j = i - 1; j >= 0; j--)); do
        if isPath "${texts[$j]}" && [[ "${texts[$j]}" != *"<"* ]]; then path="${texts[$j]}"; break; fi
      done
      if [ -z "$path" ]; then
        for ((j = i + 1; j < n; j++)); do
          if isPath "${texts[$j]}" && [[ "${texts[$j]}" != *"<"* ]]; then path="${texts[$j]}"; break; fi
        done
      fi
      if [ -n "$path" ]; then
        local files
        mapfile -t files < <(filesOf "$path")
        [ ${#files[@]} -eq 0 ] && continue  # said above
        holds "$text" "${files[@]}" || fail "${lines[$i]}" "\`$text\` is not in \`$path\`"
      else
        holds "$text" "$repo" || fail "${lines[$i]}" "\`$text\` is nowhere in the repository"
      fi
    fi
  done
  texts=()
  lines=()
}

current=""
while IFS=$'\t' read -r item line text; do
  if [ "$item" != "$current" ]; then
    checkItem
    current="$item"
  fi
  texts+=("$text")
  lines+=("$line")
done < <(tokens)
checkItem

[ "$failures" -eq 0 ]
