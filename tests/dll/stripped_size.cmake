# Strips a copy of a DLL, as it would ship, and fails when the copy is larger than LIMIT bytes.
#   cmake -DDLL=path -DSTRIP=tool -DCOPY=path -DLIMIT=bytes -P stripped_size.cmake
file(COPY_FILE ${DLL} ${COPY})
execute_process(COMMAND ${STRIP} ${COPY} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${STRIP} failed on ${COPY}")
endif()
file(SIZE ${COPY} size)
message(STATUS "${DLL}: ${size} bytes stripped, at most ${LIMIT}")
if(size GREATER LIMIT)
  message(FATAL_ERROR "the stripped ${DLL} has ${size} bytes, more than ${LIMIT}")
endif()
