# Sourced by scripts/test: reads GoogleTest XML reports.
#   gtest_report_counts <report.xml>   prints "<passed> <failed> <skipped>" for the cases that ran
#   gtest_report_failures <report.xml> prints the names of the failed cases, one a line

gtest_report_counts() {
  awk '
    function finish() {
      if (!open) return
      if (failed) f++; else if (result == "skipped") s++; else if (status == "run") p++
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
