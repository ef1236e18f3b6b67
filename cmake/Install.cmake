# cmake --install build/<preset> --prefix P gives the header, the two libraries and a CMake
# package: find_package(qozka) and link qozka::qozka_utf8.
include(CMakePackageConfigHelpers)

set(installed qozka_utf8 qoulvfu platform qozka_generated_headers)
if(TARGET qopal)
  list(APPEND installed qopal)
endif()
install(TARGETS ${installed} EXPORT qozkaTargets
  RUNTIME DESTINATION bin LIBRARY DESTINATION lib ARCHIVE DESTINATION lib)
install(FILES include/ulvix.h include/ulvix_services.h include/qozka_version.h
              ${QOZKA_GENERATED_DIR}/ulvix_attributes.h ${QOZKA_GENERATED_DIR}/ulvix_calibration.h
              ${QOZKA_GENERATED_DIR}/ulvix_channels.h
        DESTINATION include)
install(EXPORT qozkaTargets NAMESPACE qozka:: DESTINATION lib/cmake/qozka)
file(WRITE ${CMAKE_BINARY_DIR}/qozkaConfig.cmake
     "include(\${CMAKE_CURRENT_LIST_DIR}/qozkaTargets.cmake)\n")
write_basic_package_version_file(${CMAKE_BINARY_DIR}/qozkaConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/qozkaConfig.cmake ${CMAKE_BINARY_DIR}/qozkaConfigVersion.cmake
  DESTINATION lib/cmake/qozka)

# The references generated at build time: the attributes and the status codes. The library's
# build makes both (its accessors come with the first), so that an install works after any build
# that makes the library, such as that of the one example that scripts/example builds.
add_dependencies(qozka_utf8 qozka_status_codes)
install(FILES ${QOZKA_GENERATED_DIR}/attributes.md ${QOZKA_GENERATED_DIR}/status-codes.md
        DESTINATION share/doc/qozka)

# A 32-bit Windows program's toolchain and the runner of its tests under Wine, laid out as in the
# source tree, where the toolchain finds the runner at ../scripts/wine32.
if(WIN32)
  install(FILES cmake/mingw-w64-i686.cmake DESTINATION share/qozka/cmake)
  install(PROGRAMS scripts/wine32 DESTINATION share/qozka/scripts)
endif()
