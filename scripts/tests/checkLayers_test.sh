#!/usr/bin/env bash
# The layering check over a small tree whose map has sub-folder rows
# (platform/core/ and platform/gui/, text/model/ below store/ and text/ above
# it) and the tests' harness (testkit/): the tree as it stands passes, and
# each wrong include, Qt header, upward link or file without a row planted in
# it fails, named with its file and line; the repository's own tree passes,
# and its own map keeps the store below the canvas and the text's layout.
set -u
here="$(cd "$(dirname "$0")/.." && pwd)"
script="$here/checkLayers.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"
# The fixture's Qt includes are spelt through this, so that a search of the
# repository for Qt includes outside platform/ finds none in this test.
qtInclude='#include <''Q'

tree="$scratch/tree"
mkdir -p "$tree"
cat >"$tree/map.md" <<'MAP'
# The map

## Map for a newcomer

| Folder | What it holds |
|---|---|
| `platform/core/` | no Qt |
| `platform/gui/` | windows |
| `platform/print/` | printing |
| `testkit/` | the tests' harness |
| `foundation/` | points |
| `text/model/` | the styled text |
| `store/` | the object store |
| `text/` | the layout (`text/layout/`) |
| `docframe/` | documents |
| `app/` | the program |
| `tools/` | programs the build runs |
| `bench/`, `fuzz/`, `cmake/` | benchmarks, fuzz targets, build helpers |

| Folder | Start with |
|---|---|
| `app/` | `app/main.cpp` |

## Conventions

| `store/` | not a row |
MAP
file() {  # path, lines...
  mkdir -p "$tree/$(dirname "$1")"
  local path="$1"
  shift
  printf '%s\n' "$@" >"$tree/$path"
}
file CMakeLists.txt 'add_subdirectory(platform)'
file platform/CMakeLists.txt 'add_subdirectory(core)' 'add_subdirectory(gui)' \
  'add_library(jux_plat_print STATIC print/Printer.cpp)' 'target_link_libraries(jux_plat_print PUBLIC jux_platform_gui)'
file platform/print/Printer.cpp '#include "platform/gui/Window.h"'
file platform/core/CMakeLists.txt 'jux_library(platform_core)'
file platform/core/Strings.h '#include <string>'
file platform/gui/CMakeLists.txt 'jux_library(platform_gui DEPS platform_core)' \
  'target_link_libraries(jux_platform_gui PRIVATE Qt6::Widgets)'
file platform/gui/Window.h '#include "platform/core/Strings.h"'
file platform/gui/Window.cpp "${qtInclude}Widget>"
file testkit/CMakeLists.txt 'add_library(jux_testmain STATIC TestMain.cpp)' \
  'target_link_libraries(jux_testmain PUBLIC jux_platform_gui # the windows' '  GTest::gtest)'
file testkit/OwnDisplay.h '#include "platform/gui/Window.h"'
file foundation/CMakeLists.txt 'jux_library(foundation DEPS platform_core)'
file foundation/bRect.h '#include "platform/core/Strings.h"'
file foundation/tests/trace_capture.h '#include "foundation/bRect.h"'
file text/CMakeLists.txt 'add_subdirectory(model)' 'jux_library(text DEPS text_model store)'
file text/model/CMakeLists.txt 'jux_library(text_model DEPS foundation)'
file text/model/textObj.h '#include "foundation/bRect.h"'
file text/layout/textPresenter.h '#include "text/model/textObj.h"' '#include "store/ddDepot.h"'
file store/CMakeLists.txt 'jux_library(store DEPS' '  text_model foundation)'
file store/ddDepot.h '#include "text/model/textObj.h"'
file store/ddDepot.cpp '#include "ddDepot.h"'
file store/tests/StoreTestSupport.h '#include "platform/testing/OwnDisplay.h"'
file store/tests/ddDepot_test.cpp '#include "StoreTestSupport.h"' '#include "../../foundation/tests/trace_capture.h"'
file docframe/CMakeLists.txt 'jux_library(docframe DEPS text store)'
file docframe/kivView.h '#include "text/layout/textPresenter.h"'
file app/CMakeLists.txt 'jux_library(app DEPS docframe)' 'add_executable(juxzerore main.cpp)' \
  'target_link_libraries(juxzerore PRIVATE jux_app jux_testmain)'
file app/main.cpp '#include "docframe/kivView.h"'
file tools/makeAppLib.cpp "${qtInclude}Image>" '#include "store/ddDepot.h"'
file bench/CMakeLists.txt 'jux_benchmark(bench_photos' '  LIBS jux_store Qt6::Gui)' 'jux_benchmark(bench_store LIBS jux_store)'
file bench/bench_photos.cpp "${qtInclude}Image>" '#include "platform/testing/OwnDisplay.h"' '#include "docframe/kivView.h"'
file bench/bench_store.cpp '#include "store/tests/StoreTestSupport.h"'
file fuzz/fuzz_store.cpp '#include "store/ddDepot.h"'
file cmake/pch/std.h '#include <vector>'
mkdir -p "$tree/build/test/store" "$tree/.git"
echo '#include "app/main.cpp"' >"$tree/build/test/store/made.cpp"
echo "${qtInclude}String>" >"$tree/.git/hooked.h"

out=$(bash "$script" "$tree/map.md" "$tree" 2>&1)
check "the tree as it stands" "$?" "0"
check "the tree as it stands names nothing" "$out" ""

# Each case, three items: what it plants, the command that plants it in a copy
# of the tree, and what the check says.
cases=(
  'store includes docframe'
  'echo "#include \"docframe/kivView.h\"" >>store/ddDepot.cpp'
  'store/ddDepot.cpp:2: includes docframe/kivView.h of a higher floor, `docframe/` (row 9), than its own, `store/` (row 7)'
  'foundation includes a Qt header'
  'echo "${qtInclude}String>" >>foundation/bRect.h'
  'foundation/bRect.h:2: includes the Qt header <QString> outside platform/'
  'the tests'"'"' harness includes a Qt header'
  'echo "${qtInclude}Process>" >>testkit/OwnDisplay.h'
  'testkit/OwnDisplay.h:2: includes the Qt header <QProcess> outside platform/'
  'a benchmark without Qt includes Qt'
  'echo "${qtInclude}Image>" >>bench/bench_store.cpp'
  'bench/bench_store.cpp:2: includes the Qt header <QImage> outside platform/'
  'a sub-folder includes a later one'
  'echo "#include \"platform/gui/Window.h\"" >>platform/core/Strings.h'
  'platform/core/Strings.h:2: includes platform/gui/Window.h of a higher floor, `platform/gui/` (row 2), than its own, `platform/core/` (row 1)'
  'a sub-folder row below its folder includes it'
  'echo "#include \"text/layout/textPresenter.h\"" >>text/model/textObj.h'
  'text/model/textObj.h:2: includes text/layout/textPresenter.h of a higher floor, `text/` (row 8), than its own, `text/model/` (row 6)'
  'the program includes the harness'
  'echo "#include \"testkit/OwnDisplay.h\"" >>docframe/kivView.h'
  'docframe/kivView.h:2: includes the test code testkit/OwnDisplay.h outside the tests'
  'the program includes a test helper'
  'echo "#include \"foundation/tests/trace_capture.h\"" >>store/ddDepot.h'
  'store/ddDepot.h:2: includes the test code foundation/tests/trace_capture.h outside the tests'
  'a test helper includes a higher folder'"'"'s'
  'echo "#include \"../../store/tests/StoreTestSupport.h\"" >>foundation/tests/trace_capture.h'
  'foundation/tests/trace_capture.h:2: includes store/tests/StoreTestSupport.h of a higher floor, `store/` (row 7), than its own, `foundation/` (row 5)'
  'a library depends on a higher one'
  'sed -i "s/DEPS platform_core/DEPS store platform_core/" foundation/CMakeLists.txt'
  'foundation/CMakeLists.txt:1: jux_foundation (`foundation/` (row 5)) links jux_store of a higher floor, `store/` (row 7)'
  'a library links a higher one'
  'echo "target_link_libraries(jux_store PRIVATE jux_docframe)" >>store/CMakeLists.txt'
  'store/CMakeLists.txt:3: jux_store (`store/` (row 7)) links jux_docframe of a higher floor, `docframe/` (row 9)'
  'a library declared above its sub-folder links a higher one'
  'echo "target_link_libraries(jux_plat_print PRIVATE jux_foundation)" >>platform/CMakeLists.txt'
  'platform/CMakeLists.txt:5: jux_plat_print (`platform/print/` (row 3)) links jux_foundation of a higher floor, `foundation/` (row 5)'
  'the harness links a higher library'
  'sed -i "s/PUBLIC jux_platform_gui/PUBLIC jux_platform_gui jux_app/" testkit/CMakeLists.txt'
  'testkit/CMakeLists.txt:2: jux_testmain (`testkit/` (row 4)) links jux_app of a higher floor, `app/` (row 10)'
  'a source in no row'
  'mkdir stray && echo "int x;" >stray/x.cpp'
  'stray/x.cpp: is in no row of the map'"'"'s folder table'
  'a source beside the sub-folder rows'
  'echo "int x;" >platform/Loose.cpp'
  'platform/Loose.cpp: is in no row of the map'"'"'s folder table'
  'a folder in two rows'
  'sed -i "s/^| \`tools\/\` |/| \`tools\/\`, \`store\/\` |/" map.md'
  'map.md:17: `store/` is in two rows of the folder table'
  'a row without a folder'
  'sed -i "s/^| \`tools\/\` |/| tools |/" map.md'
  'map.md:17: a row of the folder table names no folder
tools/makeAppLib.cpp: is in no row of the map'"'"'s folder table'
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
  what="${cases[$i]}"
  copy="$scratch/case"
  rm -rf "$copy"
  cp -r "$tree" "$copy"
  (cd "$copy" && eval "${cases[$((i + 1))]}")
  out=$(cd "$copy" && bash "$script" map.md . 2>&1)
  check "$what fails" "$?" "1"
  check "$what is named" "$out" "${cases[$((i + 2))]}"
done

out=$(bash "$script" "$scratch/none.md" "$tree" 2>&1)
check "no map" "$?" "2"

out=$(bash "$script" 2>&1)
check "the repository's tree" "$?" "0"
check "the repository's tree names nothing" "$out" ""

# The repository's own map keeps the store below the canvas and the layout,
# and the styled text below the store, and the store and the foundation
# include nothing of platform/gui/: in a copy of the repository's sources
# (what the check reads), each include or link across planted fails, named
# (the rows' numbers left out: they move as the map gains rows).
copy="$scratch/repository"
mkdir -p "$copy/docs"
cp "$here/../docs/ARCHITECTURE.md" "$copy/docs/"
(cd "$here/.." && find . \( -path './build*' -o -path './.*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name 'CMakeLists.txt' \) -print |
  tar -cf - -T -) | (cd "$copy" && tar -xf -)
withoutRows() { sed -E 's/ \(row [0-9]+\)//g'; }
out=$(cd "$copy" && bash "$script" docs/ARCHITECTURE.md . 2>&1)
check "the repository's copy" "$?" "0"
check "the repository's copy names nothing" "$out" ""
# Each case: what it plants, the file planted, the text appended to it (a
# line) or the sed command run on it, and what the check says of it.
plants=(
  'the store includes the canvas' store/ddDepot.cpp '#include "canvas/uiCanvas.h"'
  'includes canvas/uiCanvas.h of a higher floor, `canvas/`, than its own, `store/`'
  'the store includes the layout' store/ddDepot.cpp '#include "text/layout/textPresenter.h"'
  'includes text/layout/textPresenter.h of a higher floor, `text/`, than its own, `store/`'
  'the styled text includes the canvas' text/model/textObj.cpp '#include "canvas/uiCanvas.h"'
  'includes canvas/uiCanvas.h of a higher floor, `canvas/`, than its own, `text/model/`'
  'the styled text includes the layout' text/model/textObj.cpp '#include "text/layout/textPresenter.h"'
  'includes text/layout/textPresenter.h of a higher floor, `text/`, than its own, `text/model/`'
  'the styled text includes the store' text/model/textObj.cpp '#include "store/ddDepot.h"'
  'includes store/ddDepot.h of a higher floor, `store/`, than its own, `text/model/`'
  'the store links the canvas' store/CMakeLists.txt 's/^jux_library(store DEPS /jux_library(store DEPS canvas /'
  'jux_store (`store/`) links jux_canvas of a higher floor, `canvas/`'
  'the styled text links the canvas' text/model/CMakeLists.txt 's/^jux_library(text_model DEPS /jux_library(text_model DEPS canvas /'
  'jux_text_model (`text/model/`) links jux_canvas of a higher floor, `canvas/`'
  'the store shows a box' store/ddFile.cpp '#include "platform/gui/MessageBox.h"'
  'includes platform/gui/MessageBox.h: store/ and foundation/ show no box (platform/gui/)'
  'the store opens a dialog' store/tests/ddFile_test.cpp '#include "platform/gui/FileDialogs.h"'
  'includes platform/gui/FileDialogs.h: store/ and foundation/ show no box (platform/gui/)'
  'the trace shows a box' foundation/trace.cpp '#include "platform/gui/MessageBox.h"'
  'includes platform/gui/MessageBox.h: store/ and foundation/ show no box (platform/gui/)'
)
for ((i = 0; i < ${#plants[@]}; i += 4)); do
  what="${plants[$i]}" file="${plants[$((i + 1))]}" plant="${plants[$((i + 2))]}"
  planted="$scratch/planted"
  rm -rf "$planted"
  cp -r "$copy" "$planted"
  if [[ "$plant" == s/* ]]; then
    sed -i "$plant" "$planted/$file"
    line=$(grep -n 'DEPS canvas ' "$planted/$file" | head -1 | cut -d: -f1)
  else
    printf '%s\n' "$plant" >>"$planted/$file"
    line=$(wc -l <"$planted/$file")
  fi
  out=$(cd "$planted" && bash "$script" docs/ARCHITECTURE.md . 2>&1)
  check "$what fails" "$?" "1"
  check "$what is named" "$(withoutRows <<<"$out")" "$file:$line: ${plants[$((i + 3))]}"
done

finish checkLayers
