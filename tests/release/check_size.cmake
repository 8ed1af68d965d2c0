cmake_minimum_required(VERSION 3.25)
# Fails when a program is larger than a limit, run as
#   cmake -DPROGRAM=file -DLIMIT=bytes -P check_size.cmake
file(SIZE "${PROGRAM}" _size)
if(_size GREATER LIMIT)
  message(FATAL_ERROR "${PROGRAM} has ${_size} bytes, more than the ${LIMIT} allowed")
endif()
message(STATUS "${PROGRAM}: ${_size} bytes (at most ${LIMIT})")
