# Win32 test executables run under Wine, each once with all of its cases in one process: a
# Wine process start is the costly part of a run, and asking each executable for its cases
# at build or test time would be one more start per executable. Every run writes GoogleTest's
# XML report to test-reports/ in the build tree; scripts/test counts the cases that passed,
# failed and were skipped from these reports.
#
#   quorvane_add_win32_tests(<target> [SECOND_LOCALE [<gtest filter>]])
#
# SECOND_LOCALE: the executable shows or reads the tool's texts, so it runs a second time
# under en_US.UTF-8, whose code page (1252) is not GBK's, as test <target>_en_US (only the
# cases of the filter, when one is given). The first run takes the session's GBK locale. The
# second run is told by QUORVANE_SECOND_LOCALE=1, and the program gets a check that stops it
# unless it really runs off GBK's code page (tests/win32/support/second_locale.h).
function(quorvane_add_win32_tests target)
  # A relative path: a Unix absolute path is no absolute path to a Windows program.
  add_test(NAME ${target}
           COMMAND ${target} --gtest_output=xml:test-reports/${target}.xml
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  if(ARGC GREATER 1 AND ARGV1 STREQUAL "SECOND_LOCALE")
    set(filter)
    if(ARGC GREATER 2)
      set(filter --gtest_filter=${ARGV2})
    endif()
    add_test(NAME ${target}_en_US
             COMMAND ${target} --gtest_output=xml:test-reports/${target}_en_US.xml ${filter}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${target}_en_US PROPERTIES
                         ENVIRONMENT "LC_ALL=en_US.UTF-8;LANG=en_US.UTF-8;QUORVANE_SECOND_LOCALE=1"
                         LABELS second-locale)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/win32/support/second_locale_environment.cpp)
  endif()
endfunction()
