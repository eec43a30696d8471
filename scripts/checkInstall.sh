#!/usr/bin/env bash
# Both editions of the program installed, from a build folder that is built
# (scripts/test.sh's stage "install and package"), as a school installs them:
#  1. cmake --install into a temporary prefix: prefix/lib/juxzerore-<edition>/
#     holds the executable and every file the build puts beside it,
#     prefix/bin/juxzerore-<edition> links to it and prefix/bin/juxzerore to
#     that command; the manual page, the copyright and the changelog;
#  2. the file types and the desktop entries validate (xmllint against
#     shared-mime-info's own DTD, desktop-file-validate): the edition's entry
#     for the menu, and the one entry that opens stories, hidden, which
#     starts prefix/bin/juxzerore; the icons are PNG pictures of their sizes;
#     the computer's settings of the update check say off;
#  3. the installed command, with the repository and the build folders hidden
#     and its own folder read-only, opens a story named on its command line
#     (a window titled with the story's name), says in its edition's language
#     that no program can show its user's guide (the desktop here has no PDF
#     viewer), quits on Ctrl+Q, and writes its trace into the user's state
#     folder (where it says that the computer keeps it from asking its web
#     site);
#     every font file it opened, and fontconfig's answer for each family and
#     style of its font table, is a face of that style from a package the
#     edition's package depends on;
#  4. under a private XDG_DATA_HOME, xdg-mime answers the story's type (by its
#     extension and by its content) and the entry that opens stories as that
#     type's default, and xdg-open of a story starts the installed program with it;
#  5. the other edition, built in a folder of its own beside this one (with
#     the same build type, so that ccache serves it), installed into the same
#     prefix: both folders whole, both commands and entries, the desktop
#     database lists the one entry for the story type, and xdg-open starts
#     the edition prefix/bin/juxzerore names: the other one, installed last,
#     then this one once the link names it;
#  6. cpack -G DEB in both folders: each edition's package and the shared
#     juxzerore-common, the same bytes from both folders, their fields (names,
#     dependencies, each package named once, the PDF viewer recommended, no
#     conflict), their contents (the prefix's under /usr and /etc, no file in
#     two packages), and lintian, which reports no error and no warning but
#     the exceptions named below with their reasons;
#  7. the three packages installed into a throw-away root (dpkg --root, the
#     maintainer scripts run outside it with DPKG_ROOT): the desktop database
#     lists the one entry, juxzerore is an alternative, each edition opens a
#     story in its language from there with its folder writable and traces
#     into the user's state folder, xdg-open starts the edition the
#     alternative names, French first, English once it is set; removing one
#     edition leaves the other whole, purging leaves nothing;
#  8. the hardening flags: the installed program binds every symbol at
#     start-up under full RELRO and is position-independent, and a release
#     folder compiles with Debian's stack protection and _FORTIFY_SOURCE,
#     the platform's file layer without a warning (_FORTIFY_SOURCE warns of
#     an unchecked result); the README says how to build the tools it lists.
# Fails at the first check that does not hold, naming it. Exits 77 with a
# line "skipped: reason" when a tool or a mount namespace is missing.
#   bash scripts/checkInstall.sh [BUILD_FOLDER]     (default build/test)
# JUX_OTHER_BUILD: the other edition's build folder (default: beside
# BUILD_FOLDER, build/release -> build/release-en, build/release-en ->
# build/release, build/test -> build/test-en). JUX_DISPLAY: the X display to
# start the virtual screen on (default: a free one, which Xvfb picks).
# JUX_INSTALL_SCREENSHOTS: a folder that gets a picture of the screen once
# each run shows the story.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/test}" && pwd)"
cd "$repo"

skip() { echo "skipped: $1"; exit 77; }
fail() { echo "FAILED: $1"; exit 1; }
passed() { echo "install check passed: $1 ($SECONDS s)"; }

for tool in cmake cpack dpkg dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint update-mime-database \
            update-desktop-database update-alternatives xdg-mime xdg-open mimetype Xvfb openbox xdotool \
            unshare od lintian fc-match readelf gzip; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (bash scripts/install-deps.sh --test)"
done
mimeDtdSource=/usr/share/mime/packages/freedesktop.org.xml
[ -r "$mimeDtdSource" ] || skip "shared-mime-info's $mimeDtdSource is missing"
[ -x "$build/bin/juxzerore" ] || fail "no program in $build/bin: build the folder first"
cacheValue() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
edition=$(cacheValue "$build" JUX_EDITION)
other=en
[ "$edition" = en ] && other=fr
if [ -n "${JUX_OTHER_BUILD:-}" ]; then
  otherBuild=$JUX_OTHER_BUILD
elif [ "$edition" = en ] && [[ "$build" == *-en ]]; then
  otherBuild=${build%-en}
else
  otherBuild="$build-$other"
fi
mkdir -p "$otherBuild"
otherBuild="$(cd "$otherBuild" && pwd)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")

# The texts the check reads the editions by: the program's name in each
# edition's language and its user's guide.
column() { [ "$1" = en ] && echo 2 || echo 3; }
textOf() {  # edition key table
  awk -F'\t' -v key="$2" -v col="$(column "$1")" '$1 == key { print $col; exit }' "$3"
}
appNameOf() { textOf "$1" appName product/data/textTable.tsv; }
guideOf() { textOf "$1" UserGuidePDF product/data/textTable.tsv; }
for e in fr en; do
  [ -n "$(appNameOf $e)" ] && [ -n "$(guideOf $e)" ] || fail "the texts appName and UserGuidePDF of the edition $e"
done

scratch=$(mktemp -d)
chmod 755 "$scratch"
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
prefix="$scratch/prefix"

# The files an edition installed under a root: its folder, command, entry,
# manual page, copyright and changelog.
appOf() { echo "$1/lib/juxzerore-$2"; }
entryOf() { echo "$1/share/applications/org.example.juxzerore.$2.desktop"; }
isProgram() {  # an ELF file (read without a process of its own: bin/ holds hundreds of files)
  local magic=""
  [ -f "$1" ] && IFS= read -r -n 4 magic <"$1" 2>/dev/null
  [ "$magic" = $'\x7fELF' ]
}
# Checks what cmake --install of the build folder $1 (edition $2) put into the prefix.
checkInstalled() {
  local from=$1 ed=$2 app
  app=$(appOf "$prefix" "$ed")
  [ -L "$prefix/bin/juxzerore-$ed" ] || fail "prefix/bin/juxzerore-$ed is not a link"
  [ "$(readlink "$prefix/bin/juxzerore-$ed")" = "../lib/juxzerore-$ed/juxzerore" ] ||
    fail "prefix/bin/juxzerore-$ed links to $(readlink "$prefix/bin/juxzerore-$ed"), not ../lib/juxzerore-$ed/juxzerore"
  [ -x "$app/juxzerore" ] || fail "no executable prefix/lib/juxzerore-$ed/juxzerore"
  # Everything beside the built executable that is not a program (the
  # build's tools, tests and demos) nor a developer's marker or its output,
  # is installed.
  local missing=() others=() f rel
  while IFS= read -r -d '' f; do
    rel=${f#"$from/bin/"}
    case "$rel" in trace.on|trace.out|dw.ok|appLib2.vPref) continue ;; esac
    isProgram "$f" && continue
    [ -e "$app/$rel" ] || missing+=("$rel")
  done < <(find "$from/bin" -mindepth 1 \( -type f -o -type l \) -print0)
  [ ${#missing[@]} -eq 0 ] || fail "not installed beside the $ed program: ${missing[*]}"
  while IFS= read -r -d '' f; do
    [ "$f" = "$app/juxzerore" ] || ! isProgram "$f" || others+=("${f#"$app/"}")
  done < <(find "$app" -type f -print0)
  [ ${#others[@]} -eq 0 ] || fail "programs other than juxzerore installed: ${others[*]}"
  local man="$prefix/share/man/man1/juxzerore-$ed.1.gz"
  [ -f "$man" ] || fail "no manual page share/man/man1/juxzerore-$ed.1.gz"
  gzip -dc "$man" | grep -q "^\.SH FILES" || fail "the manual page of juxzerore-$ed has no FILES"
  # Started without a story the program opens an empty one (the runs below
  # start it with one; the program's own tests, without).
  gzip -dc "$man" | grep -q "none, the program opens a new, empty story" && ! gzip -dc "$man" | grep -qi "splash" ||
    fail "the manual page of juxzerore-$ed does not say that the program starts with an empty story"
  local package
  for package in "juxzerore-$ed" juxzerore-common; do
    [ "$(head -n1 "$prefix/share/doc/$package/copyright" 2>/dev/null)" = \
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
      fail "share/doc/$package/copyright is not in Debian's machine-readable format"
    gzip -dc "$prefix/share/doc/$package/changelog.gz" 2>/dev/null | head -n1 | grep -q "^$package ($version) " ||
      fail "share/doc/$package/changelog.gz does not start with $package ($version)"
  done
  local entry
  entry=$(entryOf "$prefix" "$ed")
  [ -f "$entry" ] || fail "no desktop entry share/applications/org.example.juxzerore.$ed.desktop"
  local out
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx "Exec=$prefix/bin/juxzerore-$ed %F" "$entry" || fail "the $ed entry's Exec: $(grep '^Exec=' "$entry")"
  grep -qx "Name=$(appNameOf "$ed")" "$entry" || fail "the $ed entry's Name: $(grep '^Name=' "$entry")"
  grep -q "^Comment\[fr\]=." "$entry" || fail "the $ed entry's Comment in French"
  # The story type's program is the shared entry's, not an edition's.
  ! grep -q '^MimeType=' "$entry" || fail "the $ed entry claims a file type: $(grep '^MimeType=' "$entry")"
}
# Checks the entry that opens stories and the update check's settings, which
# both editions share.
checkShared() {
  local entry out
  entry="$prefix/share/applications/org.example.juxzerore.desktop"
  [ -f "$entry" ] || fail "no desktop entry share/applications/org.example.juxzerore.desktop"
  out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx "Exec=$prefix/bin/juxzerore %F" "$entry" || fail "the shared entry's Exec: $(grep '^Exec=' "$entry")"
  grep -qx 'MimeType=application/x-juxzerore-story;' "$entry" || fail "the shared entry's MimeType"
  grep -qx 'NoDisplay=true' "$entry" || fail "the shared entry shows in the menu"
  grep -Eqx 'automatic-check *= *off' "$prefix/etc/juxzerore/updates.conf" 2>/dev/null ||
    fail "etc/juxzerore/updates.conf does not keep the automatic update check off"
}
# The files of a folder, with a checksum each: a folder left whole keeps them.
fingerprint() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k2); }

# --- 1. The installed layout ------------------------------------------------
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install $build"; }
app=$(appOf "$prefix" "$edition")
checkInstalled "$build" "$edition"
checkShared
[ "$(readlink "$prefix/bin/juxzerore")" = "juxzerore-$edition" ] ||
  fail "prefix/bin/juxzerore links to $(readlink "$prefix/bin/juxzerore"), not juxzerore-$edition"
[ "$(readlink "$prefix/share/man/man1/juxzerore.1.gz")" = "juxzerore-$edition.1.gz" ] ||
  fail "share/man/man1/juxzerore.1.gz does not link to juxzerore-$edition.1.gz"
# What the prefix holds, as the packages must hold it under /usr, less the
# plain command and its manual page, which the alternatives make.
(cd "$prefix" && find . -mindepth 1 \( -type l -printf '%p -> %l\n' \) -o \( ! -type d -printf '%p\n' \) |
  sed -e 's#^\./#./usr/#' -e 's#^\./usr/etc/#./etc/#' | grep -Ev '^\./usr/(bin/juxzerore|share/man/man1/juxzerore\.1\.gz) ' | sort) >"$scratch/prefix.list"
passed "the command, the files beside the program ($(find "$app" -type f | wc -l) files in lib/juxzerore-$edition), the manual page, copyright and changelog"

# --- 2. The file types, the desktop entry and the icons ----------------------
mimeFile="$prefix/share/mime/packages/org.example.juxzerore.xml"
[ -f "$mimeFile" ] || fail "no MIME package file share/mime/packages/org.example.juxzerore.xml"
# shared-mime-info's DTD, as its own package file carries it.
awk '/^<!DOCTYPE mime-info \[/ { inside = 1; next } inside && /^\]>/ { exit } inside' "$mimeDtdSource" \
  >"$scratch/mime-info.dtd"
[ -s "$scratch/mime-info.dtd" ] || fail "no DTD in $mimeDtdSource"
xmllint --noout --dtdvalid "$scratch/mime-info.dtd" "$mimeFile" || fail "the MIME package file is not valid"
for lang in '' ' xml:lang="fr"'; do
  grep -q "<comment$lang>..*</comment>" "$mimeFile" || fail "the story type's comment$lang"
done
pngSize() {  # the width and height of a PNG picture, from its header
  [ "$(od -An -tx1 -N8 "$1" | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "not a PNG picture"; return; }
  echo "$(( $(od -An -tu4 --endian=big -j16 -N4 "$1") ))x$(( $(od -An -tu4 --endian=big -j20 -N4 "$1") ))"
}
for pair in org.example.juxzerore:apps application-x-juxzerore-story:mimetypes; do
  name=${pair%%:*} context=${pair#*:}
  [ -f "$prefix/share/icons/hicolor/scalable/$context/$name.svg" ] || fail "no scalable icon $context/$name.svg"
  for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x$size/$context/$name.png"
    [ -f "$png" ] || fail "no icon ${size}x$size/$context/$name.png"
    [ "$(pngSize "$png")" = "${size}x$size" ] || fail "${size}x$size/$context/$name.png is $(pngSize "$png")"
  done
done
passed "the MIME package file, the desktop entries, the icons and the update check's settings"

# --- 3. The installed program on an X server of its own ----------------------
# The program and what it starts run with the repository and the build
# folders hidden under empty folders and the installed folder read-only, as a
# package installed for every user of the computer is for each of them (with
# JUX_WRITABLE set, the folder stays writable: as root's).
unshareCmd=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || unshareCmd=(unshare --map-root-user --mount --propagation private)
# hidden APP_FOLDER COMMAND...: the process becomes the program it starts
# (the caller runs it in a subshell).
hidden() {
  local appFolder=$1
  shift
  exec "${unshareCmd[@]}" -- bash -c '
    app=$1 repo=$2
    shift 2
    mount -t tmpfs -o size=1m jux-hidden "$repo" || exit 90
    for b in "$@"; do
      [ "$b" = -- ] && break
      case "$b/" in "$repo"/*) ;; *) mount -t tmpfs -o size=1m jux-hidden "$b" || exit 90 ;; esac
    done
    while [ "$1" != -- ]; do shift; done
    shift
    if [ -z "${JUX_WRITABLE:-}" ]; then mount --bind "$app" "$app" && mount -o remount,bind,ro "$app" || exit 90; fi
    cd /
    exec "$@"' _ "$appFolder" "$repo" "$build" "$otherBuild" -- "$@"
}
(hidden "$app" true) 2>/dev/null || skip "no mount namespace here (unshare --mount needs root or user namespaces)"

if [ -n "${JUX_DISPLAY:-}" ]; then
  display=$JUX_DISPLAY
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
else
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  display=":$(head -n1 "$scratch/display" 2>/dev/null)"
fi
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "the virtual screen $display did not start"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)

# A user of the installed program: a home of its own and no desktop named,
# so that xdg-open and xdg-mime take the desktop-independent way. The
# desktop's own folders are the system's MIME database and icons without its
# applications: no program here shows a PDF, whatever this computer has.
home="$scratch/home"
mkdir -p "$home" "$scratch/data" "$scratch/config" "$scratch/runtime" "$scratch/system"
chmod 700 "$scratch/runtime"
ln -s /usr/share/mime "$scratch/system/mime"
ln -s /usr/share/icons "$scratch/system/icons"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION XDG_SESSION_DESKTOP BROWSER
export HOME="$home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_DIRS="$prefix/share:$scratch/system"
export QT_QPA_PLATFORM=xcb
# The leak check belongs to the tests; a sanitizer build here still stops on
# any other fault but one: the strndup check, which once stopped the program
# at start-up in a system library reading an X reply made by Qt's event-queue
# thread (nothing of ours calls strndup), and is not what this check is for.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:intercept_strndup=0"

# A story the program wrote, named as a child names one, in the edition's
# language (a story of the other language opens translated, and changed).
# storyOf EDITION BUILD_FOLDER: the story, written by that folder's bookStory.
storyOf() {
  local s="$scratch/stories/$1/Mon conte.jux"
  if [ ! -f "$s" ]; then
    mkdir -p "$(dirname "$s")"
    # Said on stderr: the caller reads the story's path from stdout.
    QT_QPA_PLATFORM=offscreen "$2/bin/bookStory" "$s" 1 >"$scratch/bookStory.log" 2>&1 ||
      { cat "$scratch/bookStory.log"; fail "bookStory of $2 did not write the story"; } >&2
  fi
  echo "$s"
}
story=$(storyOf "$edition" "$build")

# Asked again until it shows: a search fails when a window it looks at
# closes meanwhile (the splash and progress windows come and go).
waitWindow() {  # name-pattern pid -> the window's id, or nothing
  local wid="" _
  for _ in $(seq 240); do
    wid=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && break
    kill -0 "$2" 2>/dev/null || break
    sleep 0.5
  done
  echo "$wid"
}
# Help > the user's guide, by the keyboard: the File menu by its mnemonic,
# the menu before it (the last one, Help), its fourth item.
askForTheGuide() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key Left
  sleep 0.5
  xdotool key Home Down Down Down Return
}
# opensStory WHAT EDITION APP_FOLDER COMMAND...: starts the command hidden,
# with a trace asked for, waits for the window titled with the story's name,
# asks for the user's guide and waits for the box that says that no program
# can show it (the trace names the guide), titled with the program's name in
# the edition's language (the text table's "appName", looked up as every
# text is); keeps the program's mapped files in $scratch/maps; quits with
# Ctrl+Q and checks that the program ended well.
opensStory() {
  local what=$1 ed=$2 appFolder=$3
  shift 3
  rm -f "$scratch/state/juxzerore/trace.out"
  touch "$appFolder/trace.on"
  hidden "$appFolder" "$@" >"$scratch/run.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local wid
  wid=$(waitWindow '^Mon conte' "$pid")
  if [ -z "$wid" ]; then
    kill "$pid" 2>/dev/null || true
    tail -n 40 "$scratch/run.log"
    fail "$what: no window titled \"Mon conte\""
  fi
  sleep 1
  if [ -n "${JUX_INSTALL_SCREENSHOTS:-}" ] && command -v import >/dev/null 2>&1; then
    sleep 2
    import -window root "$JUX_INSTALL_SCREENSHOTS/${what// /-}.png" || true
  fi
  cp "/proc/$pid/maps" "$scratch/maps" 2>/dev/null || : >"$scratch/maps"
  askForTheGuide "$wid"
  local box name
  name=$(appNameOf "$ed")
  box=$(waitWindow "^$name\$" "$pid")
  if [ -z "$box" ]; then
    kill "$pid" 2>/dev/null || true
    tail -n 20 "$scratch/run.log"
    fail "$what: no box titled \"$name\" when the user's guide cannot be shown"
  fi
  if [ -n "${JUX_INSTALL_SCREENSHOTS:-}" ] && command -v import >/dev/null 2>&1; then
    import -window root "$JUX_INSTALL_SCREENSHOTS/${what// /-}-guide.png" || true
  fi
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers Return
  sleep 0.5
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers ctrl+q
  local rc=0
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    fail "$what: the program did not quit on Ctrl+Q"
  fi
  wait "$pid" || rc=$?
  rm "$appFolder/trace.on"
  [ "$rc" -eq 0 ] || { tail -n 40 "$scratch/run.log"; fail "$what: the program ended with status $rc"; }
  # The trace is asked for beside the program: an installed one's lines go
  # to the user's state folder, its folder writable (JUX_WRITABLE) or not.
  [ ! -e "$appFolder/trace.out" ] || fail "$what: the trace was written into the installed folder"
  local trace="$scratch/state/juxzerore/trace.out"
  grep -q "initApplication DONE!" "$trace" 2>/dev/null ||
    fail "$what: no trace in the user's state folder XDG_STATE_HOME/juxzerore/trace.out"
  grep -qF "The computer is set: 'NOT to autoCheck' for Updates, for every account" "$trace" ||
    fail "$what: the computer's settings did not keep the automatic update check off"
  ! grep -q "start asyncro web check" "$trace" || fail "$what: the program asked its web site at start-up"
  grep -qF "fileUtils.openAcrobatPDF: the desktop could not open $appFolder/$(guideOf "$ed")" "$trace" ||
    fail "$what: the box was not the one that says no program can show the user's guide"
}

opensStory "the installed command" "$edition" "$app" env PATH="$prefix/bin:$PATH" juxzerore "$story"

# The fonts: each file the program opened, and fontconfig's answer for each
# family of the font table in each style, is a face of its package. Without
# the face asked for, fontconfig answers another style, which the program
# then slants or thickens itself.
fontFiles=$(grep -oE '/[^ ]+\.(ttf|otf|ttc|pfb)$' "$scratch/maps" | sort -u)
[ -n "$fontFiles" ] || fail "the program opened no font file"
families=$(grep -oE '\{"[^"]+", *"[^"]+"\}' platform/gfx/Fonts.cpp | sed -E 's/.*"([^"]+)"\}$/\1/' | sort -u)
[ -n "$families" ] || fail "no family in the font table of platform/gfx/Fonts.cpp"
fontAnswers=""
while IFS= read -r family; do
  for style in Regular Bold Italic "Bold Italic"; do
    pattern="$family"
    [[ "$style" == Bold* ]] && pattern+=":weight=bold"
    [[ "$style" == *Italic ]] && pattern+=":slant=italic"
    answer=$(fc-match -f '%{family[0]}|%{slant}|%{weight}|%{file}' "$pattern")
    IFS='|' read -r gotFamily slant weight file <<<"$answer"
    italic=0 bold=0
    [ "$slant" -gt 0 ] && italic=1
    [ "$weight" -ge 200 ] && bold=1
    wantItalic=0 wantBold=0
    [[ "$style" == *Italic* ]] && wantItalic=1
    [[ "$style" == Bold* ]] && wantBold=1
    [ "$gotFamily" = "$family" ] && [ $italic = $wantItalic ] && [ $bold = $wantBold ] ||
      fail "fontconfig has no face $family $style (it answers $answer): bash scripts/install-deps.sh installs the fonts"
    fontAnswers+="$file"$'\n'
  done
done <<<"$families"
fontPackageOf() { dpkg -S "$1" 2>/dev/null | head -n1 | sed 's/:.*//'; }
fontPackages=()
while IFS= read -r file; do
  [ -n "$file" ] || continue
  p=$(fontPackageOf "$(readlink -f "$file")")
  [ -n "$p" ] || p=$(fontPackageOf "$file")
  [ -n "$p" ] || fail "the font $file belongs to no package"
  fontPackages+=("$p")
done < <(printf '%s\n%s\n' "$fontFiles" "$fontAnswers" | sort -u)
mapfile -t fontPackages < <(printf '%s\n' "${fontPackages[@]}" | sort -u)
passed "the installed command opened the story, told in its language that no program shows its guide, quit, and traced into the user's state folder, the update check kept off by the computer's setting; its fonts come from ${fontPackages[*]}"

# --- 4. The desktop opens a story with the installed program -----------------
update-mime-database "$prefix/share/mime"
update-desktop-database "$prefix/share/applications"
type=$(xdg-mime query filetype "$story")
[ "$type" = "application/x-juxzerore-story" ] || fail "xdg-mime query filetype of a story: $type"
cp "$story" "$scratch/stories/no extension"
type=$(xdg-mime query filetype "$scratch/stories/no extension")
[ "$type" = "application/x-juxzerore-story" ] || fail "xdg-mime query filetype of a story without .jux: $type"
default=$(xdg-mime query default application/x-juxzerore-story)
[ "$default" = "org.example.juxzerore.desktop" ] || fail "xdg-mime query default of the story type: $default"
opensStory "xdg-open of a story" "$edition" "$app" xdg-open "$story"
passed "xdg-mime knows the story type and its program, xdg-open opened the story in it"

# --- 5. The other edition beside it in the same prefix -----------------------
# Built with this folder's build type and sanitizers, so that ccache serves
# every source but the few the edition changes; without tests.
cmake -S "$repo" -B "$otherBuild" -G Ninja -DJUX_EDITION="$other" \
  -DCMAKE_BUILD_TYPE="$(cacheValue "$build" CMAKE_BUILD_TYPE)" -DJUX_SANITIZE="$(cacheValue "$build" JUX_SANITIZE)" \
  -DJUX_TESTS=OFF -DJUX_BENCH=OFF >"$scratch/configure.log" 2>&1 ||
  { tail -n 20 "$scratch/configure.log"; fail "configuring the $other edition in $otherBuild"; }
cmake --build "$otherBuild" --target juxzerore bookStory >"$scratch/build.log" 2>&1 ||
  { tail -n 40 "$scratch/build.log"; fail "building the $other edition in $otherBuild"; }
fingerprint "$app" >"$scratch/app.before"
cmake --install "$otherBuild" --prefix "$prefix" >"$scratch/install-other.log" ||
  { cat "$scratch/install-other.log"; fail "cmake --install $otherBuild"; }
otherApp=$(appOf "$prefix" "$other")
checkInstalled "$otherBuild" "$other"
checkInstalled "$build" "$edition"
fingerprint "$app" | diff "$scratch/app.before" - >/dev/null ||
  fail "installing the $other edition changed lib/juxzerore-$edition"
[ "$(readlink "$prefix/bin/juxzerore")" = "juxzerore-$other" ] ||
  fail "prefix/bin/juxzerore links to $(readlink "$prefix/bin/juxzerore"), not the edition installed last"
update-desktop-database "$prefix/share/applications"
listed=$(sed -n 's#^application/x-juxzerore-story=##p' "$prefix/share/applications/mimeinfo.cache")
[ "$listed" = "org.example.juxzerore.desktop;" ] || fail "the desktop database lists for the story type: $listed"
default=$(xdg-mime query default application/x-juxzerore-story)
[ "$default" = "org.example.juxzerore.desktop" ] || fail "with both editions, xdg-mime query default of the story type: $default"
otherStory=$(storyOf "$other" "$otherBuild")
opensStory "the $other command" "$other" "$otherApp" "$prefix/bin/juxzerore-$other" "$otherStory"
# A double-click starts the edition prefix/bin/juxzerore names (opensStory
# tells the edition by its box's title).
opensStory "xdg-open with the $other edition chosen" "$other" "$otherApp" xdg-open "$otherStory"
ln -sfn "juxzerore-$edition" "$prefix/bin/juxzerore"
opensStory "xdg-open with the $edition edition chosen" "$edition" "$app" xdg-open "$story"
ln -sfn "juxzerore-$other" "$prefix/bin/juxzerore"
passed "both editions in one prefix: the $other edition opened the story in its language, xdg-open started the edition chosen, lib/juxzerore-$edition unchanged"

# --- 6. The Debian packages --------------------------------------------------
# Both folders' packages are made at once (each mostly compresses its program).
(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 &
cpackPid=$!
pids+=("$cpackPid")
(cd "$otherBuild" && cpack -G DEB -B "$scratch/package-$other") >"$scratch/cpack-$other.log" 2>&1 ||
  { tail -n 40 "$scratch/cpack-$other.log"; fail "cpack -G DEB in $otherBuild"; }
wait "$cpackPid" || { tail -n 40 "$scratch/cpack.log"; fail "cpack -G DEB in $build"; }
deb="$scratch/package/juxzerore-${edition}_${version}_$(dpkg --print-architecture).deb"
otherDeb="$scratch/package-$other/juxzerore-${other}_${version}_$(dpkg --print-architecture).deb"
common="$scratch/package/juxzerore-common_${version}_all.deb"
[ "$(ls "$scratch/package"/*.deb | wc -l)" = 2 ] && [ -f "$deb" ] && [ -f "$common" ] ||
  fail "cpack did not make the edition's and the common package: $(ls "$scratch/package")"
[ -f "$otherDeb" ] && [ -f "$scratch/package-$other/$(basename "$common")" ] ||
  fail "cpack did not make the $other edition's package: $(ls "$scratch/package-$other")"
cmp -s "$common" "$scratch/package-$other/$(basename "$common")" ||
  fail "the two folders made two different $(basename "$common"): $(diff <(dpkg-deb --info "$common") \
       <(dpkg-deb --info "$scratch/package-$other/$(basename "$common")") | head -n 8)"
field() { dpkg-deb --field "$1" "$2"; }
checkPackageFields() {  # deb edition
  local d=$1 ed=$2
  [ "$(field "$d" Package)" = "juxzerore-$ed" ] || fail "the package's name: $(field "$d" Package)"
  local depends wanted p
  depends=$(field "$d" Depends)
  wanted=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6printsupport6 libqt6svg6
          fonts-dejavu-core fonts-dejavu-extra xdg-utils qt6-image-formats-plugins libheif1 libdeflate0 "${fontPackages[@]}")
  [ "$ed" = en ] || wanted+=(qt6-translations-l10n)
  for p in "${wanted[@]}"; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "juxzerore-$ed does not depend on $p: $depends"
  done
  local twice
  twice=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/[ (].*//' | sort | uniq -d)
  [ -z "$twice" ] || fail "juxzerore-$ed names in its Depends more than once: $twice"
  [[ ", $depends," == *", juxzerore-common (= $version),"* ]] ||
    fail "juxzerore-$ed does not depend on juxzerore-common (= $version): $depends"
  [[ "$(field "$d" Recommends)" == *pdf-viewer* ]] || fail "juxzerore-$ed does not recommend a PDF viewer"
  for p in Conflicts Breaks Provides Replaces; do
    [ -z "$(field "$d" "$p")" ] || fail "juxzerore-$ed has $p: $(field "$d" "$p")"
  done
  local info script
  info=$(dpkg-deb --info "$d")
  for script in postinst prerm postrm; do
    grep -Eq "^ +[0-9]+ bytes, +[0-9]+ lines +\* +$script " <<<"$info" || fail "no executable $script in juxzerore-$ed"
  done
}
checkPackageFields "$deb" "$edition"
checkPackageFields "$otherDeb" "$other"
[ "$(field "$common" Architecture)" = all ] || fail "juxzerore-common's architecture: $(field "$common" Architecture)"
contents() { dpkg-deb --contents "$1" | sed -En '/^[^d]/ s/^([^ ]+ +){5}//p' | sort; }
# The packages hold the prefix's files under /usr, each in one package only.
contents "$deb" >"$scratch/edition.list"
contents "$common" >"$scratch/common.list"
contents "$otherDeb" >"$scratch/other.list"
sort "$scratch/edition.list" "$scratch/common.list" | grep -v '^\./usr/share/lintian/overrides/' >"$scratch/package.list"
diff "$scratch/prefix.list" "$scratch/package.list" >"$scratch/contents.diff" ||
  { cat "$scratch/contents.diff"; fail "the packages' contents differ from the installed prefix's (< prefix, > packages)"; }
shared=$(sort "$scratch/edition.list" "$scratch/other.list" "$scratch/common.list" | sed 's/ -> .*//' | uniq -d)
[ -z "$shared" ] || fail "files in two packages: $shared"
# lintian: no error and no warning, but those named in lintianExceptions
# with their reason (none today). It reads the packages while the next step
# installs them.
lintianExceptions=()
lintianArgs=(--fail-on error,warning --tag-display-limit 0)
[ ${#lintianExceptions[@]} -eq 0 ] || lintianArgs+=(--suppress-tags "$(IFS=,; echo "${lintianExceptions[*]}")")
lintian "${lintianArgs[@]}" "$common" "$deb" "$otherDeb" >"$scratch/lintian.log" 2>&1 &
lintianPid=$!
pids+=("$lintianPid")
passed "the packages $(basename "$common"), $(basename "$deb") and $(basename "$otherDeb"): fields and contents"

# --- 7. The packages installed into a throw-away root ------------------------
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers" \
  "$root/var/lib/dpkg/alternatives" "$root/etc/alternatives"
: >"$root/var/lib/dpkg/status"
: >"$root/var/lib/dpkg/available"
# The scripts run outside the root (DPKG_ROOT names it); what the packages
# depend on is this computer's, not the root's.
inRoot() {
  local as=()
  [ "$(id -u)" -eq 0 ] || as=(unshare --map-root-user)
  "${as[@]}" dpkg --root="$root" --force-script-chrootless --force-depends --log=/dev/null "$@" \
    >>"$scratch/dpkg.log" 2>&1 || { tail -n 30 "$scratch/dpkg.log"; fail "dpkg --root $*"; }
}
inRoot -i "$common" "$deb" "$otherDeb"
listed=$(sed -n 's#^application/x-juxzerore-story=##p' "$root/usr/share/applications/mimeinfo.cache" 2>/dev/null)
[ "$listed" = "org.example.juxzerore.desktop;" ] || fail "the root's desktop database lists for the story type: $listed"
grep -Eqx 'automatic-check *= *off' "$root/etc/juxzerore/updates.conf" 2>/dev/null ||
  fail "the root's /etc/juxzerore/updates.conf does not keep the automatic update check off"
[ -f "$root/usr/share/mime/application/x-juxzerore-story.xml" ] || fail "the root's MIME database has no story type"
alternative() { readlink "$root/etc/alternatives/juxzerore"; }
[ "$(readlink "$root/usr/bin/juxzerore")" = /etc/alternatives/juxzerore ] && [ "$(alternative)" = /usr/bin/juxzerore-fr ] ||
  fail "the root's juxzerore is not the alternative juxzerore-fr: $(readlink "$root/usr/bin/juxzerore") -> $(alternative)"
[ "$(readlink "$root/etc/alternatives/juxzerore.1.gz")" = /usr/share/man/man1/juxzerore-fr.1.gz ] ||
  fail "the root's juxzerore manual page is not juxzerore-fr's"
export XDG_DATA_DIRS="$root/usr/share:$scratch/system"
# The folders writable, as root's are: the trace still goes to the user's.
JUX_WRITABLE=1 opensStory "the package juxzerore-$edition" "$edition" "$(appOf "$root/usr" "$edition")" \
  "$root/usr/bin/juxzerore-$edition" "$story"
JUX_WRITABLE=1 opensStory "the package juxzerore-$other" "$other" "$(appOf "$root/usr" "$other")" \
  "$root/usr/bin/juxzerore-$other" "$otherStory"
# A double-click on a story starts the alternative juxzerore (the shared
# entry's Exec names it, found on PATH; here the root's, resolved in the
# root): the French edition until the administrator sets the English one.
alternativesInRoot() {
  local as=()
  [ "$(id -u)" -eq 0 ] || as=(unshare --map-root-user)
  "${as[@]}" update-alternatives --root "$root" "$@" >>"$scratch/dpkg.log" 2>&1 ||
    { tail -n 10 "$scratch/dpkg.log"; fail "update-alternatives --root $*"; }
}
grep -qx 'Exec=juxzerore %F' "$root/usr/share/applications/org.example.juxzerore.desktop" ||
  fail "the root's shared entry's Exec: $(grep '^Exec=' "$root/usr/share/applications/org.example.juxzerore.desktop")"
mkdir -p "$scratch/rootbin"
storyOfEdition() { [ "$1" = "$edition" ] && echo "$story" || echo "$otherStory"; }
for chosen in fr en; do
  [ "$chosen" = fr ] || alternativesInRoot --set juxzerore /usr/bin/juxzerore-$chosen
  [ "$(alternative)" = "/usr/bin/juxzerore-$chosen" ] || fail "the root's juxzerore is $(alternative), not juxzerore-$chosen"
  ln -sfn "$root$(alternative)" "$scratch/rootbin/juxzerore"
  opensStory "xdg-open in the root with juxzerore-$chosen chosen" "$chosen" "$(appOf "$root/usr" "$chosen")" \
    env PATH="$scratch/rootbin:$PATH" xdg-open "$(storyOfEdition "$chosen")"
done
alternativesInRoot --auto juxzerore
# Removing the French edition leaves the English one whole, and the shared files.
fingerprint "$(appOf "$root/usr" en)" >"$scratch/en.before"
inRoot -r juxzerore-fr
fingerprint "$(appOf "$root/usr" en)" | diff "$scratch/en.before" - >/dev/null || fail "removing juxzerore-fr changed lib/juxzerore-en"
[ -d "$root/usr/lib/juxzerore-fr" ] && fail "removing juxzerore-fr left usr/lib/juxzerore-fr"
enList="$scratch/other.list" commonList="$scratch/common.list"
[ "$edition" = en ] && enList="$scratch/edition.list"
while IFS= read -r f; do
  f=${f%% -> *}
  [ -e "$root/$f" ] || [ -L "$root/$f" ] || fail "removing juxzerore-fr removed $f"
done < <(cat "$enList" "$commonList")
[ "$(alternative)" = /usr/bin/juxzerore-en ] || fail "after removing juxzerore-fr, juxzerore is $(alternative)"
listed=$(sed -n 's#^application/x-juxzerore-story=##p' "$root/usr/share/applications/mimeinfo.cache")
[ "$listed" = "org.example.juxzerore.desktop;" ] || fail "after removing juxzerore-fr the desktop database lists $listed"
inRoot -P juxzerore-fr
inRoot -P juxzerore-en juxzerore-common
[ -z "$(find "$root/usr" "$root/etc/alternatives" -mindepth 1 ! -type d 2>/dev/null | grep -v -e '/mimeinfo.cache$' -e '/share/mime/')" ] ||
  fail "purging the packages left $(find "$root/usr" "$root/etc/alternatives" -mindepth 1 ! -type d | head -n 5)"
[ ! -e "$root/etc/juxzerore" ] || fail "purging the packages left $(find "$root/etc/juxzerore" | head -n 5)"
passed "the three packages in one root: the one entry listed, each edition opened the story in its language and traced into the user's folder, xdg-open started the edition chosen, removing juxzerore-fr left juxzerore-en whole, purging left nothing"

wait "$lintianPid" || { grep -v '^running with root privileges' "$scratch/lintian.log"; fail "lintian"; }
grep -v '^running with root privileges' "$scratch/lintian.log" | sed 's/^/  lintian: /' || true
passed "lintian: no error and no warning${lintianExceptions[*]:+ but ${lintianExceptions[*]}}"

# --- 8. The hardening flags --------------------------------------------------
program="$app/juxzerore"
readelf -d "$program" | grep -Eq 'BIND_NOW|Flags:.* NOW( |$)' || fail "the program does not bind every symbol at start-up (-z now)"
readelf -lW "$program" | grep -q GNU_RELRO || fail "the program has no RELRO segment"
readelf -hW "$program" | grep -Eq 'Type: +DYN' || fail "the program is not position-independent"
# A release folder (configured only) compiles with Debian's flags.
cmake -S "$repo" -B "$scratch/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJUX_TESTS=OFF -DJUX_BENCH=OFF -DJUX_UNITY=OFF \
  >"$scratch/configure-release.log" 2>&1 || { tail -n 20 "$scratch/configure-release.log"; fail "configuring a release folder"; }
# The program's own compile (its main.cpp, alone or in its unity batch).
command=$(grep -m1 -e '"command":.*app/main\.cpp' -e '"command":.*/juxzerore\.dir/' "$scratch/release/compile_commands.json" || true)
[ -n "$command" ] || fail "a release folder's compile commands hold none of the program's own sources"
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security; do
  [[ " $command " == *" $flag "* ]] || fail "a release folder does not compile with $flag: $command"
done
grep -q -- '-Wl,-z,relro -Wl,-z,now' "$scratch/release/build.ninja" || fail "a release folder does not link with -z relro -z now"
cmake --build "$scratch/release" --target jux_platform_io -- -j 6 -l 14 >"$scratch/build-release.log" 2>&1 ||
  { tail -n 20 "$scratch/build-release.log"; fail "building the platform's file layer in a release folder"; }
! grep -q "warning:" "$scratch/build-release.log" ||
  fail "a release folder's build warns: $(grep -m3 "warning:" "$scratch/build-release.log")"
# The tools the README lists beside the program are the build folder's
# targets, and it says how to build them (run.sh builds the program alone).
grep -qF '`cmake --build build/release`' README.md || fail "the README does not say how to build the tools it lists"
for tool in $(sed -n '/^`run.sh` builds the program/,/^Build folders/p' README.md | grep '^- `' | sed 's/`: .*//' |
              grep -o '`[A-Za-z_]*' | tr -d '`'); do
  grep -q "^build bin/$tool:" "$build/build.ninja" || fail "the README lists the tool $tool, which $build does not build"
done
passed "the program binds at start-up under RELRO and is position-independent; a release folder compiles with Debian's hardening flags, its file layer without a warning; the README's tools are the build's"
