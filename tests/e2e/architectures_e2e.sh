#!/usr/bin/env bash
# The plug-in builds of each editor's architecture, end to end under Wine,
# each case in a fresh copy of the session's prefix:
#   architectures_e2e.sh CASE INSTALLER X86_ONLY_INSTALLER PLUGIN_HOST PAYLOAD_DIR BITS
# INSTALLER carries the demo payload (x86 and x64 builds of each plug-in),
# X86_ONLY_INSTALLER the same presets with x86 builds only; PLUGIN_HOST is
# the stand-in editor of this flavour, a BITS-bit (64 or 32) process.
# Cases:
#   editors           the 64-bit and the 32-bit editor of
#                     tests/fixtures/architectures: /S into each; each folder
#                     holds the builds of its editor's machine byte for byte,
#                     the log says whose machine chose them; the plug-in
#                     host loads and calls what was written for an editor of
#                     its own bitness ("Quillmar++ x64" in a 64-bit process,
#                     "Quillmar++ x86" in a 32-bit one) and can't load the
#                     other editor's
#   one_architecture  the x86-only installer into a folder of no editor
#                     (whose host is taken to be of the system's own
#                     machine, x64): status 5, no plug-in file written, the
#                     presets still written, the log's one sentence and
#                     result
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
# shellcheck source=installer_e2e_lib.sh
source "$here/installer_e2e_lib.sh"

usage="usage: architectures_e2e.sh CASE INSTALLER X86_ONLY_INSTALLER PLUGIN_HOST PAYLOAD_DIR BITS"
case_name=${1:?$usage}
installer=${2:?$usage}
x86_only=${3:?$usage}
plugin_host=${4:?$usage}
payload=${5:?$usage}
bits=${6:?$usage}
session=${WINE_SESSION_DIR:?WINE_SESSION_DIR is not set: run the tests through ctest}

trap e2e_cleanup EXIT
e2e_prefix "$session" || exit 1
e2e_machine "$repo/tests/fixtures/architectures" || exit 1
cp "$installer" "$E2E_SETUP/installer.exe"
cp "$x86_only" "$E2E_SETUP/x86-only.exe"
cp "$plugin_host" "$E2E_SETUP/plugin-host.exe"
LOG='C:\Setup\install.log'

EDITOR64='C:\Program Files\Macromedia\Fireworks 8\Plug-Ins\Quillmar\'
EDITOR32_HOST="$WINEPREFIX/drive_c/Program Files (x86)/Ulead Systems/Ulead PhotoImpact 11/Plugin/Quillmar"
EDITOR64_HOST="$WINEPREFIX/drive_c/Program Files/Macromedia/Fireworks 8/Plug-ins/Quillmar"

run() {  # run PROGRAM ARGS...: a program of C:\Setup with a fresh log; its exit status
  rm -f "$E2E_SETUP/install.log"
  timeout 60 wine "C:\\Setup\\$1" "${@:2}" "/LOG=$LOG"
}

read_log() {  # the log's lines without their times
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3-
}

builds_of() {  # builds_of FOLDER MACHINE: both plug-ins, byte for byte the builds of that machine
  cmp -s "$payload/$2/QUILLMAR++.8BF" "$1/Quillmar++.8bf" && cmp -s "$payload/$2/STONECARVE.8BF" "$1/Stonecarve.8bf"
}

host_run() {  # host_run WINDOWS-PATH: the plug-in host on a plug-in; its output in HOST_OUT, its status
  HOST_OUT=$(timeout 60 wine 'C:\Setup\plugin-host.exe' "$1" 2>&1 | tr -d '\r')
  return "${PIPESTATUS[0]}"
}

case $case_name in
editors)
  # The first folder found is the 64-bit editor's: /S without /DIR takes it.
  run installer.exe /S
  check "into the 64-bit editor: status 0" test $? = 0
  read_log >"$E2E_WORK/log64"
  check "the log names the 64-bit editor's folder" grep -qxF "chosen folder: $EDITOR64" "$E2E_WORK/log64"
  check "the log: x64 builds, the editor's machine" grep -qxF "plug-ins for: x64 (the editor's)" "$E2E_WORK/log64"
  check "the x64 builds written, byte for byte" builds_of "$EDITOR64_HOST" x64
  check "the x86 builds logged as left out" grep -qxF 'build left out: x86\QUILLMAR++.8BF (the editor loads x64 plug-ins)' "$E2E_WORK/log64"

  # The 32-bit editor's folder, as the list shows it (the second entry).
  editor32=$(sed -n 's/^folder found: //p' "$E2E_WORK/log64" | sed -n 2p)
  check "the 32-bit editor's folder is found" test -n "$editor32"
  run installer.exe /S "/DIR=${editor32%\\}"
  check "into the 32-bit editor: status 0" test $? = 0
  read_log >"$E2E_WORK/log32"
  check "the log: x86 builds, the editor's machine" grep -qxF "plug-ins for: x86 (the editor's)" "$E2E_WORK/log32"
  check "the x86 builds written, byte for byte" builds_of "$EDITOR32_HOST" x86

  # What was written for an editor of the host's own bitness loads and
  # answers; the other editor's build doesn't load in this process.
  if [[ $bits == 64 ]]; then
    own="${EDITOR64}Quillmar++.8bf" own_label="Quillmar++ x64" other="${editor32}Quillmar++.8bf"
  else
    own="${editor32}Quillmar++.8bf" own_label="Quillmar++ x86" other="${EDITOR64}Quillmar++.8bf"
  fi
  host_run "$own"
  check "a $bits-bit process loads and calls its editor's plug-in (status 0)" test $? = 0
  check "it is the $own_label build" grep -qF "($own_label)" <<<"$HOST_OUT"
  check "its entry answered 0" grep -qxF "entry answered 0" <<<"$HOST_OUT"
  host_run "$other"
  check "the other editor's build does not load in a $bits-bit process (status 1)" test $? = 1
  ;;

one_architecture)
  mine='C:\Plug-ins of no editor\'
  mkdir -p "$WINEPREFIX/drive_c/Plug-ins of no editor"
  run x86-only.exe /S "/DIR=${mine%\\}"
  check "status 5: no plug-in for this editor" test $? = 5
  folder="$WINEPREFIX/drive_c/Plug-ins of no editor"
  check "no plug-in file written" test -z "$(ls -A "$folder")"
  check "the presets are still written" \
    bash -c "wine reg query 'HKCU\\Software\\Quillmar\\Penumbrix' /v Portrait12 >/dev/null 2>&1"
  read_log >"$E2E_WORK/log"
  check "the log: the system's machine" \
    grep -qxF "plug-ins for: x64 (the system's: the editor's are not known)" "$E2E_WORK/log"
  check "the log says it in one sentence" grep -qxF \
    "No plug-in was installed: this editor loads x64 plug-ins, and this installer has x86 ones only." "$E2E_WORK/log"
  check "the result last" test "$(tail -n 1 "$E2E_WORK/log")" = "result: no plug-in installed"
  ;;

*)
  fail "unknown case $case_name"
  ;;
esac

exit $((failures > 0))
