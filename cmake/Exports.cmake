# The export lists of a Windows DLL come from its public headers and its objects (exports.py).
# The linker gets "Name = Name@8" lines; the import library is made by dlltool from
# "Name@8 == Name" lines, which the linker must not see: it would sort the name table by the
# left-hand names and the loader's binary search would miss exports. The functions named in
# ORDINALS keep the ordinals 1, 2, ... in that order.
function(qozka_windows_exports target)
  cmake_parse_arguments(ARG "" "" "HEADERS;OBJECT_LIBRARIES;ORDINALS" ${ARGN})
  set(link_def ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
  set(import_def ${CMAKE_CURRENT_BINARY_DIR}/${target}.import.def)
  set(objects)
  foreach(library IN LISTS ARG_OBJECT_LIBRARIES)
    list(APPEND objects $<TARGET_OBJECTS:${library}>)
  endforeach()
  add_custom_command(
    OUTPUT ${link_def} ${import_def}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/exports.py --nm ${CMAKE_NM}
            --library ${target}.dll --link-def ${link_def} --import-def ${import_def}
            --headers ${ARG_HEADERS} --objects ${objects} --ordinals ${ARG_ORDINALS}
    DEPENDS ${objects} ${ARG_HEADERS} ${PROJECT_SOURCE_DIR}/cmake/exports.py
    COMMAND_EXPAND_LISTS VERBATIM)
  target_sources(${target} PRIVATE ${link_def})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${QOZKA_DLLTOOL} -d ${import_def} -D ${target}.dll -l $<TARGET_LINKER_FILE:${target}>
    VERBATIM)
endfunction()
