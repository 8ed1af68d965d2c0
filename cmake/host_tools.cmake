# Programs the build runs on the build machine, whatever the target: a nested
# build of this project's host tools (INSTALLER_HOST_TOOLS) in host-tools/ of
# the build folder, configured once.
#
# installer_host_tool(NAME out-var)
#   Builds the host tool NAME now, so that configuring can run it, sets
#   out-var to its path, and adds the target NAME_host_tool that brings it up
#   to date at build time (a rule that runs the tool depends on both).
function(installer_host_tool name out)
  set(_dir ${CMAKE_BINARY_DIR}/host-tools)
  get_property(_configured GLOBAL PROPERTY INSTALLER_HOST_TOOLS_CONFIGURED)
  if(NOT _configured)
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${_dir} -G ${CMAKE_GENERATOR}
                            -DINSTALLER_HOST_TOOLS=ON -DCMAKE_BUILD_TYPE=Release
                    RESULT_VARIABLE _status OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "configuring the build machine's tools failed:\n${_log}")
    endif()
    set_property(GLOBAL PROPERTY INSTALLER_HOST_TOOLS_CONFIGURED ON)
  endif()
  string(REPLACE "-" "_" _target ${name}_host_tool)
  if(NOT TARGET ${_target})
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${_dir} --target ${name}
                    RESULT_VARIABLE _status OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
    if(NOT _status EQUAL 0)
      message(FATAL_ERROR "building ${name} for the build machine failed:\n${_log}")
    endif()
    add_custom_target(${_target}
                      COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS
                              ${CMAKE_COMMAND} --build ${_dir} --target ${name}
                      COMMENT "${name} for the build machine" VERBATIM)
  endif()
  set(${out} ${_dir}/tools/${name}/${name} PARENT_SCOPE)
endfunction()
