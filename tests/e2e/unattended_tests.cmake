# The installer's command line under Wine: unattended installation, the log,
# the Apps-list entry and the uninstall (tests/e2e/unattended_e2e.sh says
# what each case checks).
if(NOT BUILD_TESTING OR NOT WIN32 OR NOT TARGET installer OR NOT TARGET ui-driver)
  return()
endif()

# The registry view the installer writes its Apps-list entry in.
if(INSTALLER_ARCH STREQUAL "i686")
  set(_view 32)
else()
  set(_view 64)
endif()

foreach(_case silent_install skip bad_command_line no_folder another_instance two_folders user_named_folder
              record_kept_aside log_links link_attacks damaged_record usage window_log beyond_code_page japanese_beyond)
  add_test(NAME unattended_e2e_${_case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/unattended_e2e.sh ${_case} $<TARGET_FILE:installer>
                   $<TARGET_FILE:ui-driver> ${INSTALLER_PAYLOAD_DIR} ${_view})
  installer_wine_test_properties(unattended_e2e_${_case})
  installer_e2e_window_facts(unattended_e2e_${_case})
endforeach()

# An editor with a plug-in loaded while the installer replaces or removes it;
# a program holding a plug-in without sharing, named in the log.
foreach(_case replace_loaded uninstall_loaded held_silent)
  add_test(NAME unattended_e2e_${_case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/unattended_e2e.sh ${_case} $<TARGET_FILE:installer>
                   $<TARGET_FILE:ui-driver> ${INSTALLER_PAYLOAD_DIR} ${_view} $<TARGET_FILE:plugin-host>
                   $<TARGET_FILE:demo_plugin> $<TARGET_FILE:install_hold_open> $<TARGET_FILE:installer_traced>)
  installer_wine_test_properties(unattended_e2e_${_case})
  installer_e2e_window_facts(unattended_e2e_${_case})
endforeach()
