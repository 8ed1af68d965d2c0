# The installer program end to end under Wine: each case in a fresh prefix
# copy with a machine fixture, driven from another process by ui-driver
# (tests/e2e/installer_e2e.sh says what each case checks).
if(NOT BUILD_TESTING OR NOT WIN32)
  return()
endif()

# Decoy DLLs for the DLL-planting case: each records that it was loaded.
foreach(_decoy uxtheme shlwapi)
  add_library(installer_decoy_${_decoy} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/installer_decoy_dll.cpp)
  set_target_properties(installer_decoy_${_decoy} PROPERTIES OUTPUT_NAME ${_decoy} PREFIX ""
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/decoys
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/decoys)
  target_compile_definitions(installer_decoy_${_decoy} PRIVATE DECOY_NAME="${_decoy}"
                             DECOY_MARKER="C:\\\\Setup\\\\${_decoy}.loaded")
  target_link_options(installer_decoy_${_decoy} PRIVATE -static)
endforeach()

set(_script ${CMAKE_CURRENT_SOURCE_DIR}/installer_e2e.sh)
set(_programs $<TARGET_FILE:installer> $<TARGET_FILE:ui-driver>)
set(_screenshots ${PROJECT_SOURCE_DIR}/tests/fixtures/screenshots)

set(_cases
  "folder_list"
  "install\;${INSTALLER_PAYLOAD_DIR}\;${_screenshots}"
  "component"
  "no_folder"
  "second_instance"
  "manifest"
  "drag_out"
  "japanese\;${INSTALLER_PAYLOAD_DIR}"
  "beyond_code_page\;${INSTALLER_PAYLOAD_DIR}"
  "dll_planting\;$<TARGET_FILE:installer_without_dll_protection>\;$<TARGET_FILE:installer_decoy_uxtheme>\;$<TARGET_FILE:installer_decoy_shlwapi>\;${MAKER_URL}"
  "held_file\;$<TARGET_FILE:install_hold_open>\;${_screenshots}\;$<TARGET_FILE:installer_traced>"
  "held_retry\;$<TARGET_FILE:install_hold_open>\;${INSTALLER_PAYLOAD_DIR}")

foreach(_case ${_cases})
  set(_arguments ${_case})
  list(POP_FRONT _arguments _name)
  add_test(NAME installer_e2e_${_name} COMMAND bash ${_script} ${_name} ${_programs} ${_arguments})
  installer_wine_test_properties(installer_e2e_${_name})
  installer_e2e_window_facts(installer_e2e_${_name})
endforeach()
