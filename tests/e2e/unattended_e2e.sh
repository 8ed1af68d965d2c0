#!/usr/bin/env bash
# End-to-end tests of the installer's command line under Wine, each in a
# fresh copy of the session's prefix with a machine fixture:
#   unattended_e2e.sh CASE INSTALLER DRIVER PAYLOAD_DIR VIEW
# VIEW is the registry view (32 or 64) the installer writes HKLM keys in.
# Cases:
#   silent_install    /s into the demo's first folder: payload byte for byte
#                     (an old copy replaced), exit 0, the UTF-8 log line by
#                     line, the Apps-list entry's values; then the entry's
#                     QuietUninstallString: the payload files and values gone,
#                     another maker's plug-in and an unrelated value kept,
#                     entry, record and the installer's copy gone (the
#                     temporary copy, run from a new folder in the Windows
#                     folder's Temp, not a planted one, removed with its
#                     folder at the next start of the prefix)
#   skip              /SKIP=STONECARVE into a new /DIR folder: Stonecarve left
#                     out and logged; the uninstall removes the created folder
#   bad_command_line  a table of bad lines: status 2 and nothing written; a
#                     bad line without /S shows the reason and the usage
#   usage             /? shows the usage, status 0
#   window_log        /LOG without /S: the window as ever, its installation
#                     logged; the window's installation is recorded too
#   no_folder         no editor and no /DIR: status 3, nothing written
#   another_instance  /S while the window runs: status 4, nothing written
#   two_folders       two installations, one entry and one record; the
#                     UninstallString's box lists both folders, Yes removes both
#   user_named_folder a folder only the current user's keys name: with
#                     dot-dot (System32 through "igrafx\..") never offered;
#                     a plain one not taken by /S without /DIR (status 3,
#                     nothing written, the log says why); /DIR still can
#   record_kept_aside an installation finding the record damaged keeps it
#                     aside and says so; the uninstall removes both
#                     installations' files and the record kept aside
#   log_links         /LOG naming a planted link to a file, an existing file,
#                     or a file behind a folder link: the file linked to is
#                     neither truncated nor written, the existing file is
#                     added to, and no log is made through the folder link
#   link_attacks      links standing in for junctions a standard user plants
#                     in a folder they can write: a maker folder that is a
#                     link refuses the installation; a folder swapped for a
#                     link after the installation makes the uninstall remove
#                     nothing through it: the files linked to are untouched,
#                     the log says why, and the record keeps the entries
#   damaged_record    a changed, a missing and an unreadable record: status 1,
#                     a box says why, nothing removed; the intact record then
#                     uninstalls
#   beyond_code_page  a Western machine (code page 1252) with folders of
#                     Polish and Greek names: installed into byte for byte
#                     (the first found, then one given by /DIR), logged and
#                     recorded (UTF-8) by their names; the uninstall's box
#                     names both, Yes removes both installations
#   japanese_beyond   the Japanese locale (code page 932), a folder of
#                     Chinese characters: found, installed into, logged; a
#                     record of the first form (code page 932 text) removes
#                     exactly the file it lists
# With PLUGIN_HOST and DEMO_PLUGIN (the stand-in editor and a real plug-in
# DLL of the build's architecture) as arguments 6 and 7:
#   replace_loaded    /S while the editor has the old plug-in loaded: the
#                     editor keeps running and calls it again afterwards, the
#                     path holds the new bytes, the old file is set aside
#                     under a name no editor loads and its deletion is pending;
#                     the prefix's restart carries it out
#   uninstall_loaded  the quiet uninstall while the editor has an installed
#                     plug-in loaded: status 0, the plug-in gone from its name,
#                     the log says it goes at the next restart, which does so
# and with HOLDER (holds a file without any sharing) and the installer's
# traced twin as arguments 8 and 9:
#   held_silent       /S while a program holds the old plug-in without delete
#                     sharing: status 1, the old file intact under its name,
#                     the log names the holder (a scripted answer where the
#                     Restart Manager names none, as Wine's does) after the
#                     real Restart Manager session was made and ended; the
#                     quiet uninstall of a file held so: status 1, the file
#                     kept, the log says what holds it
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
# shellcheck source=installer_e2e_lib.sh
source "$here/installer_e2e_lib.sh"

case_name=${1:?usage: unattended_e2e.sh CASE INSTALLER DRIVER PAYLOAD_DIR VIEW}
installer=${2:?installer missing}
driver=${3:?driver missing}
payload=${4:?payload folder missing}
view=${5:?registry view missing}
plugin_host=${6:-}
demo_plugin=${7:-}
holder=${8:-}
traced=${9:-}
session=${WINE_SESSION_DIR:?WINE_SESSION_DIR is not set: run the tests through ctest}
machines=$repo/tests/fixtures/machines

trap e2e_cleanup EXIT
e2e_prefix "$session" || exit 1

BOX_TITLE="Quillmar Plugins"
BOX_TEXT=65535  # a message box's text item
ENTRY_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuillmarPlugins'
FIRST='C:\Program Files\Adobe\Adobe Photoshop Cs2\Plug-Ins\Quillmar\'
SECOND='C:\Program Files\Adobe\Photoshop Elements 3.0\Plug-Ins\Quillmar\'
# The installer's Program Files folder: a 32-bit program's on 64-bit Windows is "Program Files (x86)".
if [[ $view == 32 ]]; then PROGRAM_FILES='C:\Program Files (x86)'; else PROGRAM_FILES='C:\Program Files'; fi
SETUP="$PROGRAM_FILES\Quillmar\Plugins Setup"
SETUP_HOST="$WINEPREFIX/drive_c/${PROGRAM_FILES#C:\\}/Quillmar/Plugins Setup"
LOG='C:\Setup\install.log'

host() {  # the host path of a Windows path on drive C: (the prefix resolves case itself; the fixtures' spelling is kept)
  local path=${1#C:\\}
  path=${path//\\//}
  # The demo's folders exist in the fixture's spelling: find each level without regard to case.
  local result=$WINEPREFIX/drive_c part
  IFS=/ read -ra parts <<<"$path"
  for part in "${parts[@]}"; do
    [[ -z $part ]] && continue
    local match
    match=$(find "$result" -maxdepth 1 -iname "$part" -print -quit 2>/dev/null)
    result=${match:-$result/$part}
  done
  echo "$result"
}

installer_run() {  # the installer with arguments; its exit status (124: it hung, e.g. on a box)
  timeout 60 wine 'C:\Setup\installer.exe' "$@"
}

query() {  # query KEY [VALUE]: the key's values (or one value) as reg prints them, in the installer's view; nothing when missing
  local out
  if (($# > 1)); then
    out=$(wine reg query "$1" /v "$2" /reg:"$view" 2>/dev/null) || return 0
  else
    out=$(wine reg query "$1" /reg:"$view" 2>/dev/null) || return 0
  fi
  tr -d '\r' <<<"$out"
}

value_of() {  # value_of KEY NAME: the data of one value
  query "$1" "$2" | sed -nE "s/^ +$2 +REG_[A-Z_]+ +(.*)\$/\\1/p"
}

key_exists() { wine reg query "$1" /reg:"$view" >/dev/null 2>&1; }

uninstall_with() {  # runs an uninstall command line as the Apps list does; its exit status
  local command=$1
  eval "set -- $command"
  timeout 60 wine "$@"
}

payload_present() {  # payload_present FOLDER: both plug-ins, byte for byte their x64 builds (the system's machine)
  cmp -s "$payload/x64/QUILLMAR++.8BF" "$1/Quillmar++.8bf" && cmp -s "$payload/x64/STONECARVE.8BF" "$1/Stonecarve.8bf"
}

payload_file_present() {  # payload_file_present NAME: the payload's file in the first folder, byte for byte
  cmp -s "$payload/x64/${1^^}" "$(host "$FIRST")/$1"
}

nothing_written() {  # nothing_written DESCRIPTION: no payload file, value, entry or installer copy anywhere
  local target
  target=$(host "$FIRST")
  check "$1: no payload file" test ! -e "$target/Quillmar++.8bf"
  check "$1: no preset value" test -z "$(query 'HKCU\Software\Quillmar\Penumbrix')"
  check "$1: no Apps-list entry" test -z "$(query "$ENTRY_KEY")"
  check "$1: no installer copy" test ! -e "$SETUP_HOST"
}

with_box() {  # with_box ANSWER COMMAND...: runs the command until its box shows, keeps the box's text
  # in BOX, answers it (1 OK, 6 Yes, 7 No); returns the command's exit status
  "${@:2}" &
  local pid=$!
  BOX=$(e2e_driver find "$BOX_TITLE" text $BOX_TEXT | sed -n 's/^text [0-9]*: //p')
  e2e_driver find "$BOX_TITLE" command "$1" >/dev/null
  wait $pid
}

folders_logged() {  # folders_logged FIXTURE: the log's folders found are the fixture's list (UTF-8 both)
  tr -d '\r' <"$1/expected.txt" | grep -v '^$' | sed 's/^/folder found: /' >"$E2E_WORK/expected-folders"
  grep '^folder found: ' "$E2E_WORK/log" >"$E2E_WORK/folders"
  diff -u "$E2E_WORK/expected-folders" "$E2E_WORK/folders"
}

first_form_record() {  # first_form_record ENCODING FILE ENTRY...: a record as an installer of the system's
  # code page wrote it (its header says record 1; no encoding line), the entries given as UTF-8
  python3 - "$@" <<'PY'
import sys
encoding, path, entries = sys.argv[1], sys.argv[2], sys.argv[3:]
body = b"Quillmar plug-in installer record 1\r\n" + b"".join(e.encode(encoding) + b"\r\n" for e in entries)
check = 2166136261
for byte in body:
    check = ((check ^ byte) * 16777619) & 0xFFFFFFFF
open(path, "wb").write(body + b"end\t%d\t%08x\r\n" % (len(entries), check))
PY
}

pending_deletions() {  # the Session Manager's pending renames, one string a line
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null |
    tr -d '\r'
}

restart_prefix() {  # ends every process of the prefix and starts it again, as a restart of Windows
  wineserver -k
  wine wineboot -r >/dev/null 2>&1
  wineserver -w
}

editor_start() {  # editor_start PLUGIN-PATH: the stand-in editor keeps it loaded until editor_stop
  cp "$plugin_host" "$E2E_SETUP/plugin-host.exe"
  rm -f "$E2E_SETUP/release" "$E2E_SETUP/release.ready"
  wine 'C:\Setup\plugin-host.exe' "$1" 'C:\Setup\release' >"$E2E_WORK/editor.out" 2>&1 &
  EDITOR_PID=$!
  for _ in $(seq 300); do [[ -e $E2E_SETUP/release.ready ]] && return 0; sleep 0.1; done
  cat "$E2E_WORK/editor.out" >&2
  return 1
}

editor_stop() {  # lets the editor call its plug-in again and end; its exit status
  touch "$E2E_SETUP/release"
  wait "$EDITOR_PID"
}

case $case_name in
replace_loaded)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  target=$(host "$FIRST")
  cp "$demo_plugin" "$target/Quillmar++.8bf"
  check "the editor has the old plug-in loaded" editor_start "${FIRST}Quillmar++.8bf"
  installer_run /S "/LOG=$LOG"
  check "exit status 0" test $? = 0
  check "the editor still runs" kill -0 "$EDITOR_PID"
  check "payload byte for byte" payload_present "$target"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "log: replaced while in use" \
    grep -qxF "file replaced; the old file is removed at restart: ${FIRST}Quillmar++.8bf" "$E2E_WORK/log"
  check "log: installed" test "$(tail -n 1 "$E2E_WORK/log")" = "result: installed"
  check "the old plug-in is set aside under a name no editor loads" cmp -s "$demo_plugin" "$target/~inst0000.old"
  check "nothing but the payload's names ends in .8bf" \
    test "$(cd "$target" && ls | grep -i '\.8bf$' | sort | tr '\n' ' ')" = "Quillmar++.8bf Stonecarve.8bf "
  check "its deletion is pending" grep -qiF 'Quillmar\~inst0000.old' <(pending_deletions)
  editor_stop
  check "the editor called its old plug-in again and ended well" test $? = 0
  restart_prefix
  check "after a restart the old plug-in is gone" test ! -e "$target/~inst0000.old"
  check "and the new one stays" payload_present "$target"
  ;;

uninstall_loaded)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  target=$(host "$FIRST")
  installer_run /S
  check "installed" test $? = 0
  # The editor loads a real plug-in under the installed one's name.
  cp "$demo_plugin" "$target/Quillmar++.8bf"
  check "the editor has the installed plug-in loaded" editor_start "${FIRST}Quillmar++.8bf"
  uninstall_with "$(value_of "$ENTRY_KEY" QuietUninstallString) \"/LOG=$LOG\""
  check "quiet uninstall: exit status 0" test $? = 0
  check "the plug-ins are gone from their names" test ! -e "$target/Quillmar++.8bf" -a ! -e "$target/Stonecarve.8bf"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "log: removed at the next restart" grep -qF "file removed at the next restart: ${FIRST}Quillmar++.8bf" "$E2E_WORK/log"
  check "log: uninstalled" test "$(tail -n 1 "$E2E_WORK/log")" = "result: uninstalled"
  check "the Apps-list entry is gone" test -z "$(query "$ENTRY_KEY")"
  check "nothing ends in .8bf" test -z "$(cd "$target" && ls | grep -i '\.8bf$')"
  check "its deletion is pending" grep -qiF 'Quillmar\~inst0000.old' <(pending_deletions)
  editor_stop
  check "the editor called its plug-in again and ended well" test $? = 0
  restart_prefix
  check "after a restart the plug-in is gone" test ! -e "$target/~inst0000.old"
  ;;

held_silent)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$traced" "$driver"
  target=$(host "$FIRST")
  printf 'the old plug-in\n' >"$target/Quillmar++.8bf"
  check "the helper holds the file" e2e_hold "$holder" "${FIRST}Quillmar++.8bf"
  INSTALLER_TRACE_FILE=$(e2e_win "$E2E_WORK/trace.txt") INSTALLER_HOLDING_PROGRAM="Scripted Editor" \
    installer_run /S "/LOG=$LOG"
  check "exit status 1" test $? = 1
  check "the old file is intact under its name" test "$(cat "$target/Quillmar++.8bf")" = "the old plug-in"
  check "no set-aside or temporary file" test "$(ls -A "$target" | sort | tr '\n' ' ')" = "Quillmar++.8bf Stonecarve.8bf "
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "log: the holder named" grep -qxF "${FIRST}Quillmar++.8bf is in use by Scripted Editor." "$E2E_WORK/log"
  check "log: installed with failures" test "$(tail -n 1 "$E2E_WORK/log")" = "result: installed with failures"
  sessions=$(tr -d '\r' <"$E2E_WORK/trace.txt" | grep -E '^Rm(StartSession|RegisterResources|GetList|EndSession)\(' |
    sed 's/(.*//' | tr '\n' ' ')
  check "the Restart Manager's session was made, asked and ended" \
    test "$sessions" = "RmStartSession RmRegisterResources RmGetList RmEndSession "
  check "its session started" grep -qx 'RmStartSession(0)' <(tr -d '\r' <"$E2E_WORK/trace.txt")
  check "for the held file" grep -qF "RmRegisterResources(\"${FIRST}Quillmar++.8bf\", 0)" <(tr -d '\r' <"$E2E_WORK/trace.txt")
  # The product itself, unscripted: Wine's Restart Manager names nobody.
  e2e_place "$installer" "$driver"
  installer_run /S "/LOG=$LOG"
  check "unscripted: exit status 1" test $? = 1
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  grep -F " is in use by " "$E2E_WORK/log" >&2
  check "unscripted: the log says what holds it" grep -qF "${FIRST}Quillmar++.8bf is in use by " "$E2E_WORK/log"
  # The quiet uninstall while the installed Stonecarve.8bf is held the same way.
  check "the helper holds Stonecarve.8bf" e2e_hold "$holder" "${FIRST}Stonecarve.8bf"
  uninstall_with "$(value_of "$ENTRY_KEY" QuietUninstallString) \"/LOG=$LOG\""
  check "uninstall: exit status 1" test $? = 1
  check "uninstall: the held file stays under its name" payload_file_present Stonecarve.8bf
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "uninstall: the log says what holds it" grep -qF "${FIRST}Stonecarve.8bf is in use by " "$E2E_WORK/log"
  check "uninstall: the entry stays for another try" test -n "$(query "$ENTRY_KEY")"
  ;;

silent_install)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  target=$(host "$FIRST")
  printf 'an older version\n' >"$target/Quillmar++.8bf"
  printf 'another maker\n' >"$target/Other Maker.8bf"
  wine reg add 'HKCU\Software\Quillmar\Penumbrix' /v Unrelated /t REG_BINARY /d 0102 /f >/dev/null 2>&1
  installer_run /s "/log=$LOG"
  check "exit status 0" test $? = 0
  check "payload byte for byte, the older version replaced" payload_present "$target"

  log=$E2E_SETUP/install.log
  check "the log is UTF-8" iconv -f UTF-8 -t UTF-8 "$log" -o /dev/null
  check "every line starts with its time" test -z "$(tr -d '\r' <"$log" | grep -vE '^[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ')"
  tr -d '\r' <"$log" | cut -d' ' -f3- >"$E2E_WORK/log"
  tr -d '\r' <"$machines/demo/expected.txt" | grep -v '^$' |
    sed 's/^/folder found: /' >"$E2E_WORK/expected-folders"
  grep '^folder found: ' "$E2E_WORK/log" >"$E2E_WORK/folders"
  check "the folders found, in list order" diff -u "$E2E_WORK/expected-folders" "$E2E_WORK/folders"
  check "the chosen folder" grep -qxF "chosen folder: $FIRST" "$E2E_WORK/log"
  check "Quillmar++.8bf: replaced" grep -qxF "file replaced: ${FIRST}Quillmar++.8bf" "$E2E_WORK/log"
  check "Stonecarve.8bf: written" grep -qxF "file written: ${FIRST}Stonecarve.8bf" "$E2E_WORK/log"
  for where in 'HKEY_CURRENT_USER' 'HKEY_LOCAL_MACHINE (64-bit view)' 'HKEY_LOCAL_MACHINE (32-bit view)'; do
    check "40 preset values written: $where" test "$(grep -cF "preset value written: $where Software\\Quillmar\\" "$E2E_WORK/log")" = 40
  done
  check "the result last" test "$(tail -n 1 "$E2E_WORK/log")" = "result: installed"

  program="$SETUP\\setup.exe"
  size=$(($(stat -c %s "$target/Quillmar++.8bf") + $(stat -c %s "$target/Stonecarve.8bf") + $(stat -c %s "$SETUP_HOST/setup.exe")))
  while IFS='|' read -r name expected; do
    check "entry: $name" test "$(value_of "$ENTRY_KEY" "$name")" = "$expected"
  done <<EOF2
DisplayName|Quillmar Plugins
Publisher|Quillmar
DisplayVersion|1.0.0.0
URLInfoAbout|http://www.quillmar.example/
InstallLocation|$SETUP\\
EstimatedSize|$(printf '0x%x' $(((size + 1023) / 1024)))
UninstallString|"$program" /UNINSTALL
QuietUninstallString|"$program" /UNINSTALL /S
NoModify|0x1
NoRepair|0x1
EOF2
  check "the installer's copy is the installer" cmp -s "$installer" "$SETUP_HOST/setup.exe"
  check "the current user's values are recorded under the installing account's key" \
    grep -qaF "HKEY_USERS\\S-1-5-" "$SETUP_HOST/uninstall.dat"

  # A folder under the name the temporary copy's folder would take first,
  # planted beforehand: the uninstall must make a new one, not use it.
  planted="$WINEPREFIX/drive_c/windows/temp/Quillmar uninstall 00"
  mkdir -p "$planted" && printf 'planted' >"$planted/setup.exe"
  uninstall_with "$(value_of "$ENTRY_KEY" QuietUninstallString)"
  check "quiet uninstall: exit status 0" test $? = 0
  check "the payload files are gone" test ! -e "$target/Quillmar++.8bf" -a ! -e "$target/Stonecarve.8bf"
  check "another maker's plug-in is kept" test "$(cat "$target/Other Maker.8bf")" = "another maker"
  check "the unrelated value is kept" test "$(value_of 'HKCU\Software\Quillmar\Penumbrix' Unrelated)" = 0102
  check "the preset values are gone" test -z "$(query 'HKCU\Software\Quillmar\Penumbrix' | grep Portrait)"
  check "the emptied preset keys are gone (current user)" test -z "$(query 'HKCU\Software\Quillmar\Ornalux')"
  for machine_view in 64 32; do
    check "the emptied preset keys are gone (machine, $machine_view-bit view)" \
      bash -c "! wine reg query 'HKLM\\Software\\Quillmar\\Ornalux' /reg:$machine_view >/dev/null 2>&1"
  done
  check "the Apps-list entry is gone" test -z "$(query "$ENTRY_KEY")"
  for _ in $(seq 300); do [[ -e $SETUP_HOST ]] || break; sleep 0.1; done
  check "the installer's copy, its record and folder are gone" test ! -e "$SETUP_HOST"
  check "the maker's folder keeps its other product" test -d "$WINEPREFIX/drive_c/Program Files/Quillmar/Stonecarve"
  temporary=$(ls "$WINEPREFIX"/drive_c/windows/temp/Quillmar\ uninstall\ */setup.exe 2>/dev/null | grep -vF "$planted/" | head -n 1)
  check "a temporary copy did the removal, from a folder of its own in the Windows folder" test -n "$temporary"
  check "the planted folder is left as it was" test "$(cat "$planted/setup.exe")" = "planted"
  check "nothing in the user's temporary folder" test -z "$(ls "$WINEPREFIX"/drive_c/users/*/Temp/ | grep -i qpun)"
  pending=$(wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations 2>/dev/null | tr -d '\r')
  check "the temporary copy is to be removed at the next restart" grep -qi 'Quillmar uninstall.*setup.exe' <<<"$pending"
  # A restart of the prefix carries out the pending removal.
  wineserver -k
  wine reg query 'HKCU\Software' >/dev/null 2>&1
  check "after a restart the temporary copy is gone" test ! -e "$temporary"
  check "and its folder" test ! -e "$(dirname "$temporary")"
  ;;

skip)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  mine='C:\Program Files\Xara\Xara X1\Plugins\Mine\'
  installer_run /S /SKIP=STONECARVE "/DIR=${mine%\\}" "/LOG=$LOG"
  check "exit status 0" test $? = 0
  folder=$(host "$mine")
  check "Quillmar++.8bf byte for byte" cmp "$payload/x64/QUILLMAR++.8BF" "$folder/Quillmar++.8bf"
  check "Stonecarve left out" test ! -e "$folder/Stonecarve.8bf"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log says the folder was created" grep -qxF "folder created: $mine" "$E2E_WORK/log"
  check "the log says Stonecarve was skipped" grep -qxF "skipped: x64\STONECARVE.8BF (component Stonecarve left out)" "$E2E_WORK/log"
  uninstall_with "$(value_of "$ENTRY_KEY" QuietUninstallString)"
  check "uninstall: exit status 0" test $? = 0
  check "the created folder is removed with its file" test ! -e "$folder"
  ;;

bad_command_line)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  while IFS= read -r line; do
    eval "set -- $line"
    installer_run "$@"
    check "bad line [$line]: status 2" test $? = 2
  done <<'EOF2'
/S /BOGUS
/S /SKIP=Nothing
/S /SKIP
/S /DIR=relative\folder
/S /DIR=
/S "/LOG="
/S /DIR=C:\a /DIR=C:\b
/UNINSTALL /S /SKIP=Stonecarve
/BOGUS /S
/S /DIR="C:\a b" extra
EOF2
  nothing_written "after the bad lines"
  with_box 1 wine 'C:\Setup\installer.exe' /SKIP=Stonecarve
  check "without /S: status 2" test $? = 2
  check "a box tells why" grep -qF '/DIR and /SKIP: need /S' <<<"$BOX"
  check "and shows the usage" grep -qF 'Usage: installer [/S]' <<<"$BOX"
  nothing_written "after the box"
  ;;

window_log)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  wine 'C:\Setup\installer.exe' "/LOG=$LOG" &
  pid=$!
  # The begin button, then the finish button.
  e2e_driver find "$E2E_TITLE" click "$BEGIN_X" "$BEGIN_Y" settle click "$FINISH_X" "$FINISH_Y" >/dev/null ||
    fail "the window was not driven"
  wait $pid
  check "the window ends with status 0" test $? = 0
  check "the payload is installed" payload_present "$(host "$FIRST")"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log lists the folders found" test "$(grep -c '^folder found: ' "$E2E_WORK/log")" = 8
  check "the log names the chosen folder" grep -qxF "chosen folder: $FIRST" "$E2E_WORK/log"
  check "the log ends with the result" test "$(tail -n 1 "$E2E_WORK/log")" = "result: installed"
  check "the window's installation has an Apps-list entry" test -n "$(query "$ENTRY_KEY")"
  ;;

usage)
  e2e_place "$installer" "$driver"
  with_box 1 wine 'C:\Setup\installer.exe' '/?'
  check "status 0" test $? = 0
  for switch in /S /DIR= /SKIP= /LOG= /UNINSTALL '3 no target folder' '4 another installer is running'; do
    check "the usage names $switch" grep -qF -- "$switch" <<<"$BOX"
  done
  ;;

no_folder)
  e2e_machine "$machines/empty" || exit 1
  e2e_place "$installer" "$driver"
  installer_run /S "/LOG=$LOG"
  check "exit status 3" test $? = 3
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log says no folder was found" grep -qx 'no plug-in folder found' "$E2E_WORK/log"
  check "and the result" test "$(tail -n 1 "$E2E_WORK/log")" = "result: no target folder"
  nothing_written "no folder"
  ;;

another_instance)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  e2e_start_installer
  e2e_driver find "$E2E_TITLE" >/dev/null || fail "the window did not appear"
  installer_run /S
  check "/S while the window runs: status 4" test $? = 4
  nothing_written "another instance"
  e2e_driver find "$E2E_TITLE" command 2 >/dev/null
  wait "$E2E_INSTALLER_PID"
  check "the window still ends with 0" test $? = 0
  ;;

two_folders)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  installer_run /S
  check "first installation: status 0" test $? = 0
  installer_run /S "/DIR=$SECOND"
  check "second installation: status 0" test $? = 0
  first=$(host "$FIRST")
  second=$(host "$SECOND")
  check "the first folder holds the payload" payload_present "$first"
  check "the second folder holds the payload" payload_present "$second"
  check "one Apps-list entry" test "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /reg:"$view" 2>/dev/null | grep -c 'Quillmar')" = 1
  with_box 6 uninstall_with "$(value_of "$ENTRY_KEY" UninstallString)"
  check "Yes: status 0" test $? = 0
  check "the box lists the first folder" grep -qF "$FIRST" <<<"$BOX"
  check "the box lists the second folder" grep -qF "$SECOND" <<<"$BOX"
  check "both folders are emptied of the payload" \
    test ! -e "$first/Quillmar++.8bf" -a ! -e "$second/Quillmar++.8bf" -a ! -e "$first/Stonecarve.8bf" -a ! -e "$second/Stonecarve.8bf"
  check "the entry is gone" test -z "$(query "$ENTRY_KEY")"
  ;;

user_named_folder)
  e2e_machine "$machines/empty" || exit 1
  e2e_place "$installer" "$driver"
  system="$WINEPREFIX/drive_c/windows/system32"
  mkdir -p "$system/igrafx" "$WINEPREFIX/drive_c/UserPlugins"
  wine reg add 'HKCU\Software\Quillmar' /v Plugins /d 'C:\windows\system32\igrafx\..' /f >/dev/null 2>&1
  installer_run /S '/LOG=C:\Setup\dotdot.log'
  check "dot-dot: status 3" test $? = 3
  for folder in system32 syswow64 system32/igrafx; do
    check "dot-dot: nothing written in $folder" \
      test ! -e "$WINEPREFIX/drive_c/windows/$folder/Quillmar++.8bf" -a ! -e "$WINEPREFIX/drive_c/windows/$folder/Stonecarve.8bf"
  done
  check "dot-dot: the folder is not offered" grep -q 'no plug-in folder found' "$E2E_SETUP/dotdot.log"
  check "dot-dot: no record" test ! -e "$SETUP_HOST"

  wine reg add 'HKCU\Software\Quillmar' /v Plugins /d 'C:\UserPlugins' /f >/dev/null 2>&1
  installer_run /S '/LOG=C:\Setup\user.log'
  check "named by the user only: status 3" test $? = 3
  check "named by the user only: the log says why" \
    grep -qF 'not taken without /DIR: C:\Userplugins\Quillmar\ (named only by the current user' "$E2E_SETUP/user.log"
  check "named by the user only: nothing written" test -z "$(ls -A "$WINEPREFIX/drive_c/UserPlugins")"
  installer_run /S '/DIR=C:\UserPlugins\Quillmar'
  check "named by /DIR: status 0" test $? = 0
  check "named by /DIR: installed" payload_present "$WINEPREFIX/drive_c/UserPlugins/Quillmar"
  ;;

record_kept_aside)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  installer_run /S
  check "first installation: status 0" test $? = 0
  record=$SETUP_HOST/uninstall.dat
  # Damaged: its check line gone.
  head -n -1 "$record" >"$E2E_WORK/cut" && cp "$E2E_WORK/cut" "$record"
  installer_run /S "/DIR=$SECOND" "/LOG=$LOG"
  check "second installation: status 0" test $? = 0
  check "the damaged record is kept aside, unchanged" cmp -s "$E2E_WORK/cut" "$SETUP_HOST/uninstall-damaged-1.dat"
  check "the log says so" grep -qF "kept aside as $SETUP\\uninstall-damaged-1.dat" "$E2E_SETUP/install.log"
  installer_run /UNINSTALL /S
  check "uninstall: status 0" test $? = 0
  first=$(host "$FIRST")
  second=$(host "$SECOND")
  check "the first installation's files, read from the damaged record, are removed" \
    test ! -e "$first/Quillmar++.8bf" -a ! -e "$first/Stonecarve.8bf"
  check "the second installation's files are removed" test ! -e "$second/Quillmar++.8bf" -a ! -e "$second/Stonecarve.8bf"
  check "the values are gone" test -z "$(query 'HKCU\Software\Quillmar\Penumbrix' | grep Portrait)"
  for _ in $(seq 300); do [[ -e $SETUP_HOST ]] || break; sleep 0.1; done
  check "the record kept aside is gone with the installer's folder" test ! -e "$SETUP_HOST"
  ;;

log_links)
  e2e_machine "$machines/empty" || exit 1
  e2e_place "$installer" "$driver"
  victim="$WINEPREFIX/drive_c/victim"
  mkdir -p "$victim" && printf 'victim\n' >"$victim/keep.ini"
  ln -s "$victim/keep.ini" "$E2E_SETUP/file-link.log"
  printf 'an earlier log\n' >"$E2E_SETUP/earlier.log"
  ln -s "$victim" "$E2E_SETUP/logs"
  for log in 'file-link.log' 'earlier.log' 'logs\new.log'; do
    installer_run /S "/LOG=C:\\Setup\\$log"
    check "/LOG=$log: the run goes on (no folder: status 3)" test $? = 3
  done
  check "the file a link named is untouched" test "$(cat "$victim/keep.ini")" = victim
  check "the earlier log is kept and added to" test "$(head -n 1 "$E2E_SETUP/earlier.log")" = "an earlier log"
  check "the earlier log: this run's lines after it" grep -q 'result: no target folder' "$E2E_SETUP/earlier.log"
  check "nothing made behind the folder link" test ! -e "$victim/new.log"
  check "the victim folder holds only its file" test "$(ls -A "$victim")" = keep.ini
  installer_run /S '/LOG=C:\Setup\fresh.log'
  check "a new file is still a log" grep -q 'result: no target folder' "$E2E_SETUP/fresh.log"
  ;;

link_attacks)
  e2e_machine "$machines/empty" || exit 1
  e2e_place "$installer" "$driver"
  drive="$WINEPREFIX/drive_c"
  mkdir -p "$drive/victim" "$drive/plug"
  printf 'victim\n' >"$drive/victim/Stonecarve.8bf"
  ln -s "$drive/victim" "$drive/plug/Quillmar"
  installer_run /S '/DIR=C:\plug\Quillmar' '/LOG=C:\Setup\linked.log'
  check "a linked maker folder: status 3" test $? = 3
  check "a linked maker folder: the file linked to is untouched" test "$(cat "$drive/victim/Stonecarve.8bf")" = victim
  check "a linked maker folder: nothing else written there" test "$(ls -A "$drive/victim")" = Stonecarve.8bf
  check "a linked maker folder: the log says why" grep -q 'the folder is refused: it leads elsewhere' "$E2E_SETUP/linked.log"

  rm "$drive/plug/Quillmar"
  installer_run /S '/DIR=C:\plug\Quillmar'
  check "a plain folder: status 0" test $? = 0
  check "a plain folder: installed" payload_present "$drive/plug/Quillmar"
  # After the installation the folder is swapped for a link to the victim,
  # where a file bears the name of a set-aside leftover.
  mv "$drive/plug/Quillmar" "$drive/plug/moved"
  ln -s "$drive/victim" "$drive/plug/Quillmar"
  printf 'victim\n' >"$drive/victim/~inst0000.old"
  installer_run /UNINSTALL /S '/LOG=C:\Setup\uninstall.log'
  check "a swapped folder: status 1" test $? = 1
  check "a swapped folder: the file linked to is untouched" test "$(cat "$drive/victim/Stonecarve.8bf")" = victim
  check "a swapped folder: no leftover of that name removed" test "$(cat "$drive/victim/~inst0000.old")" = victim
  check "a swapped folder: the log says why" \
    grep -qF 'file not removed: C:\plug\Quillmar\Stonecarve.8bf leads elsewhere' "$E2E_SETUP/uninstall.log"
  check "a swapped folder: the record keeps the entry" grep -qF 'C:\plug\Quillmar\Stonecarve.8bf' "$SETUP_HOST/uninstall.dat"
  ;;

damaged_record)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  installer_run /S
  check "installation: status 0" test $? = 0
  record=$SETUP_HOST/uninstall.dat
  cp "$record" "$E2E_WORK/record"
  target=$(host "$FIRST")
  still_installed() {  # still_installed DESCRIPTION
    check "$1: status 1" test "$2" = 1
    check "$1: nothing removed" payload_present "$target"
    check "$1: the values stay" test -n "$(query 'HKCU\Software\Quillmar\Penumbrix' | grep Portrait01)"
    check "$1: the entry stays" test -n "$(query "$ENTRY_KEY")"
  }
  sed -i 's/Stonecarve.8bf/Stonecarve.8bX/' "$record"
  installer_run /UNINSTALL /S "/LOG=$LOG"
  still_installed "a changed record" $?
  check "a changed record: the log says why" grep -q 'nothing removed: the record is damaged' "$E2E_SETUP/install.log"
  check "a changed record: the record is left as it was" cmp -s "$record" <(sed 's/Stonecarve.8bf/Stonecarve.8bX/' "$E2E_WORK/record")
  head -c 100 "$E2E_WORK/record" >"$record"
  installer_run /UNINSTALL /S
  still_installed "a cut record" $?
  rm "$record"
  installer_run /UNINSTALL /S
  still_installed "a missing record" $?
  mkdir "$record"
  with_box 1 wine 'C:\Setup\installer.exe' /UNINSTALL
  still_installed "an unreadable record" $?
  check "an unreadable record: a box says why" grep -qF "can't be removed: the record can't be read" <<<"$BOX"
  rmdir "$record"
  cp "$E2E_WORK/record" "$record"
  installer_run /UNINSTALL /S
  check "the intact record again: status 0" test $? = 0
  check "the intact record again: the payload is removed" test ! -e "$target/Quillmar++.8bf"
  ;;

beyond_code_page)
  # Names that Windows-1252 lacks: a user's folder with Polish letters, an
  # editor's with Greek ones.
  fixture=$machines/beyond-code-page
  e2e_machine "$fixture" || exit 1
  e2e_place "$installer" "$driver"
  polish='C:\Users\Łukasz Żółw\Grafika\Plug-Ins\Quillmar\'
  greek='C:\Programy\Γραφικά\Plugins\Quillmar\'
  # Named by the user's keys only: /S takes it when /DIR names it.
  installer_run /S "/DIR=${polish%\\}" "/LOG=$LOG"
  check "into the first folder: status 0" test $? = 0
  check "payload byte for byte in $polish" payload_present "$(host "$polish")"
  check "the log is UTF-8" iconv -f UTF-8 -t UTF-8 "$E2E_SETUP/install.log" -o /dev/null
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log names the folders found" folders_logged "$fixture"
  check "the log names the chosen folder" grep -qxF "chosen folder: $polish" "$E2E_WORK/log"
  check "the log names the file written" grep -qxF "file written: ${polish}Quillmar++.8bf" "$E2E_WORK/log"
  installer_run /S "/DIR=$greek" "/LOG=$LOG"
  check "into the Greek folder by /DIR: status 0" test $? = 0
  check "payload byte for byte in $greek" payload_present "$(host "$greek")"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log names the Greek folder" grep -qxF "file written: ${greek}Stonecarve.8bf" "$E2E_WORK/log"
  record=$SETUP_HOST/uninstall.dat
  check "the record is UTF-8 and says so" \
    test "$(head -n 2 "$record" | tr -d '\r')" = $'Quillmar plug-in installer record 2\nencoding\tUTF-8'
  check "the record lists the Polish folder's file" grep -qaF "file	${polish}Quillmar++.8bf" "$record"
  check "the record lists the Greek folder's file" grep -qaF "file	${greek}Quillmar++.8bf" "$record"
  with_box 6 uninstall_with "$(value_of "$ENTRY_KEY" UninstallString)"
  check "Yes: status 0" test $? = 0
  check "the box names the Polish folder" grep -qF "$polish" <<<"$BOX"
  check "the box names the Greek folder" grep -qF "$greek" <<<"$BOX"
  for folder in "$polish" "$greek"; do
    check "the payload is gone from $folder" test ! -e "$(host "$folder")/Quillmar++.8bf" -a ! -e "$(host "$folder")/Stonecarve.8bf"
  done
  check "the entry is gone" test -z "$(query "$ENTRY_KEY")"
  ;;

japanese_beyond)
  # The Japanese locale: code page 932 is the system's, and a folder of
  # simplified Chinese characters lies beyond it.
  export LC_ALL=ja_JP.UTF-8
  fixture=$machines/japanese-beyond
  e2e_machine "$fixture" || exit 1
  e2e_place "$installer" "$driver"
  chinese='C:\软件\滤镜\Quillmar\'
  # Named by the user's keys only: /S takes it when /DIR names it.
  installer_run /S "/DIR=${chinese%\\}" "/LOG=$LOG"
  check "into the Chinese folder: status 0" test $? = 0
  check "payload byte for byte in $chinese" payload_present "$(host "$chinese")"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log names the folders found" folders_logged "$fixture"
  check "the log names the file written" grep -qxF "file written: ${chinese}Quillmar++.8bf" "$E2E_WORK/log"
  # An installation by an installer of the system's code page: its record
  # is code page 932 text, and one of its folders' characters ends in the
  # byte of a backslash (表 95 5C).
  old='C:\ソフト\表\Plugins\Quillmar\'
  mkdir -p "$(host "$old")"
  printf 'old plug-in\n' >"$(host "$old")/Old.8bf"
  printf 'not listed\n' >"$(host "$old")/Kept.8bf"
  first_form_record CP932 "$SETUP_HOST/uninstall.dat" "file	${old}Old.8bf"
  installer_run /UNINSTALL /S "/LOG=$LOG"
  check "the first form's record: status 0" test $? = 0
  check "the file it lists is removed" test ! -e "$(host "$old")/Old.8bf"
  check "the file it doesn't list is kept" test -e "$(host "$old")/Kept.8bf"
  check "this installation's files, which it doesn't list, are kept" payload_present "$(host "$chinese")"
  tr -d '\r' <"$E2E_SETUP/install.log" | cut -d' ' -f3- >"$E2E_WORK/log"
  check "the log names the removed file" grep -qF "${old}Old.8bf" "$E2E_WORK/log"
  ;;

*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
