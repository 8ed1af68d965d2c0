# The demo payload: what the installer carries while PAYLOAD_DIR is the
# default. resources/payload/ holds its top-level files (the presets); its
# plug-ins are real minimal 8bf DLLs (resources/demo-plugin/demo_plugin.c),
# built here for x86 and x64 whatever the flavour, with both mingw-w64
# compilers. The whole payload is laid out in the build folder as a maker's
# payload folder would be:
#   demo-payload/PRESETS__...      copies of resources/payload/
#   demo-payload/x86/QUILLMAR++.8BF, STONECARVE.8BF
#   demo-payload/x64/QUILLMAR++.8BF, STONECARVE.8BF
# The target demo_payload makes it; INSTALLER_PAYLOAD_DIR names it and
# INSTALLER_DEMO_PAYLOAD_FILES lists its files.

set(_demo_dir ${CMAKE_BINARY_DIR}/demo-payload)
set(_demo_source ${PROJECT_SOURCE_DIR}/resources/demo-plugin/demo_plugin.c)
set(_demo_files "")

# The top-level files: copies, made again whenever an original changes; a
# copy whose original is gone goes too.
file(GLOB _demo_static LIST_DIRECTORIES false CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/payload/*")
list(FILTER _demo_static EXCLUDE REGEX "/\\.[^/]*$")
file(GLOB _demo_copies LIST_DIRECTORIES false "${_demo_dir}/*")
foreach(_copy ${_demo_copies})
  get_filename_component(_name "${_copy}" NAME)
  if(NOT EXISTS "${PROJECT_SOURCE_DIR}/resources/payload/${_name}")
    file(REMOVE "${_copy}")
  endif()
endforeach()
foreach(_file ${_demo_static})
  get_filename_component(_name "${_file}" NAME)
  configure_file(${_file} ${_demo_dir}/${_name} COPYONLY)
  list(APPEND _demo_files ${_demo_dir}/${_name})
endforeach()

# Each plug-in in each architecture, labelled with both ("Quillmar++ x64"),
# which the plug-in reports to its host. Stripped, without a link time
# stamp and without build paths, so that the payload is reproducible.
foreach(_arch i686 x86_64)
  if(_arch STREQUAL "i686")
    set(_folder x86)
  else()
    set(_folder x64)
  endif()
  find_program(INSTALLER_DEMO_CC_${_arch} NAMES ${_arch}-w64-mingw32-gcc-posix ${_arch}-w64-mingw32-gcc)
  if(NOT INSTALLER_DEMO_CC_${_arch})
    message(FATAL_ERROR "the demo payload's ${_folder} plug-ins need ${_arch}-w64-mingw32-gcc "
                        "(bash scripts/setup.sh installs it)")
  endif()
  file(MAKE_DIRECTORY ${_demo_dir}/${_folder})
  foreach(_plugin "QUILLMAR++.8BF|Quillmar++" "STONECARVE.8BF|Stonecarve")
    string(REPLACE "|" ";" _plugin "${_plugin}")
    list(GET _plugin 0 _file)
    list(GET _plugin 1 _label)
    set(_output ${_demo_dir}/${_folder}/${_file})
    add_custom_command(
      OUTPUT ${_output}
      COMMAND ${INSTALLER_DEMO_CC_${_arch}} -shared -O2 -s -Wall -Wextra -static-libgcc
              "-DPLUGIN_LABEL=\"${_label} ${_folder}\"" -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
              -Wl,--no-insert-timestamp -o ${_output} ${_demo_source}
      DEPENDS ${_demo_source}
      COMMENT "Demo plug-in ${_folder}/${_file}"
      VERBATIM)
    list(APPEND _demo_files ${_output})
  endforeach()
endforeach()

add_custom_target(demo_payload DEPENDS ${_demo_files})
set(INSTALLER_PAYLOAD_DIR ${_demo_dir} CACHE INTERNAL "The payload folder the build uses")
set(INSTALLER_DEMO_PAYLOAD_FILES ${_demo_files} CACHE INTERNAL "The demo payload's files")
