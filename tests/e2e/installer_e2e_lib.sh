#!/usr/bin/env bash
# Shared by the installer's end-to-end tests and the demo (sourced): a fresh
# copy of the Wine session's template prefix, a machine fixture in it, the
# installer and the ui-driver beside each other in a folder of drive C:.
# E2E_WINDOW_FACTS names the build's window_facts.sh, whose variables
# (BEGIN_X, CHECK_AREA, CLIENT_WIDTH, ...) say where the window's parts are.
#
#   e2e_prefix SESSION_DIR       makes the prefix copy and a display of its own
#                                ($E2E_WORK, $WINEPREFIX, $DISPLAY)
#   e2e_machine FIXTURE_DIR      imports a machine fixture into it
#   e2e_place INSTALLER DRIVER   copies the installer to C:\Setup\ (a downloads folder)
#                                and the driver to C:\Driver\
#   e2e_wine PROGRAM ARGS...     runs a Windows program in the prefix
#   e2e_driver STEPS...          runs the ui-driver (output without CRs)
#   e2e_start_installer          starts the installer in the background ($E2E_INSTALLER_PID)
#   e2e_win PATH                 the Windows path of a host path (through drive Z:)
#   e2e_xmove X Y, e2e_xpress X Y, e2e_xrelease X Y, e2e_xclick X Y
#                                real mouse input through the X server (xdotool)
#                                at client coordinates of the installer window,
#                                so that Wine's own hit testing, capture and
#                                activation run; e2e_xmove_off leaves the window
#   e2e_cleanup                  stops the prefix's Wine server and removes the copy
#   fail MESSAGE, check DESCRIPTION COMMAND...
#                                a test's checks, counted in $failures
set -uo pipefail

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_HERE/../../tools/wine/lib.sh"
# The window's title, control ids, click points and layout, as the build
# computed them (window_facts.sh, written by tools/window-facts; ctest names
# it in E2E_WINDOW_FACTS).
# shellcheck source=/dev/null
source "${E2E_WINDOW_FACTS:?must name window_facts.sh of the build}" || exit 1
E2E_TITLE=$WINDOW_TITLE
E2E_FOLDER_LIST=$FOLDER_LIST_ID

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
check() {  # check DESCRIPTION COMMAND...
  local description=$1
  shift
  if "$@"; then echo "ok: $description"; else fail "$description"; fi
}

e2e_prefix() {
  local session
  session=$(cd "${1:?session folder}" && pwd) || return 1
  E2E_WORK=$(mktemp -d "$session/run.XXXXXX")
  wine_prefix_copy "$session" "$E2E_WORK" || return 1
  wine_display_start "$E2E_WORK" || return 1
  E2E_SETUP=$WINEPREFIX/drive_c/Setup
  mkdir -p "$E2E_SETUP"
}

e2e_machine() {
  "$E2E_HERE/discovery_machine_setup.sh" "${1:?fixture}"
}

e2e_place() {
  cp "${1:?installer}" "$E2E_SETUP/installer.exe"
  mkdir -p "$WINEPREFIX/drive_c/Driver"
  cp "${2:?driver}" "$WINEPREFIX/drive_c/Driver/ui-driver.exe"
}

e2e_wine() {
  wine "$@"
}

e2e_driver() {
  wine 'C:\Driver\ui-driver.exe' "$@" | tr -d '\r'
}

e2e_start_installer() {
  wine 'C:\Setup\installer.exe' &
  E2E_INSTALLER_PID=$!
}

e2e_win() {
  local path=${1:?path}
  echo "Z:${path//\//\\}"
}

# The screen position of the installer window's client area, as ui-driver
# reads it (the window stays where it is, so once per start is enough).
e2e_client_origin() {
  local line
  line=$(e2e_driver find "$E2E_TITLE" client | grep '^client origin') || return 1
  read -r _ _ E2E_ORIGIN_X E2E_ORIGIN_Y _ <<<"$line"
}

e2e_xmove() {
  e2e_client_origin || return 1
  xdotool mousemove --sync $((E2E_ORIGIN_X + ${1:?x})) $((E2E_ORIGIN_Y + ${2:?y}))
}

# To the display's top-left corner, outside the window.
e2e_xmove_off() {
  xdotool mousemove --sync 2 2
}

e2e_xpress() {
  e2e_xmove "$@" && sleep 0.2 && xdotool mousedown 1 && sleep 0.3
}

e2e_xrelease() {
  e2e_xmove "$@" && sleep 0.2 && xdotool mouseup 1 && sleep 0.3
}

e2e_xclick() {
  e2e_xpress "$@" && xdotool mouseup 1 && sleep 0.3
}

# e2e_hold HOLDER WINDOWS-PATH: a program (install_hold_open, host path) holds the file open
# without sharing until it is ended (its process: E2E_HOLDER_PID); false when it never said so.
e2e_hold() {
  local ready=$E2E_WORK/held.$RANDOM
  [[ -e $E2E_WORK/holder.exe ]] || cp "${1:?holder}" "$E2E_WORK/holder.exe"
  wine "$(e2e_win "$E2E_WORK/holder.exe")" "${2:?path}" "$(e2e_win "$ready")" &
  E2E_HOLDER_PID=$!
  for _ in $(seq 200); do [[ -e $ready ]] && return 0; sleep 0.1; done
  return 1
}

e2e_cleanup() {
  [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
  [[ -n ${E2E_WORK:-} ]] && wine_display_stop "$E2E_WORK"
  if [[ -n ${E2E_KEEP:-} ]]; then
    echo "prefix kept: $WINEPREFIX" >&2
  elif [[ -n ${E2E_WORK:-} ]]; then
    rm -rf "$E2E_WORK"
  fi
}
