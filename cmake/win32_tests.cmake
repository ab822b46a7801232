# Win32 test executables run under Wine, each once with all of its cases in one process: a
# Wine process start is the costly part of a run, and asking each executable for its cases
# at build or test time would be one more start per executable. Every run writes GoogleTest's
# XML report to test-reports/ in the build tree; scripts/test counts the cases that passed,
# failed and were skipped from these reports.
function(quorvane_add_win32_tests target)
  # A relative path: a Unix absolute path is no absolute path to a Windows program.
  add_test(NAME ${target}
           COMMAND ${target} --gtest_output=xml:test-reports/${target}.xml
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
