# Test programs for both flavours.
#
# installer_add_test(NAME SOURCES... [LIBS libs...] [WINDOWS_ONLY] [NATIVE_ONLY])
#   Native: a GoogleTest program whose cases CTest lists one by one.
#   Windows: a GoogleTest program run under Wine, each run in a fresh copy of
#   the session's template prefix (tools/wine/run.sh).

if(BUILD_TESTING)
  if(WIN32)
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Cross-compiled from its sources: Debian's googletest package puts them
    # in /usr/src/googletest; elsewhere name the folder with
    # -DGOOGLETEST_SOURCE_DIR=... (the one holding googletest/ and googlemock/).
    find_path(GOOGLETEST_SOURCE_DIR
              NAMES googletest/include/gtest/gtest.h googlemock/include/gmock/gmock.h
              PATHS /usr/src/googletest /usr/local/src/googletest /opt/googletest
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
              DOC "GoogleTest's source folder, built for the Windows test programs")
    if(NOT GOOGLETEST_SOURCE_DIR OR NOT EXISTS ${GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
      message(FATAL_ERROR "GoogleTest's sources were not found (looked in /usr/src/googletest, "
                          "/usr/local/src/googletest, /opt/googletest): install Debian's googletest "
                          "package (scripts/setup.sh does) or set GOOGLETEST_SOURCE_DIR to the folder "
                          "that holds googletest/ and googlemock/.")
    endif()
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(INSTALLER_GTEST_MAIN gtest_main)
    set(INSTALLER_GMOCK gmock)

    # One Wine session per test run: a template prefix booted once and a
    # virtual display, started before the first Windows test and stopped after
    # the last; only what the session started is stopped.
    set(INSTALLER_WINE_SESSION ${CMAKE_BINARY_DIR}/wine-session)
    add_test(NAME wine_session_start
             COMMAND ${PROJECT_SOURCE_DIR}/tools/wine/session.sh start ${INSTALLER_WINE_SESSION})
    add_test(NAME wine_session_stop
             COMMAND ${PROJECT_SOURCE_DIR}/tools/wine/session.sh stop ${INSTALLER_WINE_SESSION})
    set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session TIMEOUT 180)
    set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)
  else()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    set(INSTALLER_GTEST_MAIN GTest::gtest_main)
    set(INSTALLER_GMOCK GTest::gmock)
  endif()
endif()

# Marks a test as one that runs under Wine in the session.
function(installer_wine_test_properties test)
  set_tests_properties(${test} PROPERTIES
    FIXTURES_REQUIRED wine_session
    ENVIRONMENT "WINE_SESSION_DIR=${INSTALLER_WINE_SESSION}"
    TIMEOUT 600)
endfunction()

function(installer_add_test name)
  cmake_parse_arguments(ARG "WINDOWS_ONLY;NATIVE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  if((ARG_WINDOWS_ONLY AND NOT WIN32) OR (ARG_NATIVE_ONLY AND WIN32))
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${INSTALLER_GTEST_MAIN})
  target_compile_definitions(${name} PRIVATE INSTALLER_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(WIN32)
    # Status 0 alone is not enough under Wine (a program killed from outside
    # gives it): the run must also show GoogleTest's summary.
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tools/wine/run_gtest.sh $<TARGET_FILE:${name}>
                                  --gtest_color=no)
    installer_wine_test_properties(${name})
  else()
    # Cases are named by their name generators, without the dump of their parameter.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/setting_cases.cmake)

# The maker's web address is refused at configure time when the link can't
# show it: each case runs the check in script mode.
if(BUILD_TESTING)
  set(_url59 "http://www.example.com/")
  string(LENGTH "${_url59}" _len)
  while(_len LESS 59)
    string(APPEND _url59 "a")
    string(LENGTH "${_url59}" _len)
  endwhile()
  installer_add_setting_cases(PREFIX maker_url VARIABLE MAKER_URL SCRIPT ${PROJECT_SOURCE_DIR}/cmake/maker_url.cmake
    REFUSED_REGEX "MAKER_URL (must|\"[^\n]*\" holds)"
    CASES "fits_59|${_url59}|OFF" "too_long_60|${_url59}b|ON" "empty||ON" "quote|http://x.example/\"|ON"
          "space|http://x.example/a b|ON" "default|http://www.quillmar.example/|OFF"
          "https|https://www.example.com/plugins/|OFF" "upper_scheme|HTTPS://www.example.com/|OFF"
          "file|file:///C:/x.exe|ON" "no_host|http:///x|ON" "path|C:/x.exe|ON"
          "other_scheme|javascript:alert(1)|ON" "no_scheme|www.example.com|ON")
endif()
