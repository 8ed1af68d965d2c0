# One case of the build's payload check, run as the build runs it:
#   cmake -DSCRIPT=payload_generate.cmake -DCHECK_TOOL=payload-check -DCHECK=ERROR|WARN
#         -DPAYLOAD_DIR=dir [-DMAKE_EMPTY=ON] -DWORK=dir -DEXPECT_STATUS=0|1
#         -DEXPECT=regex -P payload_check_case.cmake
# Passes when the check exits as expected and its messages match EXPECT.
if(MAKE_EMPTY)
  file(REMOVE_RECURSE "${PAYLOAD_DIR}")
  file(MAKE_DIRECTORY "${PAYLOAD_DIR}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DPAYLOAD_DIR=${PAYLOAD_DIR} -DMODE=check -DOUTPUT=${WORK}/check
                        -DCHECK_TOOL=${CHECK_TOOL} -DCHECK=${CHECK} -P ${SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(EXPECT_STATUS EQUAL 0)
  set(ok "${status}" STREQUAL "0")
else()
  set(ok NOT "${status}" STREQUAL "0")
endif()
if(NOT (${ok}))
  message(FATAL_ERROR "the check exited with ${status}, expected ${EXPECT_STATUS}:\n${log}")
endif()
if(NOT log MATCHES "${EXPECT}")
  message(FATAL_ERROR "the check's messages do not match \"${EXPECT}\":\n${log}")
endif()
message(STATUS "as expected:\n${log}")
