# The payload in the build.
#
# PAYLOAD_DIR names a folder of payload files. Each file becomes one resource
# of type 3000, named by its file name in capitals after %XX escapes
# (hexadecimal) are decoded, so that names some file systems forbid can be
# given: the file PRESETS__SKETCHES%3ABIN becomes the resource
# "PRESETS__SKETCHES:BIN". Files whose names begin with a dot are not payload
# (write %2E for a leading dot). Decoded names must be printable ASCII, and
# no two may differ in case alone.
#
# installer_add_payload(TARGET target DIR dir [INCLUDED_BY rc-file])
#   Gives an executable the payload of `dir`.
#   Windows: generates the resource statements (payload.rc in the build
#   folder); with INCLUDED_BY, the target's own .rc file includes them
#   (`#include "payload.rc"`) and the folder is put on the resource
#   compiler's include path; without it the statements are compiled as a
#   source of their own.
#   Native: generates the portable backend's resource table (a .cpp source
#   whose static registration makes it the program's resources).
# Both are generated at build time from the same file list and rule
# (cmake/payload_generate.cmake) and follow changes to the files.

set(PAYLOAD_DIR "${PROJECT_SOURCE_DIR}/resources/payload" CACHE PATH
    "Folder of payload files, each one a type-3000 resource of the installer")

function(installer_add_payload)
  cmake_parse_arguments(ARG "" "TARGET;DIR;INCLUDED_BY" "" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_DIR)
    message(FATAL_ERROR "installer_add_payload: TARGET and DIR are required")
  endif()
  if(NOT IS_DIRECTORY "${ARG_DIR}")
    message(FATAL_ERROR "installer_add_payload: payload folder ${ARG_DIR} does not exist")
  endif()
  # New or removed files make CMake configure again.
  file(GLOB _files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${ARG_DIR}/*")
  list(FILTER _files EXCLUDE REGEX "/\\.[^/]*$")
  list(SORT _files)

  set(_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/payload_generate.cmake)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/payload/${ARG_TARGET})
  if(WIN32)
    set(_mode rc)
    set(_output ${_out}/payload.rc)
  else()
    set(_mode table)
    set(_output ${_out}/payload_table.cpp)
  endif()
  # The list itself, rewritten only when it changes: a renamed or added file
  # may be older than the generated output, so the list is a dependency too.
  string(REPLACE ";" "\n" _payload_list "${_files}")
  file(CONFIGURE OUTPUT ${_out}/files.txt CONTENT "@_payload_list@\n" @ONLY)
  add_custom_command(
    OUTPUT ${_output}
    COMMAND ${CMAKE_COMMAND} -DPAYLOAD_DIR=${ARG_DIR} -DMODE=${_mode} -DOUTPUT=${_output}
            -P ${_script}
    DEPENDS ${_files} ${_out}/files.txt ${_script}
    COMMENT "Payload of ${ARG_TARGET} from ${ARG_DIR}"
    VERBATIM)

  if(WIN32)
    if(ARG_INCLUDED_BY)
      # The .rc file includes the statements; it is compiled again when they
      # or the payload files change.
      target_include_directories(${ARG_TARGET} PRIVATE ${_out})
      set_property(SOURCE ${ARG_INCLUDED_BY} APPEND PROPERTY OBJECT_DEPENDS ${_output} ${_files})
      target_sources(${ARG_TARGET} PRIVATE ${_output})
      set_source_files_properties(${_output} PROPERTIES HEADER_FILE_ONLY TRUE)
    else()
      target_sources(${ARG_TARGET} PRIVATE ${_output})
      set_property(SOURCE ${_output} APPEND PROPERTY OBJECT_DEPENDS ${_files})
    endif()
  else()
    target_sources(${ARG_TARGET} PRIVATE ${_output})
  endif()
endfunction()
