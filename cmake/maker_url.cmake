# The maker's web address, checked when the build is configured: an http or
# https address, 59 characters at most (the link's label holds no more), and
# only characters of a web address (it goes into a C string literal).
function(installer_check_maker_url url)
  string(LENGTH "${url}" _length)
  if(_length EQUAL 0 OR _length GREATER 59)
    message(FATAL_ERROR "MAKER_URL must have 1 to 59 characters (the link's label holds no more); "
                        "\"${url}\" has ${_length}")
  endif()
  # A web page, nothing the shell would run or open otherwise (file:, a
  # program's path): the program checks this again before opening it.
  if(NOT url MATCHES "^[Hh][Tt][Tt][Pp]([Ss])?://[^/]")
    message(FATAL_ERROR "MAKER_URL must be an http:// or https:// address with a host; \"${url}\" is not")
  endif()
  # Only the characters of a web address, so that it is safe in a C string.
  if(NOT url MATCHES "^[A-Za-z0-9:/?#@!$&'()*+,;=._~%-]+$")
    message(FATAL_ERROR "MAKER_URL \"${url}\" holds characters that a web address does not")
  endif()
endfunction()

# Script mode, for tests: cmake -DMAKER_URL=... -P maker_url.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  installer_check_maker_url("${MAKER_URL}")
endif()
