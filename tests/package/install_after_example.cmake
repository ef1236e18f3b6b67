# Installs from a build that made one example alone, as scripts/example does: the generated
# references are removed first, so that only the example's build can bring them back.
foreach(reference attributes.md status-codes.md)
  file(REMOVE ${GENERATED}/${reference})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target acquire COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                COMMAND_ERROR_IS_FATAL ANY)
