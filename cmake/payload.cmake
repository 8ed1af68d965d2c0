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
# installer_add_payload(TARGET target DIR dir [INCLUDED_BY rc-file] [CHECK ERROR|WARN])
#   Gives an executable the payload of `dir`, after checking it with the
#   installer's own decision code (tools/payload-check, built for the build
#   machine when CMake configures): no payload file, a zero-byte file (it
#   would stop the installation), a name the installer refuses, or two files
#   installed under one name. The check runs when CMake configures and again
#   whenever the payload is generated. CHECK (default: the PAYLOAD_CHECK
#   setting) ERROR fails with the findings; WARN reports them and builds
#   anyway, for tests that build awkward payloads on purpose.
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

# The folder the build takes the payload from: PAYLOAD_DIR, or while that is
# the default the demo payload that the build lays out (demo_payload.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/demo_payload.cmake)
if(PAYLOAD_DIR STREQUAL "${PROJECT_SOURCE_DIR}/resources/payload" AND NOT INSTALLER_HOST_TOOLS)
  set(INSTALLER_PAYLOAD_DIR ${CMAKE_BINARY_DIR}/demo-payload CACHE INTERNAL "The payload folder the build uses")
  installer_demo_payload(DIR ${INSTALLER_PAYLOAD_DIR} TARGET demo_payload FOLDERS x86 x64)
else()
  set(INSTALLER_PAYLOAD_DIR ${PAYLOAD_DIR} CACHE INTERNAL "The payload folder the build uses")
endif()

set(PAYLOAD_CHECK ERROR CACHE STRING
    "What a payload that would misbehave does to the build: ERROR fails, WARN reports and builds")
set_property(CACHE PAYLOAD_CHECK PROPERTY STRINGS ERROR WARN)
if(NOT PAYLOAD_CHECK MATCHES "^(ERROR|WARN)$")
  message(FATAL_ERROR "PAYLOAD_CHECK must be ERROR or WARN, not \"${PAYLOAD_CHECK}\"")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/host_tools.cmake)

# The payload check program, built for the build machine (payload_check_host_tool
# brings it up to date before any payload is generated).
function(_installer_payload_check_tool out)
  installer_host_tool(payload-check _tool)
  set(${out} ${_tool} PARENT_SCOPE)
endfunction()

function(installer_add_payload)
  cmake_parse_arguments(ARG "" "TARGET;DIR;INCLUDED_BY;CHECK" "" ${ARGN})
  if(NOT ARG_TARGET OR NOT ARG_DIR)
    message(FATAL_ERROR "installer_add_payload: TARGET and DIR are required")
  endif()
  if(NOT IS_DIRECTORY "${ARG_DIR}")
    message(FATAL_ERROR "installer_add_payload: payload folder ${ARG_DIR} does not exist")
  endif()
  if(NOT ARG_CHECK)
    set(ARG_CHECK ${PAYLOAD_CHECK})
  endif()
  _installer_payload_check_tool(_check_tool)
  # New or removed files make CMake configure again. A payload the build
  # lays out (installer_demo_payload) has its files known.
  get_property(_built_target GLOBAL PROPERTY "INSTALLER_BUILT_PAYLOAD_TARGET:${ARG_DIR}")
  if(_built_target)
    get_property(_files GLOBAL PROPERTY "INSTALLER_BUILT_PAYLOAD_FILES:${ARG_DIR}")
  else()
    file(GLOB _files LIST_DIRECTORIES false CONFIGURE_DEPENDS "${ARG_DIR}/*" "${ARG_DIR}/x86/*" "${ARG_DIR}/x64/*"
                                                               "${ARG_DIR}/arm64/*")
    list(FILTER _files EXCLUDE REGEX "/\\.[^/]*$")
  endif()
  list(SORT _files)

  set(_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/payload_generate.cmake)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/payload/${ARG_TARGET})
  set(_check -DCHECK_TOOL=${_check_tool} -DCHECK=${ARG_CHECK})

  # The check now, so that configuring with such a payload fails at once
  # (its findings are printed as they come).
  execute_process(COMMAND ${CMAKE_COMMAND} -DPAYLOAD_DIR=${ARG_DIR} -DMODE=check -DOUTPUT=${_out}/check ${_check}
                          -P ${_script}
                  RESULT_VARIABLE _status)
  if(NOT _status EQUAL 0)
    message(FATAL_ERROR "${ARG_TARGET}: the payload check of ${ARG_DIR} failed (above)")
  endif()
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
    COMMAND ${CMAKE_COMMAND} -DPAYLOAD_DIR=${ARG_DIR} -DMODE=${_mode} -DOUTPUT=${_output} ${_check}
            -P ${_script}
    DEPENDS ${_files} ${_out}/files.txt ${_script} ${_check_tool}
    COMMENT "Payload of ${ARG_TARGET} from ${ARG_DIR}"
    VERBATIM)

  add_dependencies(${ARG_TARGET} payload_check_host_tool)
  if(_built_target)
    add_dependencies(${ARG_TARGET} ${_built_target})
  endif()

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
