#!/usr/bin/env bash
# The program installed, from a build folder that is built (scripts/test.sh's
# stage "install and package"):
#  1. cmake --install into a temporary prefix: prefix/bin/juxzerore links to
#     the executable in prefix/lib/juxzerore/, which holds every file the
#     build puts beside the executable;
#  2. the file types and the desktop entry validate (xmllint against
#     shared-mime-info's own DTD, desktop-file-validate), the icons are PNG
#     pictures of their sizes;
#  3. the installed command, with the repository and the build folder hidden
#     and its own folder read-only, opens a story named on its command line
#     (a window titled with the story's name), quits on Ctrl+Q, and writes its
#     trace into the write folder;
#  4. under a private XDG_DATA_HOME, xdg-mime answers the story's type (by its
#     extension and by its content) and the program's entry as that type's
#     default, and xdg-open of a story starts the installed program with it;
#  5. cpack -G DEB: the package's fields (its edition's name, the run-time
#     dependencies, the scripts that update the MIME and desktop databases)
#     and its contents, which are the prefix's under /usr;
#  6. the other edition's package name, dependencies and desktop entry, as a
#     folder configured for it (and not built) sets them.
# Fails at the first check that does not hold, naming it. Exits 77 with a
# line "skipped: reason" when a tool or a mount namespace is missing.
#   bash scripts/checkInstall.sh [BUILD_FOLDER]     (default build/test)
# JUX_DISPLAY: the X display to start the virtual screen on (default: a free
# one, which Xvfb picks). JUX_INSTALL_SCREENSHOTS: a folder that gets a
# picture of the screen once each run shows the story.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build/test}" && pwd)"
cd "$repo"

skip() { echo "skipped: $1"; exit 77; }
fail() { echo "FAILED: $1"; exit 1; }
passed() { echo "install check passed: $1 ($SECONDS s)"; }

for tool in cmake cpack dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint update-mime-database \
            update-desktop-database xdg-mime xdg-open mimetype Xvfb openbox xdotool unshare od; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing (bash scripts/install-deps.sh --test)"
done
mimeDtdSource=/usr/share/mime/packages/freedesktop.org.xml
[ -r "$mimeDtdSource" ] || skip "shared-mime-info's $mimeDtdSource is missing"
[ -x "$build/bin/juxzerore" ] || fail "no program in $build/bin: build the folder first"
edition=$(sed -n 's/^JUX_EDITION:[A-Z]*=//p' "$build/CMakeCache.txt")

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
app="$prefix/lib/juxzerore"

# --- 1. The installed layout ------------------------------------------------
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install $build"; }
[ -L "$prefix/bin/juxzerore" ] || fail "prefix/bin/juxzerore is not a link"
[ "$(readlink "$prefix/bin/juxzerore")" = "../lib/juxzerore/juxzerore" ] ||
  fail "prefix/bin/juxzerore links to $(readlink "$prefix/bin/juxzerore"), not ../lib/juxzerore/juxzerore"
[ -x "$app/juxzerore" ] || fail "no executable prefix/lib/juxzerore/juxzerore"
isProgram() {  # an ELF file (read without a process of its own: bin/ holds hundreds of files)
  local magic=""
  [ -f "$1" ] && IFS= read -r -n 4 magic <"$1" 2>/dev/null
  [ "$magic" = $'\x7fELF' ]
}
# Everything beside the built executable that is not a program (the build's
# tools, tests and demos) nor a developer's marker or its output, is installed.
missing=()
while IFS= read -r -d '' f; do
  rel=${f#"$build/bin/"}
  case "$rel" in trace.on|trace.out|dw.ok|appLib2.vPref) continue ;; esac
  isProgram "$f" && continue
  [ -e "$app/$rel" ] || missing+=("$rel")
done < <(find "$build/bin" -mindepth 1 \( -type f -o -type l \) -print0)
[ ${#missing[@]} -eq 0 ] || fail "not installed beside the program: ${missing[*]}"
others=()
while IFS= read -r -d '' f; do
  [ "$f" = "$app/juxzerore" ] || ! isProgram "$f" || others+=("${f#"$app/"}")
done < <(find "$app" -type f -print0)
[ ${#others[@]} -eq 0 ] || fail "programs other than juxzerore installed: ${others[*]}"
# What the prefix holds, as the package must hold it under /usr.
(cd "$prefix" && find . -mindepth 1 \( -type l -printf '%p -> %l\n' \) -o \( ! -type d -printf '%p\n' \) |
  sed 's#^\./#./usr/#' | sort) >"$scratch/prefix.list"
passed "the command and the files beside the program ($(find "$app" -type f | wc -l) files in lib/juxzerore)"

# --- 2. The file types, the desktop entry and the icons ----------------------
mimeFile="$prefix/share/mime/packages/org.example.juxzerore.xml"
entry="$prefix/share/applications/org.example.juxzerore.desktop"
[ -f "$mimeFile" ] || fail "no MIME package file share/mime/packages/org.example.juxzerore.xml"
[ -f "$entry" ] || fail "no desktop entry share/applications/org.example.juxzerore.desktop"
# shared-mime-info's DTD, as its own package file carries it.
awk '/^<!DOCTYPE mime-info \[/ { inside = 1; next } inside && /^\]>/ { exit } inside' "$mimeDtdSource" \
  >"$scratch/mime-info.dtd"
[ -s "$scratch/mime-info.dtd" ] || fail "no DTD in $mimeDtdSource"
xmllint --noout --dtdvalid "$scratch/mime-info.dtd" "$mimeFile" || fail "the MIME package file is not valid"
out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx "Exec=$prefix/bin/juxzerore %F" "$entry" || fail "the entry's Exec: $(grep '^Exec=' "$entry")"
for key in Name Comment; do
  grep -q "^$key=." "$entry" && grep -q "^$key\[fr\]=." "$entry" || fail "the entry's $key in English and French"
done
grep -qx 'MimeType=application/x-juxzerore-story;' "$entry" || fail "the entry's MimeType"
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
passed "the MIME package file, the desktop entry and the icons"

# --- 3. The installed program on an X server of its own ----------------------
# The program and what it starts run with the repository and the build folder
# hidden under empty folders and the installed folder read-only, as a package
# installed for every user of the computer is for each of them.
unshareCmd=(unshare --mount --propagation private)
[ "$(id -u)" -eq 0 ] || unshareCmd=(unshare --map-root-user --mount --propagation private)
# The process becomes the program it starts (the caller runs it in a subshell).
hidden() {
  exec "${unshareCmd[@]}" -- bash -c '
    app=$1 repo=$2 build=$3
    shift 3
    mount -t tmpfs -o size=1m jux-hidden "$repo" || exit 90
    case "$build/" in "$repo"/*) ;; *) mount -t tmpfs -o size=1m jux-hidden "$build" || exit 90 ;; esac
    mount --bind "$app" "$app" && mount -o remount,bind,ro "$app" || exit 90
    cd /
    exec "$@"' _ "$app" "$repo" "$build" "$@"
}
(hidden true) 2>/dev/null || skip "no mount namespace here (unshare --mount needs root or user namespaces)"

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
# so that xdg-open and xdg-mime take the desktop-independent way.
home="$scratch/home"
mkdir -p "$home" "$scratch/data" "$scratch/config" "$scratch/runtime"
chmod 700 "$scratch/runtime"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION XDG_SESSION_DESKTOP
export HOME="$home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime" XDG_DATA_DIRS="$prefix/share:/usr/share"
export QT_QPA_PLATFORM=xcb
# The leak check belongs to the tests; a sanitizer build here still stops on
# any other fault but one: the strndup check, which once stopped the program
# at start-up in a system library reading an X reply made by Qt's event-queue
# thread (nothing of ours calls strndup), and is not what this check is for.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0:intercept_strndup=0"

# A story the program wrote, named as a child names one.
story="$scratch/stories/Mon conte.jux"
mkdir -p "$scratch/stories"
QT_QPA_PLATFORM=offscreen "$build/bin/bookStory" "$story" 1 >"$scratch/bookStory.log" 2>&1 ||
  { cat "$scratch/bookStory.log"; fail "bookStory did not write the story"; }

# Starts "$@" hidden, waits for the window titled with the story's name,
# quits with Ctrl+Q and checks that the program ended well.
opensStory() {
  local what=$1
  shift
  hidden "$@" >"$scratch/run.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  # Asked again until it shows: a search fails when a window it looks at
  # closes meanwhile (the splash and progress windows come and go).
  local wid="" _
  for _ in $(seq 240); do
    wid=$(xdotool search --onlyvisible --name '^Mon conte' 2>/dev/null | head -n1) || true
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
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
  xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers ctrl+q
  local rc=0
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    fail "$what: the program did not quit on Ctrl+Q"
  fi
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || { tail -n 40 "$scratch/run.log"; fail "$what: the program ended with status $rc"; }
}

# The trace is asked for beside the program, whose folder is read-only: its
# lines go to the write folder.
touch "$app/trace.on"
opensStory "the installed command" env PATH="$prefix/bin:$PATH" juxzerore "$story"
[ ! -e "$app/trace.out" ] || fail "the trace was written into the installed folder"
grep -q "initApplication DONE!" "$scratch/data/juxzerore/trace.out" 2>/dev/null ||
  fail "no trace in the write folder XDG_DATA_HOME/juxzerore/trace.out"
passed "the installed command opened the story, quit, and traced into the write folder"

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
opensStory "xdg-open of a story" xdg-open "$story"
passed "xdg-mime knows the story type and its program, xdg-open opened the story in it"

# --- 5. The Debian package ---------------------------------------------------
(cd "$build" && cpack -G DEB -B "$scratch/package") >"$scratch/cpack.log" 2>&1 ||
  { tail -n 40 "$scratch/cpack.log"; fail "cpack -G DEB"; }
debs=("$scratch/package"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "juxzerore-$edition" ] || fail "the package's name: $(field Package)"
depends=$(field Depends)
wanted=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6printsupport6 libqt6svg6
        fonts-dejavu-core xdg-utils qt6-image-formats-plugins libheif1)
[ "$edition" = en ] || wanted+=(qt6-translations-l10n)
for p in "${wanted[@]}"; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "the package does not depend on $p: $depends"
done
for f in Provides Conflicts Replaces; do
  [ "$(field "$f")" = juxzerore ] || fail "the package's $f: $(field "$f")"
done
info=$(dpkg-deb --info "$deb")
for script in postinst postrm; do
  grep -Eq "^ +[0-9]+ bytes, +[0-9]+ lines +\* +$script " <<<"$info" || fail "no executable $script in the package"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xOf - ./postinst >"$scratch/postinst"
grep -q 'update-mime-database "/usr/share/mime"' "$scratch/postinst" &&
  grep -q 'update-desktop-database -q "/usr/share/applications"' "$scratch/postinst" ||
  fail "the post-install script does not update the MIME and desktop databases"
# Its contents are those of the prefix as installed, under /usr.
dpkg-deb --contents "$deb" | sed -En '/^[^d]/ s/^([^ ]+ +){5}//p' | sort >"$scratch/package.list"
diff "$scratch/prefix.list" "$scratch/package.list" >"$scratch/contents.diff" ||
  { cat "$scratch/contents.diff"; fail "the package's contents differ from the installed prefix's (< prefix, > package)"; }
mkdir "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
grep -qx 'Exec=/usr/bin/juxzerore %F' "$scratch/root/usr/share/applications/org.example.juxzerore.desktop" ||
  fail "the package's desktop entry does not start /usr/bin/juxzerore"
passed "the package $(basename "$deb") ($(wc -l <"$scratch/package.list") files; depends on $depends)"

# --- 6. The other edition, as configured ------------------------------------
# A build folder holds one edition; the other one's package and desktop entry
# are checked as a folder configured for it sets them (nothing built).
other=en otherName="Jux! Writing"
[ "$edition" = en ] && other=fr otherName="Jux! Durizi"
cmake -S "$repo" -B "$scratch/$other" -G Ninja -DJUX_EDITION="$other" -DJUX_TESTS=OFF -DJUX_BENCH=OFF \
  >"$scratch/configure.log" 2>&1 || { tail -n 20 "$scratch/configure.log"; fail "configuring the $other edition"; }
config="$scratch/$other/CPackConfig.cmake"
grep -qx "set(CPACK_PACKAGE_NAME \"juxzerore-$other\")" "$config" || fail "the $other edition's package name"
otherDepends=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$config")
translations=no
[[ "$otherDepends" == *qt6-translations-l10n* ]] && translations=yes
[ "$translations" = "$([ "$other" = fr ] && echo yes || echo no)" ] ||
  fail "the $other edition's dependencies: $otherDepends"
grep -qx "Name=$otherName" "$scratch/$other/desktop/org.example.juxzerore.desktop.in" ||
  fail "the $other edition's desktop entry is not named $otherName"
passed "the $other edition's package juxzerore-$other (depends also on $otherDepends) and entry ($otherName)"
