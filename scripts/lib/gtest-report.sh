# Sourced by scripts/test: reads GoogleTest XML reports and CTest's output.
#   gtest_report_counts <report.xml>   prints "<passed> <failed> <skipped>" for the cases of the
#                                      report; a case that did not run (disabled) counts as skipped
#   gtest_report_failures <report.xml> prints the names of the failed cases, one a line
#   ctest_log_counts <ctest output>    prints "<passed> <failed> <skipped>" for CTest's tests; a
#                                      run without CTest's summary counts as one failure

gtest_report_counts() {
  awk '
    function finish() {
      if (!open) return
      if (failed) f++; else if (result == "skipped" || status != "run") s++; else p++
      open = 0
    }
    /<testcase / {
      finish()
      open = 1; failed = 0
      status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
      result = $0; sub(/.* result="/, "", result); sub(/".*/, "", result)
      if ($0 ~ /\/>[ \t]*$/) finish()
      next
    }
    open && /<failure/ { failed = 1 }
    /<\/testcase>/ { finish() }
    END { finish(); printf "%d %d %d\n", p, f, s }' "$1"
}

gtest_report_failures() {
  awk '
    /<testcase / {
      name = $0; sub(/.* name="/, "", name); sub(/".*/, "", name)
      suite = $0; sub(/.* classname="/, "", suite); sub(/".*/, "", suite)
      reported = 0
    }
    /<failure/ && !reported { print suite "." name; reported = 1 }' "$1"
}

# CTest counts a skipped test among the passed ones ("100% tests passed") and lists it under
# "The following tests did not run:" as "(Skipped)"; a disabled test is listed there too, as
# "(Disabled)", and left out of the total.
ctest_log_counts() {
  local line total bad skip disabled
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1)
  if [ -z "$line" ]; then
    if grep -q 'No tests were found' "$1"; then echo "0 0 0"; else echo "0 1 0"; fi
    return 0
  fi
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
  skip=$(sed -n '/^The following tests did not run:/,/^[[:space:]]*$/p' "$1" | grep -cE '^[[:space:]]+[0-9]+ - .* \(Skipped\)[[:space:]]*$')
  disabled=$(sed -n '/^The following tests did not run:/,/^[[:space:]]*$/p' "$1" | grep -cE '^[[:space:]]+[0-9]+ - .* \(Disabled\)[[:space:]]*$')
  echo "$((total - bad - skip)) $bad $((skip + disabled))"
}
