#!/usr/bin/env bash
# The test command's count of the tests that did not run: each test skipped
# or disabled, in ctest's JUnit file or in GoogleTest's XML, is named with
# its reason and fails the check (one that needs root named apart); a child
# half (Suite.Child...) skipped outside its parent is not counted, nor is a
# test that ran.
set -u
script="$(cd "$(dirname "$0")/.." && pwd)/skippedTests.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/checks.sh"

# As ctest writes it (--output-junit), the output of each test kept.
cat >"$scratch/ctest.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="juxzerore" tests="6" failures="0" disabled="1" skipped="3">
	<testcase name="Store.Reads" classname="Store.Reads" time="0.1" status="run">
		<system-out>[  PASSED  ] 1 test.</system-out>
	</testcase>
	<testcase name="Html.IsWellFormed" classname="Html.IsWellFormed" time="0.1" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/text/tests/html_test.cpp:138: Skipped
xmllint is not installed

[  SKIPPED ] Html.IsWellFormed (0 ms)
</system-out>
	</testcase>
	<testcase name="RealDisplay.ChildReadsTheSetup" classname="RealDisplay.ChildReadsTheSetup" time="0.1" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/platform/tests/real_display_test.cpp:131: Skipped
only in the child of ReadsTheSetup
</system-out>
	</testcase>
	<testcase name="canvas_demo_screenshot" classname="canvas_demo_screenshot" time="0" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>skipped: Xvfb is not installed
</system-out>
	</testcase>
	<testcase name="Editions/Keys.Children/French" classname="Editions/Keys.Children/French" time="0" status="disabled">
		<system-out>Disabled</system-out>
	</testcase>
	<testcase name="Menus.ChildrenOrder" classname="Menus.ChildrenOrder" time="0.1" status="run">
		<system-out>[  PASSED  ] 1 test.</system-out>
	</testcase>
</testsuite>
EOF
out=$(bash "$script" "$scratch/ctest.xml" 2>&1)
check "ctest's skips fail the check" "$?" "1"
check "ctest's skips named with their reasons" "$out" "not run: Html.IsWellFormed: xmllint is not installed
not run: canvas_demo_screenshot: Xvfb is not installed
not run: Editions/Keys.Children/French: disabled"

# As a test executable writes it (--gtest_output=xml:FILE).
cat >"$scratch/gtest.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="4" failures="0" disabled="0" errors="0" name="AllTests">
  <testsuite name="RealDisplay" tests="3" failures="0" disabled="0" skipped="2" errors="0">
    <testcase name="ChildGivesTheKeyboardBack" status="run" result="skipped" time="0" classname="RealDisplay">
      <skipped message="/src/platform/tests/real_display_test.cpp:72&#x0A;only in the child of GivesTheKeyboardBack"><![CDATA[/src/platform/tests/real_display_test.cpp:72
only in the child of GivesTheKeyboardBack]]></skipped>
    </testcase>
    <testcase name="GivesTheKeyboardBack" status="run" result="skipped" time="0" classname="RealDisplay">
      <skipped message="/src/platform/tests/real_display_test.cpp:160&#x0A;not run without a window manager: Xvfb is not installed"><![CDATA[...]]></skipped>
    </testcase>
    <testcase name="Opens" status="run" result="completed" time="0" classname="RealDisplay" />
    <testcase name="DISABLED_Waits" status="notrun" result="suppressed" time="0" classname="RealDisplay" />
  </testsuite>
  <testsuite name="Editions/Keys" tests="1" failures="0" disabled="0" skipped="0" errors="0">
    <testcase name="Home/English" value_param="0" status="run" result="completed" time="0" classname="Editions/Keys" />
  </testsuite>
</testsuites>
EOF
out=$(bash "$script" "$scratch/gtest.xml" 2>&1)
check "a whole run's skip fails the check" "$?" "1"
check "a whole run's skip named with its reason" "$out" \
  "not run: RealDisplay.GivesTheKeyboardBack: not run without a window manager: Xvfb is not installed
not run: RealDisplay.DISABLED_Waits: disabled"

# A test that needs root, skipped by an ordinary user: named apart, and
# failing the check all the same (CI runs as root).
cat >"$scratch/root.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="juxzerore" tests="3" failures="0" disabled="0" skipped="2">
	<testcase name="TempFilesTest.AReadOnlyDiskRefusesTheSave" classname="TempFilesTest.AReadOnlyDiskRefusesTheSave" time="0.1" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/platform/tests/temp_files_test.cpp:249: Skipped
needs root: the test mounts a read-only disk
</system-out>
	</testcase>
	<testcase name="Html.IsWellFormed" classname="Html.IsWellFormed" time="0.1" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/text/tests/html_test.cpp:138: Skipped
xmllint is not installed
</system-out>
	</testcase>
	<testcase name="Store.Reads" classname="Store.Reads" time="0.1" status="run"/>
</testsuite>
EOF
cat >"$scratch/rootWhole.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="1" failures="0" disabled="0" errors="0" name="AllTests">
  <testsuite name="StoreFileBinding" tests="1" failures="0" disabled="0" skipped="1" errors="0">
    <testcase name="AnOrdinaryUserSaves" status="run" result="skipped" time="0" classname="StoreFileBinding">
      <skipped message="/src/store/tests/ddFile_test.cpp:303&#x0A;needs root: the test becomes an ordinary user in a child"><![CDATA[...]]></skipped>
    </testcase>
  </testsuite>
</testsuites>
EOF
out=$(bash "$script" "$scratch/root.xml" "$scratch/rootWhole.xml" 2>&1)
check "a test that needs root fails the check" "$?" "1"
check "a test that needs root named apart" "$out" \
  "needs root: TempFilesTest.AReadOnlyDiskRefusesTheSave: the test mounts a read-only disk
not run: Html.IsWellFormed: xmllint is not installed
needs root: StoreFileBinding.AnOrdinaryUserSaves: the test becomes an ordinary user in a child"

# Nothing skipped but child halves: the check passes and says nothing.
cat >"$scratch/clean.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="juxzerore" tests="2" failures="0" disabled="0" skipped="1">
	<testcase name="Store.Reads" classname="Store.Reads" time="0.1" status="run"/>
	<testcase name="SpriteLeaks.ChildLeaksASprite" classname="SpriteLeaks.ChildLeaksASprite" time="0" status="notrun">
		<skipped message="SKIP_REGULAR_EXPRESSION_MATCHED"/>
		<system-out>/src/canvas/tests/lifetime_test.cpp:179: Skipped
only in the child of LeakCheckerSeesALeakedSprite
</system-out>
	</testcase>
</testsuite>
EOF
out=$(bash "$script" "$scratch/clean.xml" 2>&1)
check "only child halves skipped" "$?" "0"
check "nothing named" "$out" ""

out=$(bash "$script" "$scratch/missing.xml" 2>&1)
check "a missing result file" "$?" "2"

finish skippedTests
