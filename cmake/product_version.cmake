# The product's version, checked when the build is configured: the version
# resource holds each part as a 16-bit number, and at most four of them.
#
# installer_check_product_version(version)
#   Fails the configuration unless `version` is one to four dot-separated
#   numbers, each below 65536 (no sign, no empty part).
# installer_version_parts(version out)
#   The four numbers of the resource, missing parts as 0: "1.2" -> 1;2;0;0.
function(installer_check_product_version version)
  if(NOT version MATCHES "^[0-9]+(\\.[0-9]+)?(\\.[0-9]+)?(\\.[0-9]+)?$")
    message(FATAL_ERROR "PRODUCT_VERSION \"${version}\" is not one to four dot-separated numbers (e.g. 1.2.0)")
  endif()
  string(REPLACE "." ";" _parts "${version}")
  foreach(_part ${_parts})
    # Leading zeros don't hide a large number: compare the digits' length too.
    string(REGEX MATCH "^0*([0-9]+)$" _ignored "${_part}")
    set(_digits "${CMAKE_MATCH_1}")
    string(LENGTH "${_digits}" _length)
    if(_length GREATER 5 OR _digits GREATER 65535)
      message(FATAL_ERROR "PRODUCT_VERSION \"${version}\": ${_part} is above 65535, "
                          "the largest part a version resource holds")
    endif()
  endforeach()
endfunction()

function(installer_version_parts version out)
  string(REPLACE "." ";" _parts "${version}")
  set(_numbers "")
  foreach(_index RANGE 3)
    list(LENGTH _parts _count)
    if(_index LESS _count)
      list(GET _parts ${_index} _part)
      string(REGEX MATCH "^0*([0-9]+)$" _ignored "${_part}")
      set(_part "${CMAKE_MATCH_1}")
    else()
      set(_part 0)
    endif()
    list(APPEND _numbers ${_part})
  endforeach()
  set(${out} "${_numbers}" PARENT_SCOPE)
endfunction()

# Script mode, for tests: cmake -DPRODUCT_VERSION=... -P product_version.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  installer_check_product_version("${PRODUCT_VERSION}")
endif()
