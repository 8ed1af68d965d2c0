# The maker's web address, checked when the build is configured: the link's
# label holds 59 characters, and the address goes into a C string literal.
function(installer_check_maker_url url)
  string(LENGTH "${url}" _length)
  if(_length EQUAL 0 OR _length GREATER 59)
    message(FATAL_ERROR "MAKER_URL must have 1 to 59 characters (the link's label holds no more); "
                        "\"${url}\" has ${_length}")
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
