# The demo payload: what the installer carries while PAYLOAD_DIR is the
# default. resources/payload/ holds its top-level files (the presets); its
# plug-ins are real minimal 8bf DLLs (resources/demo-plugin/demo_plugin.c),
# built for x86 and x64 whatever the flavour, with both mingw-w64 compilers.
# The payload is laid out in the build folder as a maker's payload folder
# would be:
#   DIR/PRESETS__...                   copies of resources/payload/
#   DIR/x86/QUILLMAR++.8BF, STONECARVE.8BF
#   DIR/x64/QUILLMAR++.8BF, STONECARVE.8BF
#
# installer_demo_payload(DIR dir TARGET target FOLDERS x86|x64...)
#   Lays out such a payload in `dir` with the builds of these folders alone
#   (a test takes one architecture only), made by the target `target`.
#   installer_add_payload() of that folder then knows its files and waits
#   for the target.

function(installer_demo_payload)
  cmake_parse_arguments(ARG "" "DIR;TARGET" "FOLDERS" ${ARGN})
  # Each plug-in, labelled with its folder ("Quillmar++ x64"), which the
  # plug-in reports to its host.
  set(_plugins "QUILLMAR++.8BF|Quillmar++" "STONECARVE.8BF|Stonecarve")
  set(_source ${PROJECT_SOURCE_DIR}/resources/demo-plugin/demo_plugin.c)
  set(_files "")

  # The top-level files: copies, made again whenever an original changes; a
  # copy whose original is gone goes too.
  file(GLOB _static LIST_DIRECTORIES false CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/payload/*")
  list(FILTER _static EXCLUDE REGEX "/\\.[^/]*$")
  file(GLOB _copies LIST_DIRECTORIES false "${ARG_DIR}/*")
  foreach(_copy ${_copies})
    get_filename_component(_name "${_copy}" NAME)
    if(NOT EXISTS "${PROJECT_SOURCE_DIR}/resources/payload/${_name}")
      file(REMOVE "${_copy}")
    endif()
  endforeach()
  foreach(_file ${_static})
    get_filename_component(_name "${_file}" NAME)
    configure_file(${_file} ${ARG_DIR}/${_name} COPYONLY)
    list(APPEND _files ${ARG_DIR}/${_name})
  endforeach()

  # The builds: stripped, without a link time stamp, without build paths and
  # at the default image base (the linker would otherwise derive one from the
  # output's path), so that the payload is reproducible; without the C runtime, which the
  # plug-in never calls, and so without an entry point (a DLL may have none),
  # and without unwind tables (its functions call nothing): 3 to 4 KB each.
  foreach(_folder x86 x64)
    if(NOT _folder IN_LIST ARG_FOLDERS)
      file(REMOVE_RECURSE ${ARG_DIR}/${_folder})
      continue()
    endif()
    if(_folder STREQUAL "x86")
      set(_arch i686)
    else()
      set(_arch x86_64)
    endif()
    find_program(INSTALLER_DEMO_CC_${_arch} NAMES ${_arch}-w64-mingw32-gcc-posix ${_arch}-w64-mingw32-gcc)
    if(NOT INSTALLER_DEMO_CC_${_arch})
      message(FATAL_ERROR "the demo payload's ${_folder} plug-ins need ${_arch}-w64-mingw32-gcc "
                          "(bash scripts/setup.sh installs it)")
    endif()
    file(MAKE_DIRECTORY ${ARG_DIR}/${_folder})
    foreach(_plugin ${_plugins})
      string(REPLACE "|" ";" _plugin "${_plugin}")
      list(GET _plugin 0 _file)
      list(GET _plugin 1 _label)
      set(_output ${ARG_DIR}/${_folder}/${_file})
      add_custom_command(
        OUTPUT ${_output}
        COMMAND ${INSTALLER_DEMO_CC_${_arch}} -shared -nostdlib -Wl,-e,0 -Wl,--disable-auto-image-base -fno-asynchronous-unwind-tables -O2 -s -Wall -Wextra
                "-DPLUGIN_LABEL=\"${_label} ${_folder}\"" -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                -Wl,--no-insert-timestamp -o ${_output} ${_source}
        DEPENDS ${_source}
        COMMENT "Demo plug-in ${_folder}/${_file}"
        VERBATIM)
      list(APPEND _files ${_output})
    endforeach()
  endforeach()

  add_custom_target(${ARG_TARGET} DEPENDS ${_files})
  set_property(GLOBAL PROPERTY "INSTALLER_BUILT_PAYLOAD_FILES:${ARG_DIR}" ${_files})
  set_property(GLOBAL PROPERTY "INSTALLER_BUILT_PAYLOAD_TARGET:${ARG_DIR}" ${ARG_TARGET})
endfunction()
