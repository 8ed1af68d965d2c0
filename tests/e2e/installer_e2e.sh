#!/usr/bin/env bash
# End-to-end tests of the installer under Wine, each in a fresh copy of the
# session's prefix with a machine fixture:
#   installer_e2e.sh CASE INSTALLER DRIVER [more, by case]
# Cases:
#   folder_list      the demo machine's folders in order, BROWSE last, entry 0
#                    selected, client area the background's size, centred; no editor: BROWSE only
#   install PAYLOAD_DIR SCREENSHOTS_DIR
#                    install into the first folder (its maker folder missing):
#                    payload files byte for byte, presets under both roots
#                    (the machine's in both registry views),
#                    screenshots of both states against the artwork baselines
#                    outside the text (the texts are checked through the
#                    call trace by the window's unit tests),
#                    finish ends with 0; IDOK after installing ends it too
#   component        untick Stonecarve: begin button gone, its area shows the
#                    background, IDOK does nothing; tick: the button is back
#   no_folder        the selected folder removed with its parent after the list
#                    was filled: begin changes nothing, creates nothing
#   held_file HOLDER SCREENSHOTS_DIR TRACED_INSTALLER
#                    a target file held open without sharing (the traced twin
#                    of the installer): a box names it and its holder, Cancel;
#                    the failure text drawn, read from its trace; old file
#                    intact, no temporary file left
#   held_retry HOLDER PAYLOAD_DIR
#                    the same box; the holder ends and Retry installs the
#                    file: the payload byte for byte, finish ends with 0
#   second_instance  a second start ends at once with 0 and shows no window;
#                    after the first ends a new start works
#   dll_planting CONTROL UXTHEME_DLL SHLWAPI_DLL MAKER_URL
#                    planted DLLs beside the installer are never loaded while
#                    the picker is shown and the web link opens the maker's
#                    page (both seen to happen); the control program does load them
#                    (and may fail for the planted shlwapi: its window isn't needed)
#   manifest         the embedded manifest asks for administrator rights and
#                    for UTF-8 as the program's code page
#   drag_out         real presses on begin and the check box dragged out of
#                    the window and released there: no click, drawn as before
#   japanese PAYLOAD_DIR
#                    code page 932: the Japanese machine's folders listed as
#                    they exist, the payload installed into the first
#   beyond_code_page PAYLOAD_DIR
#                    a Western machine whose folders have Polish and Greek
#                    names (beyond code page 1252): listed by their names, the
#                    payload installed into the first
# Begin, finish and the check box are clicked through the X server (xdotool),
# as a user clicks; other steps post window messages through ui-driver.
set -uo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
# shellcheck source=installer_e2e_lib.sh
source "$here/installer_e2e_lib.sh"

case_name=${1:?usage: installer_e2e.sh CASE INSTALLER DRIVER ...}
installer=${2:?installer missing}
driver=${3:?driver missing}
shift 3
session=${WINE_SESSION_DIR:?WINE_SESSION_DIR is not set: run the tests through ctest}
machines=$repo/tests/fixtures/machines
screenshot_tool=$here/installer_screenshot.py

trap e2e_cleanup EXIT
e2e_prefix "$session" || exit 1

first_folder_host() {  # the demo's first folder, as the installer lists it, on the host
  echo "$WINEPREFIX/drive_c/Program Files/Adobe/Adobe Photoshop CS2/Plug-Ins/Quillmar"
}

drive() {  # runs driver steps; their output goes to the log, a failed step fails the case
  local out status
  out=$(e2e_driver "$@")
  status=$?
  sed 's/^/  driver: /' <<<"$out"
  ((status == 0)) || fail "driver steps failed: $*"
  return $status
}

start_and_find() {
  e2e_start_installer
  drive find "$E2E_TITLE" || { fail "the installer window did not appear"; return 1; }
}

wait_installer() {  # the installer's exit status, or 124 after 30 s
  local waited=0
  while kill -0 "$E2E_INSTALLER_PID" 2>/dev/null; do
    ((waited++ >= 300)) && return 124
    sleep 0.1
  done
  wait "$E2E_INSTALLER_PID"
}

check_exit() {  # the installer ended, with status 0
  wait_installer
  local status=$?
  check "$1 (status $status)" test "$status" = 0
}

real_click() {  # real_click X Y [settle]: a click through the X server, then the window settles
  e2e_xclick "$1" "$2" || fail "real click at $1 $2"
  [[ ${3:-} == settle ]] && drive find "$E2E_TITLE" settle
  return 0
}

begin_and_answer_box() {  # begin_and_answer_box ANSWER: clicks begin; the installation's box (its text
  # kept in BOX) answered with ANSWER (2 Cancel, 4 Retry); the click returns once the box has gone
  drive find "$E2E_TITLE" click $BEGIN_X $BEGIN_Y &
  local clicking=$!
  BOX=$(e2e_driver find "Quillmar Plugins" text 65535 | sed -n 's/^text [0-9]*: //p')
  [[ -n ${BEFORE_ANSWER:-} ]] && $BEFORE_ANSWER
  e2e_driver find "Quillmar Plugins" command "$1" >/dev/null
  wait $clicking
  drive find "$E2E_TITLE" settle
}

capture() {  # capture HOST-PATH: the client area once two captures in a row agree
  # A repaint under load can still be on its way after a settle; the picture
  # is taken when it has stopped changing. A window still changing after
  # eight more captures fails the case: its picture would prove nothing.
  drive find "$E2E_TITLE" settle capture "$(e2e_win "$1")" || return 1
  for _ in 1 2 3 4 5 6 7 8; do
    drive find "$E2E_TITLE" settle capture "$(e2e_win "$1.again")" || return 1
    if cmp -s "$1" "$1.again"; then
      rm -f "$1.again"
      return 0
    fi
    mv "$1.again" "$1"
  done
  fail "the window kept changing: eight captures in a row differed from the one before ($1)"
  return 1
}

listed_as_expected() {  # listed_as_expected FIXTURE DESCRIPTION: the window's list is the fixture's
  # expected.txt (UTF-8, as the installer names folders), BROWSE last
  local out
  out=$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST")
  { tr -d '\r' <"$1/expected.txt" | grep -v '^$'
    echo '******** BROWSE ********'; } | awk '{ print "entry " NR-1 ": " $0 }' >"$E2E_WORK/expected"
  grep '^entry ' <<<"$out" >"$E2E_WORK/actual"
  check "$2" diff -u "$E2E_WORK/expected" "$E2E_WORK/actual"
}

# The plug-ins are the x64 builds: these editors' machines are not known, and
# the system's own (64-bit Wine) chooses.
installed_byte_for_byte() {  # installed_byte_for_byte PAYLOAD_DIR HOST_FOLDER DESCRIPTION
  check "Quillmar++.8bf byte for byte in $3" cmp "$1/x64/QUILLMAR++.8BF" "$2/Quillmar++.8bf"
  check "Stonecarve.8bf byte for byte in $3" cmp "$1/x64/STONECARVE.8BF" "$2/Stonecarve.8bf"
}

case $case_name in
folder_list)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  out=$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST" client visible "$FOCUS_SINK_ID")
  { tr -d '\r' <"$machines/demo/expected.txt" | grep -v '^$'
    echo '******** BROWSE ********'; } | awk '{ print "entry " NR-1 ": " $0 }' >"$E2E_WORK/expected"
  grep '^entry ' <<<"$out" >"$E2E_WORK/actual"
  check "demo: the fixture's folders in order, BROWSE last" diff -u "$E2E_WORK/expected" "$E2E_WORK/actual"
  check "demo: entry 0 selected" grep -qx 'selected 0' <<<"$out"
  check "client area $CLIENT_WIDTH x $CLIENT_HEIGHT" grep -qx "client $CLIENT_WIDTH x $CLIENT_HEIGHT" <<<"$out"
  check "the focus button $FOCUS_SINK_ID is hidden" grep -qx "visible $FOCUS_SINK_ID 0" <<<"$out"
  # The window stays where the system centred it on the 1024 x 768 display.
  read -r _ _ cx cy _ <<<"$(grep '^client origin' <<<"$out")"
  dx=$((2 * cx + CLIENT_WIDTH - 1024)) dy=$((2 * cy + CLIENT_HEIGHT - 768))
  check "window centred (within one pixel)" test $dx -ge -2 -a $dx -le 2 -a $dy -ge -2 -a $dy -le 2
  drive find "$E2E_TITLE" click $EXIT_X $EXIT_Y
  check_exit "exit button ends with status 0"

  wineserver -k; e2e_cleanup; e2e_prefix "$session"
  e2e_machine "$machines/empty" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  out=$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST")
  check "no editor: BROWSE alone, selected" test "$out" = $'found "'"$E2E_TITLE"$'"\nentry 0: ******** BROWSE ********\nselected 0'
  ;;

install)
  payload=${1:?payload folder missing}
  references=${2:?screenshot folder missing}
  e2e_machine "$machines/demo" || exit 1
  # One level missing: the maker's folder below the editor's plug-in folder.
  rm -rf "$(first_folder_host)"
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  capture "$E2E_WORK/ready.bmp"
  check "ready state matches its reference outside text" \
    python3 "$screenshot_tool" compare "$E2E_WORK/ready.bmp" "$references/ready.png" ready
  real_click $BEGIN_X $BEGIN_Y settle
  capture "$E2E_WORK/finished.bmp"
  check "finished state matches its reference outside text" \
    python3 "$screenshot_tool" compare "$E2E_WORK/finished.bmp" "$references/finished.png" finished
  target=$(first_folder_host)
  check "Quillmar++.8bf byte for byte" cmp "$payload/x64/QUILLMAR++.8BF" "$target/Quillmar++.8bf"
  check "Stonecarve.8bf byte for byte" cmp "$payload/x64/STONECARVE.8BF" "$target/Stonecarve.8bf"
  check "no other file in the folder" test "$(ls -A "$target" | sort | tr '\n' ' ')" = "Quillmar++.8bf Stonecarve.8bf "
  # The machine's values in both registry views, whichever build installed.
  for root in HKCU HKLM:64 HKLM:32; do
    view=()
    [[ $root == *:* ]] && view=("/reg:${root#*:}")
    for key in 'Software\Quillmar\Penumbrix' 'Software\Quillmar\Ornalux'; do
      wine reg query "${root%:*}\\$key" "${view[@]}" 2>/dev/null | tr -d '\r' >>"$E2E_WORK/values.$root"
    done
    check "$root: 12 portraits, 16 bouquets, 12 patterns" test \
      "$(grep -cE '^ +(Portrait|Bouquet|Patterns)[0-9]{2} +REG_BINARY' "$E2E_WORK/values.$root")" = 40
    expected=$(head -c 64 "$payload/PRESETS__SKETCHES%3ABIN" | od -An -v -tx1 | tr -d ' \n' | tr a-f A-F)
    check "$root: Portrait01 holds the first 64 bytes" grep -qE "^ +Portrait01 +REG_BINARY +$expected\$" "$E2E_WORK/values.$root"
    expected=$(tail -c 128 "$payload/PRESETS__BOUQUETS%3ABIN" | od -An -v -tx1 | tr -d ' \n' | tr a-f A-F)
    check "$root: Bouquet16 holds the last 128 bytes" grep -qE "^ +Bouquet16 +REG_BINARY +$expected\$" "$E2E_WORK/values.$root"
  done
  real_click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"

  # IDOK in the finished state ends the program as finish does.
  start_and_find || exit 1
  drive find "$E2E_TITLE" click $BEGIN_X $BEGIN_Y settle command 1
  check_exit "IDOK after installing ends with status 0"
  ;;

component)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  background=$repo/resources/artwork/background.bmp
  start_and_find || exit 1
  real_click $CHECK_X $CHECK_Y && e2e_xmove 10 10 && drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/unticked.bmp"
  check "unticked: the begin button's area shows the background" \
    python3 "$screenshot_tool" same-area "$E2E_WORK/unticked.bmp" "$background" $BEGIN_AREA
  drive find "$E2E_TITLE" command 1 settle click $BEGIN_X $BEGIN_Y settle
  check "unticked: begin and IDOK install nothing" test ! -e "$(first_folder_host)/Quillmar++.8bf"
  check "unticked: still the ready state" grep -qx 'selected 0' <<<"$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST")"
  real_click $CHECK_X $CHECK_Y && e2e_xmove 10 10 && drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/ticked.bmp"
  check "ticked again: the begin button is back" \
    python3 "$screenshot_tool" differs "$E2E_WORK/ticked.bmp" "$background" $BEGIN_AREA
  drive find "$E2E_TITLE" click $BEGIN_X $BEGIN_Y settle
  check "ticked again: begin installs, Stonecarve included" test -f "$(first_folder_host)/Stonecarve.8bf"
  ;;

no_folder)
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  plugins=$(dirname "$(first_folder_host)")
  rm -rf "$plugins"
  drive find "$E2E_TITLE" move $BEGIN_X $BEGIN_Y settle
  capture "$E2E_WORK/before.bmp"
  drive find "$E2E_TITLE" click $BEGIN_X $BEGIN_Y settle
  capture "$E2E_WORK/after.bmp"
  check "begin changed nothing on the screen" python3 "$screenshot_tool" same-area "$E2E_WORK/after.bmp" \
    "$E2E_WORK/before.bmp" 0 0 "$CLIENT_WIDTH" "$CLIENT_HEIGHT"
  check "no folder was created" test ! -e "$plugins"
  out=$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST" visible "$E2E_FOLDER_LIST")
  check "still ready: entry 0 selected" grep -qx 'selected 0' <<<"$out"
  drive find "$E2E_TITLE" click $EXIT_X $EXIT_Y
  check_exit "exit still works, status 0"
  ;;

held_file)
  holder=${1:?holding program missing}
  references=${2:?screenshot folder missing}
  traced=${3:?traced installer missing}
  e2e_machine "$machines/demo" || exit 1
  # The program's traced twin, so that the texts it draws can be read.
  e2e_place "$traced" "$driver"
  export INSTALLER_TRACE_FILE
  INSTALLER_TRACE_FILE=$(e2e_win "$E2E_WORK/trace.txt")
  target=$(first_folder_host)
  printf 'the old plug-in\n' >"$target/Quillmar++.8bf"
  check "the helper holds the file" e2e_hold "$holder" 'C:\Program Files\Adobe\Adobe Photoshop CS2\Plug-Ins\Quillmar\Quillmar++.8bf'
  start_and_find || exit 1
  begin_and_answer_box 2  # Cancel
  check "a box names the held file and asks to close its holder" \
    grep -qE '^C:\\.*\\Quillmar\+\+\.8bf is in use by another program\. Close it and choose Retry\.$' <<<"$BOX"
  capture "$E2E_WORK/finished.bmp"
  check "finished state outside text as after a full installation" \
    python3 "$screenshot_tool" compare "$E2E_WORK/finished.bmp" "$references/finished.png" finished
  check "the old file is intact" test "$(cat "$target/Quillmar++.8bf")" = "the old plug-in"
  check "no temporary file left" test "$(ls -A "$target" | sort | tr '\n' ' ')" = "Quillmar++.8bf Stonecarve.8bf "
  drive find "$E2E_TITLE" click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"
  # The texts drawn, from the trace the twin wrote as it ended.
  texts=$(tr -d '\r' <"$E2E_WORK/trace.txt" 2>/dev/null | sed -n 's/^TextOutA(0x[0-9a-f]*, //p')
  check "the failure text was drawn, line by line" test "$(grep -E "^$FINISHED_X, " <<<"$texts" | sort -u)" = \
"$FINISHED_X, $FINISHED_Y1, \"   Installation failed. Some\", 28)
$FINISHED_X, $FINISHED_Y2, \"files could not be written\", 26)
$FINISHED_X, $FINISHED_Y3, \"to the selected folder.\", 23)"
  check "the completion text was never drawn" test -z "$(grep 'Installation completed' <<<"$texts")"
  ;;

held_retry)
  holder=${1:?holding program missing}
  payload=${2:?payload folder missing}
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  target=$(first_folder_host)
  printf 'the old plug-in\n' >"$target/Quillmar++.8bf"
  check "the helper holds the file" e2e_hold "$holder" 'C:\Program Files\Adobe\Adobe Photoshop CS2\Plug-Ins\Quillmar\Quillmar++.8bf'
  start_and_find || exit 1
  end_holder() { kill "$E2E_HOLDER_PID"; wait "$E2E_HOLDER_PID" 2>/dev/null; }
  BEFORE_ANSWER=end_holder begin_and_answer_box 4  # Retry, once the holder has ended
  check "the box named the held file" grep -qF 'Quillmar++.8bf is in use by ' <<<"$BOX"
  check "retried: the payload's file in place" cmp -s "$payload/x64/QUILLMAR++.8BF" "$target/Quillmar++.8bf"
  check "no second box" e2e_driver no-window "Quillmar Plugins" 1000
  check "nothing else left" test "$(ls -A "$target" | sort | tr '\n' ' ')" = "Quillmar++.8bf Stonecarve.8bf "
  drive find "$E2E_TITLE" click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"
  ;;

second_instance)
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  first=$E2E_INSTALLER_PID
  # The driver starts the second one and counts the windows while it runs.
  out=$(e2e_driver start 'C:\Setup\installer.exe' watch-exit "$E2E_TITLE" 30000)
  check "the second start was watched to its end" test $? = 0
  sed 's/^/  driver: /' <<<"$out"
  check "a second start ends with status 0" grep -qx 'exit status 0' <<<"$out"
  check "and shows no window while it runs" grep -qx 'at most 1 windows' <<<"$out"
  drive find "$E2E_TITLE" click $EXIT_X $EXIT_Y
  E2E_INSTALLER_PID=$first
  check_exit "the first ends with status 0"
  start_and_find || exit 1
  echo "ok: a new start after the first has ended shows the window"
  drive find "$E2E_TITLE" command 2
  check_exit "which ends with status 0"
  ;;

dll_planting)
  control=${1:?control program missing}
  uxtheme=${2:?decoy missing}
  shlwapi=${3:?decoy missing}
  maker_url=${4:?maker address missing}
  # Native DLLs first, so that Wine would take a planted one.
  export WINEDLLOVERRIDES="mscoree,mshtml=;uxtheme,shlwapi=n,b"
  plant() {
    rm -f "$E2E_SETUP"/*.loaded
    cp "$uxtheme" "$E2E_SETUP/uxtheme.dll"
    cp "$shlwapi" "$E2E_SETUP/shlwapi.dll"
  }
  e2e_place "$control" "$driver"
  plant
  # The decoys record their loading as the program starts. The planted
  # shlwapi has none of the real one's functions, so the control program
  # fails as soon as the shell needs them (discovery asks it for the user's
  # folders while the window is set up): only the markers are waited for.
  e2e_start_installer
  for _ in $(seq 150); do
    [[ -e $E2E_SETUP/uxtheme.loaded && -e $E2E_SETUP/shlwapi.loaded ]] && break
    sleep 0.1
  done
  check "control program (no protection, SHELL32 imported) loads uxtheme.dll" test -e "$E2E_SETUP/uxtheme.loaded"
  check "control program loads shlwapi.dll" test -e "$E2E_SETUP/shlwapi.loaded"
  wineserver -k 2>/dev/null
  wait "$E2E_INSTALLER_PID" 2>/dev/null

  # The web page is opened through the http handler, which here writes
  # the address it was given to a marker file instead of starting a browser.
  web_marker=$WINEPREFIX/drive_c/Web/opened.txt
  mkdir -p "$(dirname "$web_marker")"
  # (In both registry views: a 32-bit installer reads its own.)
  for view in 64 32; do
    wine reg add 'HKLM\Software\Classes\http\shell\open\command' /reg:$view /ve /f \
      /d 'C:\windows\system32\cmd.exe /c echo %1> C:\Web\opened.txt' >/dev/null 2>&1 ||
      fail "the marker handler for http could not be registered in the $view-bit view"
  done
  e2e_place "$installer" "$driver"
  plant
  start_and_find || exit 1
  # The real folder picker (BROWSE is entry 0 on this machine), cancelled:
  # the picker's own window must have been found.
  drive find "$E2E_TITLE" select "$E2E_FOLDER_LIST" 0
  out=$(e2e_driver find "Browse for Folder" 10000 command 2 sleep 500 find "$E2E_TITLE" list "$E2E_FOLDER_LIST")
  check "the driver found the picker, cancelled it and read the list" test $? = 0
  sed 's/^/  driver: /' <<<"$out"
  check "the picker's window appeared" grep -qx 'found "Browse for Folder"' <<<"$out"
  check "after the cancel, BROWSE is selected again" grep -qx 'selected 0' <<<"$out"
  # The web link: its handler must have been started with the maker's address.
  drive find "$E2E_TITLE" click $LINK_X $LINK_Y
  for _ in $(seq 150); do [[ -s $web_marker ]] && break; sleep 0.1; done
  check "the link opened the maker's page ($(tr -d '\r' <"$web_marker" 2>/dev/null))" \
    grep -qxF "$maker_url" <(tr -d '\r' <"$web_marker" 2>/dev/null | sed 's/ *$//')
  drive find "$E2E_TITLE" click $EXIT_X $EXIT_Y
  check_exit "the installer ends with status 0"
  check "the installer loaded no planted DLL" test -z "$(ls "$E2E_SETUP"/*.loaded 2>/dev/null)"
  ;;

drag_out)
  # Real presses dragged out of the window and released out there: the
  # control holds the mouse capture, so the move out cancels the press.
  e2e_machine "$machines/demo" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  e2e_xmove 10 10 && drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/before.bmp"
  e2e_xpress $BEGIN_X $BEGIN_Y || fail "real press on begin"
  drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/pressed.bmp"
  check "begin pressed: drawn pressed" python3 "$screenshot_tool" differs "$E2E_WORK/pressed.bmp" \
    "$E2E_WORK/before.bmp" $BEGIN_AREA
  e2e_xmove_off && sleep 0.3 && xdotool mouseup 1 && sleep 0.3
  drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/begin-released.bmp"
  check "begin released outside: drawn as before the press" python3 "$screenshot_tool" same-area \
    "$E2E_WORK/begin-released.bmp" "$E2E_WORK/before.bmp" $BEGIN_AREA
  check "begin released outside: nothing installed" test ! -e "$(first_folder_host)/Quillmar++.8bf"

  e2e_xpress $CHECK_X $CHECK_Y || fail "real press on the check box"
  e2e_xmove_off && sleep 0.3 && xdotool mouseup 1 && sleep 0.3
  e2e_xmove 10 10 && drive find "$E2E_TITLE" settle
  capture "$E2E_WORK/box-released.bmp"
  # (Only the controls' areas: the real clicks have activated the window,
  # which changes how the folder list is drawn.)
  check "check box released outside: still ticked, drawn as before" python3 "$screenshot_tool" same-area \
    "$E2E_WORK/box-released.bmp" "$E2E_WORK/before.bmp" $CHECK_AREA
  check "check box released outside: begin still offered" python3 "$screenshot_tool" same-area \
    "$E2E_WORK/box-released.bmp" "$E2E_WORK/before.bmp" $BEGIN_AREA
  real_click $BEGIN_X $BEGIN_Y settle
  check "a real click on begin then installs" test -f "$(first_folder_host)/Quillmar++.8bf"
  real_click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"
  ;;

japanese)
  # Japanese Windows: code page 932, folders whose characters end in the byte
  # of a backslash or of a letter. The list shows them as they exist, and
  # the installation goes into the first one, its maker folder created.
  payload=${1:?payload folder missing}
  export LC_ALL=ja_JP.UTF-8
  fixture=$machines/japanese
  e2e_machine "$fixture" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  listed_as_expected "$fixture" "the fixture's folders exactly as they exist, BROWSE last"
  target=$WINEPREFIX/drive_c/ツール/表/Quillmar
  check "the first folder's maker folder is missing before" test ! -e "$target"
  real_click $BEGIN_X $BEGIN_Y settle
  installed_byte_for_byte "$payload" "$target" 'C:\ツール\表\Quillmar'
  check "nothing written beside the folder" test "$(ls -A "$WINEPREFIX/drive_c/ツール/表")" = Quillmar
  real_click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"
  ;;

beyond_code_page)
  # Code page 1252, folder names beyond it: the installer (UTF-8 as its
  # code page) lists them by their names and installs into them.
  payload=${1:?payload folder missing}
  fixture=$machines/beyond-code-page
  e2e_machine "$fixture" || exit 1
  e2e_place "$installer" "$driver"
  start_and_find || exit 1
  listed_as_expected "$fixture" "the folders by their names, BROWSE last"
  real_click $BEGIN_X $BEGIN_Y settle
  installed_byte_for_byte "$payload" "$WINEPREFIX/drive_c/users/Łukasz Żółw/Grafika/Plug-ins/Quillmar" \
    "the Polish user's folder"
  real_click $FINISH_X $FINISH_Y
  check_exit "finish ends with status 0"
  ;;

manifest)
  e2e_place "$installer" "$driver"
  out=$(e2e_driver manifest 'C:\Setup\installer.exe')
  check "requireAdministrator, no UI access" \
    grep -q '<requestedExecutionLevel level="requireAdministrator" uiAccess="false"/>' <<<"$out"
  check "supported Windows versions declared (Vista to 11)" \
    test "$(grep -c '<supportedOS Id=' <<<"$out")" = 5
  check "UTF-8 as the program's code page" \
    grep -q '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' <<<"$out"
  ;;

*)
  echo "unknown case $case_name" >&2
  exit 2
  ;;
esac

if ((failures)); then
  echo "$case_name: $failures check(s) failed" >&2
  exit 1
fi
echo "$case_name: all checks passed"
