# Runs a program RUNS times, each to its end, and fails unless every run ended with EXPECTED and
# wrote nothing to standard error:
#   cmake -DPROGRAM=... [-DEMULATOR=...] -DRUNS=n -DEXPECTED=code -DERRORS=file -P runs.cmake
# Standard error goes to a file, not a pipe: a server that the emulator starts may inherit it and
# outlive the run.
foreach(run RANGE 1 ${RUNS})
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} RESULT_VARIABLE result ERROR_FILE ${ERRORS}
                  TIMEOUT 60)
  file(READ ${ERRORS} errors)
  if(NOT result STREQUAL EXPECTED OR NOT errors STREQUAL "")
    message(FATAL_ERROR "run ${run} of ${RUNS}: ended with ${result}, expected ${EXPECTED}\n${errors}")
  endif()
endforeach()
message(STATUS "${RUNS} runs ended with ${EXPECTED}")
