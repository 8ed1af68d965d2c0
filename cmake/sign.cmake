cmake_minimum_required(VERSION 3.25)
# Signs a program in place with an Authenticode SHA-256 signature, run as
#   cmake -DOSSLSIGNCODE=tool -DPROGRAM=file -DPKCS12=file -DPASSWORD_FILE=file
#         -DDESCRIPTION=text -DURL=address [-DTIMESTAMP_URL=address]
#         -P sign.cmake
# SOURCE_DATE_EPOCH in the environment, when set, is the signing time.
# The password is read by the tool from PASSWORD_FILE: it never stands on a
# command line. When signing fails the unsigned program is removed, so that a
# failed build leaves nothing that could be published by mistake, and the
# next build links and signs it again.
foreach(_required OSSLSIGNCODE PROGRAM PKCS12 PASSWORD_FILE DESCRIPTION URL)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "sign.cmake: ${_required} is required")
  endif()
endforeach()

set(_signed "${PROGRAM}.signing")
set(_command ${OSSLSIGNCODE} sign -pkcs12 ${PKCS12} -readpass ${PASSWORD_FILE} -h sha256
             -n ${DESCRIPTION} -i ${URL})
if(TIMESTAMP_URL)
  list(APPEND _command -ts ${TIMESTAMP_URL})
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH \"$ENV{SOURCE_DATE_EPOCH}\" is not a number of seconds")
  endif()
  list(APPEND _command -time $ENV{SOURCE_DATE_EPOCH})
endif()
file(REMOVE "${_signed}")
execute_process(COMMAND ${_command} -in ${PROGRAM} -out ${_signed}
                RESULT_VARIABLE _result OUTPUT_VARIABLE _output ERROR_VARIABLE _output)
if(NOT _result EQUAL 0)
  file(REMOVE "${_signed}" "${PROGRAM}")
  message(FATAL_ERROR "Signing ${PROGRAM} failed (${_result}); the unsigned program was removed:\n${_output}")
endif()
file(RENAME "${_signed}" "${PROGRAM}")
message(STATUS "Signed ${PROGRAM}")
