# Compares template-dump's listing of the built template with the reviewed copy.
execute_process(COMMAND ${DUMP} ${TEMPLATE} OUTPUT_VARIABLE actual RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "template-dump failed on ${TEMPLATE} (exit ${rc})")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  get_filename_component(actual_file ${TEMPLATE} DIRECTORY)
  set(actual_file ${actual_file}/quorvane-template.dump.txt)
  file(WRITE ${actual_file} "${actual}")
  message(FATAL_ERROR
    "program/quorvane-template.dump.txt is out of date: the template changed.\n"
    "Review the difference:\n  diff -u ${EXPECTED} ${actual_file}\n"
    "and, if the change is intended, regenerate the listing:\n"
    "  ${DUMP} ${TEMPLATE} > ${EXPECTED}")
endif()
