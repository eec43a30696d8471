#!/usr/bin/env bash
# scripts/run.sh hands on a story's path as typed from the folder the command
# was typed in: relative paths made absolute from there, absolute ones kept,
# names with spaces kept whole.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/absolutePaths.sh"
source "$(dirname "$0")/checks.sh"
cd /tmp
absolute_paths tale.jux "my stories/conte.jux" /srv/class/story.jux ../etc/x.jux
check "how many" "${#absolutePaths[@]}" "4"
check "a name in the folder" "${absolutePaths[0]}" "/tmp/tale.jux"
check "a name with a space" "${absolutePaths[1]}" "/tmp/my stories/conte.jux"
check "an absolute path" "${absolutePaths[2]}" "/srv/class/story.jux"
check "a path going up" "${absolutePaths[3]}" "/tmp/../etc/x.jux"
absolute_paths
check "no file" "${#absolutePaths[@]}" "0"
# run.sh itself uses it before it changes folder.
line=$(grep -n 'absolute_paths "\$@"' "$here/run.sh" | cut -d: -f1)
cdLine=$(grep -n '^cd ' "$here/run.sh" | head -n 1 | cut -d: -f1)
check "run.sh makes the paths absolute before its cd" "$([ -n "$line" ] && [ -n "$cdLine" ] && [ "$line" -lt "$cdLine" ] && echo yes)" "yes"
finish absolutePaths
