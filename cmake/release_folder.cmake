cmake_minimum_required(VERSION 3.25)
# Fills a release folder, run as
#   cmake -DPROGRAM=file -DOUT_DIR=dir -DPRODUCT_NAME=text -DVERSION=x.y.z
#         -DARCH=x64|x86 -DMAKER_URL=address -DDOWNLOAD_URL=folder-address
#         -P release_folder.cmake
# OUT_DIR gets, and keeps nothing else than:
#   PRODUCT-VERSION-ARCH.exe  the program (spaces in the name become hyphens)
#   SHA256SUMS                its SHA-256, in the format `sha256sum -c` reads
#   winget/                   the three manifest files of Windows' package
#                             manager (schema 1.6.0): version, installer and
#                             default locale
# SOURCE_DATE_EPOCH in the environment, when set, gives the release date.
foreach(_required PROGRAM OUT_DIR PRODUCT_NAME VERSION ARCH MAKER_URL DOWNLOAD_URL)
  if(NOT DEFINED ${_required})
    message(FATAL_ERROR "release_folder.cmake: ${_required} is required")
  endif()
endforeach()

string(REPLACE " " "-" _stem "${PRODUCT_NAME}")
set(_name "${_stem}-${VERSION}-${ARCH}.exe")
# The package identifier: publisher and product, as the package manager's
# repository names them ("Quillmar Plugins" -> Quillmar.Plugins).
string(REPLACE " " "." _identifier "${PRODUCT_NAME}")

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}/winget")
file(COPY_FILE "${PROGRAM}" "${OUT_DIR}/${_name}")
file(SHA256 "${OUT_DIR}/${_name}" _sha256)
file(WRITE "${OUT_DIR}/SHA256SUMS" "${_sha256}  ${_name}\n")
string(TOUPPER "${_sha256}" _sha256_upper)

set(_release_date "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH \"$ENV{SOURCE_DATE_EPOCH}\" is not a number of seconds")
  endif()
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH itself.
  string(TIMESTAMP _date "%Y-%m-%d" UTC)
  set(_release_date "ReleaseDate: ${_date}\n")
endif()

set(_manifest_version 1.6.0)
set(_head "# Windows Package Manager manifest, made by the release build.\n"
          "PackageIdentifier: ${_identifier}\nPackageVersion: \"${VERSION}\"\n")
string(CONCAT _head ${_head})

file(WRITE "${OUT_DIR}/winget/${_identifier}.yaml"
  "${_head}DefaultLocale: en-US\nManifestType: version\nManifestVersion: ${_manifest_version}\n")

# The installer asks for administrator rights itself and writes for every
# user of the machine. Exit statuses of its unattended mode: 0 installed,
# 1 installed with failures (its log says which), 2 bad command line, 3 no
# plug-in folder found, 4 another instance running.
file(WRITE "${OUT_DIR}/winget/${_identifier}.installer.yaml"
  "${_head}"
  "InstallerLocale: en-US\n"
  "InstallerType: exe\n"
  "Scope: machine\n"
  "ElevationRequirement: elevatesSelf\n"
  "InstallModes:\n- interactive\n- silent\n"
  "InstallerSwitches:\n"
  "  Silent: /S\n"
  "  SilentWithProgress: /S\n"
  "  InstallLocation: /DIR=\"<INSTALLPATH>\"\n"
  "  Log: /LOG=\"<LOGPATH>\"\n"
  "ExpectedReturnCodes:\n"
  "- InstallerReturnCode: 1\n  ReturnResponse: contactSupport\n"
  "- InstallerReturnCode: 2\n  ReturnResponse: invalidParameter\n"
  "- InstallerReturnCode: 3\n  ReturnResponse: missingDependency\n"
  "- InstallerReturnCode: 4\n  ReturnResponse: installInProgress\n"
  "- InstallerReturnCode: 5\n  ReturnResponse: systemNotSupported\n"
  "UpgradeBehavior: install\n"
  "${_release_date}"
  "Installers:\n"
  "- Architecture: ${ARCH}\n"
  "  InstallerUrl: ${DOWNLOAD_URL}${_name}\n"
  "  InstallerSha256: ${_sha256_upper}\n"
  "ManifestType: installer\nManifestVersion: ${_manifest_version}\n")

file(WRITE "${OUT_DIR}/winget/${_identifier}.locale.en-US.yaml"
  "${_head}"
  "PackageLocale: en-US\n"
  "Publisher: ${PRODUCT_NAME}\n"
  "PublisherUrl: ${MAKER_URL}\n"
  "PackageName: ${PRODUCT_NAME}\n"
  "PackageUrl: ${MAKER_URL}\n"
  "License: Proprietary\n"
  "ShortDescription: Filter plug-ins for image editors, installed into the plug-in folders the installer finds.\n"
  "ManifestType: defaultLocale\nManifestVersion: ${_manifest_version}\n")

message(STATUS "Release: ${OUT_DIR}/${_name} (SHA-256 ${_sha256})")
