cmake_minimum_required(VERSION 3.25)
# Generates a payload's resource list (see payload.cmake): the top-level files
# and those of the architecture folders x86/, x64/ and arm64/. Run as
#   cmake -DPAYLOAD_DIR=dir -DMODE=rc|table|check -DOUTPUT=file
#         [-DCHECK_TOOL=payload-check -DCHECK=ERROR|WARN] -P payload_generate.cmake
# MODE rc: resource statements for windres. MODE table: the portable
# backend's resource table, a C++ source. MODE check: the check alone.
# With CHECK_TOOL, the payload is first checked by the installer's own
# decision code (tools/payload-check; the list it reads is written to
# OUTPUT.list.RUN, RUN a name of the run's own): CHECK ERROR stops with its findings, CHECK WARN reports them
# and goes on.

# The resource name of a payload file: %XX escapes decoded (a % without two
# hexadecimal digits stays as it is), then capitals.
function(_payload_resource_name file_name out)
  set(rest "${file_name}")
  set(name "")
  while(TRUE)
    string(REGEX MATCH "%[0-9A-Fa-f][0-9A-Fa-f]" escape "${rest}")
    if(escape STREQUAL "")
      break()
    endif()
    string(FIND "${rest}" "${escape}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(SUBSTRING "${escape}" 1 2 hex)
    math(EXPR code "0x${hex}")
    if(code LESS 32 OR code GREATER 126)
      message(FATAL_ERROR "payload file ${file_name}: %${hex} is not a printable ASCII character")
    endif()
    string(ASCII ${code} char)
    string(APPEND name "${before}${char}")
    math(EXPR after "${at} + 3")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endwhile()
  string(APPEND name "${rest}")
  string(TOUPPER "${name}" name)
  if(name STREQUAL "")
    message(FATAL_ERROR "payload file ${file_name}: empty resource name")
  endif()
  if(NOT name MATCHES "^[ -~]+$")
    message(FATAL_ERROR "payload file ${file_name}: resource names are printable ASCII (use %XX escapes)")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Text as a quoted string of the resource compiler: "" and \\ inside.
function(_payload_rc_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\"\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Text as a C++ string literal.
function(_payload_cpp_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${PAYLOAD_DIR}")
  message(FATAL_ERROR "payload folder ${PAYLOAD_DIR} does not exist")
endif()

# The top-level files are resources of type 3000; the files of each
# architecture folder resources of that folder's type (the same table as
# install/payload_architecture.h). Names are unique within a type.
set(architecture_folders x86 x64 arm64)
set(architecture_types 3001 3002 3003)
set(files "")
set(types "")
set(names "")
function(_payload_add_folder folder type)
  file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
  list(FILTER entries EXCLUDE REGEX "/\\.[^/]*$")
  list(SORT entries)
  set(type_names "")
  foreach(entry ${entries})
    get_filename_component(file_name "${entry}" NAME)
    if(IS_DIRECTORY "${entry}")
      if(type EQUAL 3000 AND file_name IN_LIST architecture_folders)
        continue()
      endif()
      message(FATAL_ERROR "payload ${PAYLOAD_DIR}: the folder ${entry} is not payload "
                          "(architecture folders are x86, x64 and arm64, beside the top-level files)")
    endif()
    _payload_resource_name("${file_name}" name)
    list(FIND type_names "${name}" seen)
    if(NOT seen EQUAL -1)
      message(FATAL_ERROR "payload ${folder}: two files give the resource name ${name}")
    endif()
    list(APPEND type_names "${name}")
    list(APPEND files "${entry}")
    list(APPEND types "${type}")
    list(APPEND names "${name}")
  endforeach()
  set(files "${files}" PARENT_SCOPE)
  set(types "${types}" PARENT_SCOPE)
  set(names "${names}" PARENT_SCOPE)
endfunction()
_payload_add_folder("${PAYLOAD_DIR}" 3000)
foreach(folder type IN ZIP_LISTS architecture_folders architecture_types)
  if(IS_DIRECTORY "${PAYLOAD_DIR}/${folder}")
    _payload_add_folder("${PAYLOAD_DIR}/${folder}" ${type})
  endif()
endforeach()

# Several targets' builds may run this rule for one OUTPUT at the same time
# (the installer programs share their .rc file and its dependencies): each
# run works in files of its own and puts OUTPUT in place in one rename, so
# that no run reads another's half-written file.
string(TIMESTAMP now "%s%f")
string(RANDOM LENGTH 12 RANDOM_SEED "${now}" run_id)

if(CHECK_TOOL)
  set(list_text "")
  foreach(file type name IN ZIP_LISTS files types names)
    string(APPEND list_text "${type}\t${name}\t${file}\n")
  endforeach()
  file(WRITE "${OUTPUT}.list.${run_id}" "${list_text}")
  execute_process(COMMAND "${CHECK_TOOL}" "${OUTPUT}.list.${run_id}" RESULT_VARIABLE check_status
                  OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
  file(REMOVE "${OUTPUT}.list.${run_id}")
  string(STRIP "${findings}" findings)
  # Indented, so that CMake shows each finding on a line of its own.
  string(REPLACE "\n" "\n  " findings "  ${findings}")
  if(check_status EQUAL 1 AND CHECK STREQUAL "WARN")
    message(WARNING "payload ${PAYLOAD_DIR} (PAYLOAD_CHECK=WARN, built anyway):\n${findings}")
  elseif(NOT check_status EQUAL 0)
    message(FATAL_ERROR "payload ${PAYLOAD_DIR} would misbehave in the installer:\n${findings}\n"
                        "(PAYLOAD_CHECK=WARN builds it anyway, for tests of the installer's own guards)")
  endif()
endif()

set(text "")
if(MODE STREQUAL "check")
  return()
elseif(MODE STREQUAL "rc")
  string(APPEND text "// Payload resources, generated from ${PAYLOAD_DIR}: do not edit.\n"
                     "// A LANGUAGE line stands between the statements: the resource compiler\n"
                     "// would join two adjacent strings.\n")
  foreach(file type name IN ZIP_LISTS files types names)
    _payload_rc_string("${name}" rc_name)
    _payload_rc_string("${file}" rc_file)
    string(APPEND text "LANGUAGE 0x09, 0x01\n${rc_name} ${type} ${rc_file}\n")
  endforeach()
elseif(MODE STREQUAL "table")
  string(APPEND text "// Payload resources, generated from ${PAYLOAD_DIR}: do not edit.\n"
                     "#include \"platform/portable/resource_table.h\"\n\nnamespace {\n\n")
  set(entries "")
  set(index 0)
  foreach(file type name IN ZIP_LISTS files types names)
    file(SIZE "${file}" size)
    _payload_cpp_string("${name}" cpp_name)
    if(size EQUAL 0)
      string(APPEND entries "    {${type}, ${cpp_name}, nullptr, 0},\n")
    else()
      file(READ "${file}" hex HEX)
      string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
      # Sixteen bytes to a line.
      string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
      string(APPEND text "const plat::BYTE kResource${index}[] = {\n    ${bytes}\n};\n")
      string(APPEND entries "    {${type}, ${cpp_name}, kResource${index}, sizeof kResource${index}},\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(index EQUAL 0)
    string(APPEND text "const plat::portable::ResourceTableRegistration kRegistration(nullptr, 0);\n")
  else()
    string(APPEND text "\nconst plat::portable::ResourceEntry kPayload[] = {\n${entries}};\n\n"
                       "const plat::portable::ResourceTableRegistration kRegistration(kPayload, ${index});\n")
  endif()
  string(APPEND text "\n}  // namespace\n")
else()
  message(FATAL_ERROR "MODE must be rc, table or check")
endif()

file(WRITE "${OUTPUT}.${run_id}" "${text}")
file(RENAME "${OUTPUT}.${run_id}" "${OUTPUT}")
