# Every example and the tests that run it: qozka_add_examples(DATA folder LIBRARIES targets...).
# Each example is its own program; `saved` saves a task in one run and loads it in the next, in
# the data folder given.
set(QOZKA_EXAMPLES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QOZKA_EXAMPLE_NAMES acquire continuous readback loopback digital devices timed_start saved)

function(qozka_add_examples)
  cmake_parse_arguments(ARG "" "DATA" "LIBRARIES" ${ARGN})
  foreach(example ${QOZKA_EXAMPLE_NAMES})
    add_executable(${example} ${QOZKA_EXAMPLES_DIR}/${example}.c)
    target_link_libraries(${example} PRIVATE ${ARG_LIBRARIES})
    if(NOT example STREQUAL "saved")
      add_test(NAME example_${example} COMMAND ${example})
    endif()
  endforeach()
  add_test(NAME example_saved_save COMMAND saved save)
  add_test(NAME example_saved_load COMMAND saved load)
  set_tests_properties(example_saved_save PROPERTIES FIXTURES_SETUP example_saved
                       ENVIRONMENT "QOULV_DATA_DIR=${ARG_DATA}")
  set_tests_properties(example_saved_load PROPERTIES FIXTURES_REQUIRED example_saved
                       ENVIRONMENT "QOULV_DATA_DIR=${ARG_DATA}")
endfunction()
