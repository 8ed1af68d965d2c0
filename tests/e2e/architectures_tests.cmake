# The plug-in builds of each editor's architecture under Wine: the installer
# on a machine with a 64-bit and a 32-bit editor, and an installer with x86
# plug-ins only (tests/e2e/architectures_e2e.sh says what each case checks).
# The builds are the demo payload's: with a payload of a maker's own there
# is nothing to compare them with.
get_property(_demo GLOBAL PROPERTY "INSTALLER_BUILT_PAYLOAD_TARGET:${INSTALLER_PAYLOAD_DIR}")
if(NOT BUILD_TESTING OR NOT WIN32 OR NOT TARGET installer OR NOT _demo)
  return()
endif()

foreach(_case editors one_architecture)
  add_test(NAME architectures_e2e_${_case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/architectures_e2e.sh ${_case} $<TARGET_FILE:installer>
                   $<TARGET_FILE:installer_x86_plugins> $<TARGET_FILE:plugin-host> ${INSTALLER_PAYLOAD_DIR}
                   ${INSTALLER_PROGRAM_BITS})
  installer_wine_test_properties(architectures_e2e_${_case})
  installer_e2e_window_facts(architectures_e2e_${_case})
endforeach()
