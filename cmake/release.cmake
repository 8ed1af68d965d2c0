# Signing and publishing the installer.
#
# Signing (osslsigncode): SIGN_PKCS12 names a .pfx/.p12 file, SIGN_PASSWORD_FILE
# a file holding its password (only the file's name is ever stored or passed
# on), SIGN_TIMESTAMP_URL an optional RFC 3161 time-stamp server. With them
# set, installer_sign(target) signs the program as the last step of linking
# it (cmake/sign.cmake); without them nothing is signed and configuring says
# so once.
#
# installer_add_release(target) adds the `release` target: DIR/release/ gets
# the program named PRODUCT-VERSION-ARCH.exe, SHA256SUMS and a manifest for
# Windows' package manager (cmake/release_folder.cmake). DOWNLOAD_URL is the
# web folder the program is published in; its name is appended.
#
# SOURCE_DATE_EPOCH, when set in the environment of the build, is the signing
# time and the manifest's release date, so that a release can be made again
# byte for byte.

set(SIGN_PKCS12 "" CACHE FILEPATH "Code-signing certificate and key (.pfx/.p12); empty: the installer is not signed")
set(SIGN_PASSWORD_FILE "" CACHE FILEPATH "A file holding the password of SIGN_PKCS12")
set(SIGN_TIMESTAMP_URL "" CACHE STRING "Optional RFC 3161 time-stamp server for the signature")
set(DOWNLOAD_URL "https://downloads.quillmar.example/plugins/" CACHE STRING
    "The web folder the release's installer is published in (the package manifest's download address)")

if(SIGN_PKCS12 OR SIGN_PASSWORD_FILE)
  if(NOT SIGN_PKCS12 OR NOT SIGN_PASSWORD_FILE)
    message(FATAL_ERROR "Signing needs both SIGN_PKCS12 and SIGN_PASSWORD_FILE")
  endif()
  foreach(_file SIGN_PKCS12 SIGN_PASSWORD_FILE)
    if(NOT EXISTS "${${_file}}" OR IS_DIRECTORY "${${_file}}")
      message(FATAL_ERROR "${_file}: no file ${${_file}}")
    endif()
  endforeach()
  if(SIGN_TIMESTAMP_URL AND NOT SIGN_TIMESTAMP_URL MATCHES "^https?://[^ ]+$")
    message(FATAL_ERROR "SIGN_TIMESTAMP_URL \"${SIGN_TIMESTAMP_URL}\" is not an http:// or https:// address")
  endif()
  find_program(OSSLSIGNCODE osslsigncode REQUIRED)
  set(INSTALLER_SIGNED ON)
else()
  set(INSTALLER_SIGNED OFF)
  message(NOTICE "The installer will not be signed (set SIGN_PKCS12 and SIGN_PASSWORD_FILE to sign it).")
endif()

if(NOT DOWNLOAD_URL MATCHES "^https?://[^ \"]+/$")
  message(FATAL_ERROR "DOWNLOAD_URL \"${DOWNLOAD_URL}\" must be an http:// or https:// folder address ending in /")
endif()

function(installer_sign target)
  if(NOT INSTALLER_SIGNED)
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOSSLSIGNCODE=${OSSLSIGNCODE} -DPROGRAM=$<TARGET_FILE:${target}>
            -DPKCS12=${SIGN_PKCS12} -DPASSWORD_FILE=${SIGN_PASSWORD_FILE}
            "-DDESCRIPTION=${INSTALLER_PRODUCT_NAME}" -DURL=${MAKER_URL}
            -DTIMESTAMP_URL=${SIGN_TIMESTAMP_URL}
            -P ${PROJECT_SOURCE_DIR}/cmake/sign.cmake
    COMMENT "Signing ${target}"
    VERBATIM)
endfunction()

function(installer_add_release target)
  if(INSTALLER_ARCH STREQUAL "x86_64")
    set(_arch x64)
  elseif(INSTALLER_ARCH STREQUAL "i686")
    set(_arch x86)
  else()
    message(FATAL_ERROR "No release name for the architecture ${INSTALLER_ARCH}")
  endif()
  add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DOUT_DIR=${CMAKE_BINARY_DIR}/release
            "-DPRODUCT_NAME=${INSTALLER_PRODUCT_NAME}" -DVERSION=${PRODUCT_VERSION} -DARCH=${_arch}
            -DMAKER_URL=${MAKER_URL} -DDOWNLOAD_URL=${DOWNLOAD_URL}
            -P ${PROJECT_SOURCE_DIR}/cmake/release_folder.cmake
    DEPENDS ${target}
    COMMENT "Release folder ${CMAKE_BINARY_DIR}/release"
    VERBATIM)
endfunction()
