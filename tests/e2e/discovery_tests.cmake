# plugin-folders on every machine fixture: natively on the portable backend,
# and (Windows build) under Wine on the real API with the fixture imported
# into a fresh prefix. Both must print the fixture's expected.txt (UTF-8 text;
# the native program prints it in Windows-1252).
# Each fixture's expected-why.txt says why each expected line is there; the
# test fails without it.
if(NOT BUILD_TESTING)
  return()
endif()

file(GLOB _machines LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/machines/*)
foreach(_machine ${_machines})
  if(NOT IS_DIRECTORY ${_machine})
    continue()
  endif()
  # A fixture without its expected list would silently be no test.
  if(NOT EXISTS ${_machine}/expected.txt)
    message(FATAL_ERROR "machine fixture ${_machine} has no expected.txt")
  endif()
  get_filename_component(_name ${_machine} NAME)
  if(WIN32)
    set(_test discovery_machine_wine_${_name})
    add_test(NAME ${_test}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_differential.sh wine
                     $<TARGET_FILE:plugin-folders> ${_machine} ${INSTALLER_PROGRAM_BITS})
    installer_wine_test_properties(${_test})
    # A machine of another code page than Windows-1252 is also listed by the
    # program without the UTF-8 setting, as a Windows older than 10 1903 runs
    # it: the same folders, printed in the machine's code page.
    if(EXISTS ${_machine}/code-page)
      set(_test discovery_machine_wine_system_code_page_${_name})
      add_test(NAME ${_test}
               COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_differential.sh wine-system
                       $<TARGET_FILE:plugin-folders-system-code-page> ${_machine} ${INSTALLER_PROGRAM_BITS})
      installer_wine_test_properties(${_test})
    endif()
  elseif(NOT EXISTS ${_machine}/code-page)
    # (A machine of another code page than Windows-1252 is Wine's alone: the
    # portable backend reads registry text as Windows-1252.)
    add_test(NAME discovery_machine_native_${_name}
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_differential.sh native
                     $<TARGET_FILE:plugin-folders> ${_machine})
    # The same machine seen by a 32-bit program on 64-bit Windows.
    if(EXISTS ${_machine}/expected-32.txt)
      add_test(NAME discovery_machine_native32_${_name}
               COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_differential.sh native
                       $<TARGET_FILE:plugin-folders> ${_machine} 32)
    endif()
  endif()
endforeach()

# The tool's options and errors.
if(WIN32)
  add_test(NAME discovery_plugin_folders_usage_wine
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_plugin_folders_usage.sh wine
                   $<TARGET_FILE:plugin-folders>)
  installer_wine_test_properties(discovery_plugin_folders_usage_wine)
else()
  add_test(NAME discovery_plugin_folders_usage_native
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/discovery_plugin_folders_usage.sh native
                   $<TARGET_FILE:plugin-folders>)
endif()
