#!/usr/bin/env bash
# How scripts/test counts CTest's output (ctest_log_counts): a skipped or disabled test is
# counted as skipped, never as passed; a run that printed no summary is a failure.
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

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all rows passed"
