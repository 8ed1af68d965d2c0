# Checks of a build setting in script mode: one test a case, each running the
# setting's check script with the case's value.
#
# installer_add_setting_cases(PREFIX p VARIABLE V SCRIPT s REFUSED_REGEX r
#                             CASES "name|value|ON-or-OFF"...)
#   ON: the value is refused, and the output matches REFUSED_REGEX.
#   OFF: the value is taken, and the output never names the setting.
#   The value may be empty ("empty||ON").
function(installer_add_setting_cases)
  cmake_parse_arguments(ARG "" "PREFIX;VARIABLE;SCRIPT;REFUSED_REGEX" "CASES" ${ARGN})
  foreach(_case IN LISTS ARG_CASES)
    # Split at the first and the last bar: the value itself may hold neither.
    if(NOT _case MATCHES "^([^|]+)\\|([^|]*)\\|(ON|OFF)$")
      message(FATAL_ERROR "setting case \"${_case}\" is not name|value|ON-or-OFF")
    endif()
    set(_test ${ARG_PREFIX}_${CMAKE_MATCH_1})
    set(_refused ${CMAKE_MATCH_3})
    add_test(NAME ${_test} COMMAND ${CMAKE_COMMAND} "-D${ARG_VARIABLE}=${CMAKE_MATCH_2}" -P ${ARG_SCRIPT})
    if(_refused)
      set_tests_properties(${_test} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_REFUSED_REGEX}")
    else()
      set_tests_properties(${_test} PROPERTIES FAIL_REGULAR_EXPRESSION "${ARG_VARIABLE}")
    endif()
  endforeach()
endfunction()
