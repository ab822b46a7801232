#!/usr/bin/env bash
# How scripts/test counts CTest's output (ctest_log_counts) and GoogleTest's XML reports
# (gtest_report_counts): a skipped or disabled test or case is counted as skipped, never as
# passed or not at all; a run that printed no summary is a failure.
# Usage: ctest_count_test.sh <source-dir>
set -uo pipefail
. "$1/scripts/lib/gtest-report.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # <name> <expected "passed failed skipped"> < ctest output
  cat >"$work/log"
  local got
  got=$(ctest_log_counts "$work/log")
  if [ "$got" != "$2" ]; then echo "FAIL: $1: counted '$got', expected '$2'"; failures=$((failures + 1)); fi
}

check "all passed" "3 0 0" <<'LOG'
3/3 Test #3: Roster.Empty .....................   Passed    0.01 sec

100% tests passed, 0 tests failed out of 3

Total Test time (real) =   0.07 sec
LOG

check "skipped among the passed" "3 0 2" <<'LOG'
100% tests passed, 0 tests failed out of 5

Total Test time (real) =   0.07 sec

The following tests did not run:
	  3 - Picture.NeedsFont (Skipped)
	  4 - Picture.NeedsDisplay (Skipped)
LOG

check "failed, skipped, disabled and not run" "1 2 2" <<'LOG'
40% tests passed, 2 tests failed out of 4

Total Test time (real) =   0.07 sec

The following tests did not run:
	  3 - Codec.Skip (Skipped)
	  5 - Codec.Off (Disabled)

The following tests FAILED:
	  2 - Codec.Bad (Failed)
	  6 - Codec.Missing (Not Run)
Errors while running CTest
LOG

check "one test of one" "0 1 0" <<'LOG'
0% tests passed, 1 test failed out of 1

The following tests FAILED:
	  1 - ScriptDecisions (Failed)
LOG

check "no summary: the run broke off" "0 1 0" <<'LOG'
1/3 Test #1: Roster.Empty .....................   Passed    0.01 sec
LOG

check "no tests" "0 0 0" <<'LOG'
No tests were found!!!
LOG

check_report() {  # <name> <expected "passed failed skipped"> < GoogleTest XML report
  cat >"$work/report.xml"
  local got
  got=$(gtest_report_counts "$work/report.xml")
  if [ "$got" != "$2" ]; then echo "FAIL: $1: counted '$got', expected '$2'"; failures=$((failures + 1)); fi
}

# The cases' lines as GoogleTest writes them: a passed case closes its own tag.
check_report "passed, failed, skipped and disabled cases" "2 1 3" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="6" failures="1" disabled="1" errors="0" time="0.5" timestamp="2026-01-01T00:00:00.000" name="AllTests">
  <testsuite name="Memory" tests="6" failures="1" disabled="1" skipped="2" errors="0" time="0.5" timestamp="2026-01-01T00:00:00.000">
    <testcase name="Reads" file="m.cpp" line="1" status="run" result="completed" time="0.1" timestamp="2026-01-01T00:00:00.000" classname="Memory" />
    <testcase name="Writes" file="m.cpp" line="2" status="run" result="completed" time="0.1" timestamp="2026-01-01T00:00:00.000" classname="Memory" />
    <testcase name="Fails" file="m.cpp" line="3" status="run" result="completed" time="0.1" timestamp="2026-01-01T00:00:00.000" classname="Memory">
      <failure message="m.cpp:3&#x0A;Expected equality" type=""><![CDATA[m.cpp:3
Expected equality]]></failure>
    </testcase>
    <testcase name="Unmapped" file="m.cpp" line="4" status="run" result="skipped" time="0" timestamp="2026-01-01T00:00:00.000" classname="Memory">
      <skipped message="m.cpp:4&#x0A;reads as zeros here"><![CDATA[m.cpp:4
reads as zeros here]]></skipped>
    </testcase>
    <testcase name="NoGuiCounts" file="m.cpp" line="5" status="run" result="skipped" time="0" timestamp="2026-01-01T00:00:00.000" classname="Memory">
      <skipped message="m.cpp:5&#x0A;"><![CDATA[m.cpp:5
]]></skipped>
    </testcase>
    <testcase name="DISABLED_Later" file="m.cpp" line="6" status="notrun" result="suppressed" time="0" timestamp="2026-01-01T00:00:00.000" classname="Memory" />
  </testsuite>
</testsuites>
XML

check_report "only a disabled case" "0 0 1" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="1" failures="0" disabled="1" errors="0" time="0" timestamp="2026-01-01T00:00:00.000" name="AllTests">
  <testsuite name="Memory" tests="1" failures="0" disabled="1" skipped="0" errors="0" time="0" timestamp="2026-01-01T00:00:00.000">
    <testcase name="DISABLED_Later" file="m.cpp" line="6" status="notrun" result="suppressed" time="0" timestamp="2026-01-01T00:00:00.000" classname="Memory" />
  </testsuite>
</testsuites>
XML

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all rows passed"
