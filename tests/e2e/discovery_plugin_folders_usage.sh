#!/usr/bin/env bash
# plugin-folders' options: a bad option or a malformed .reg file gives one
# line on stderr and status 2; a machine where nothing is found prints
# nothing and exits with 0.
#   discovery_plugin_folders_usage.sh native PLUGIN_FOLDERS
#   discovery_plugin_folders_usage.sh wine PLUGIN_FOLDERS_EXE  (WINE_SESSION_DIR set)
set -uo pipefail

mode=${1:?usage: discovery_plugin_folders_usage.sh native|wine PROGRAM}
program=${2:?program missing}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/plugin-folders-usage.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

run() {
  if [[ $mode == wine ]]; then
    "$repo/tools/wine/run.sh" "$program" "$@"
  else
    "$program" "$@"
  fi
}

# expect STATUS STDERR_LINES DESCRIPTION -- ARGS...
# Every case here prints nothing on stdout: an error prints no list, and
# the machines that succeed have no plug-in folder.
expect() {
  local status=$1 lines=$2 what=$3
  shift 4
  run "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local errLines
  errLines=$(grep -c '' "$work/err")
  if [[ $got -ne $status || $errLines -ne $lines || -s $work/out ]]; then
    echo "FAIL $what: status $got (want $status), $errLines stderr line(s) (want $lines), $(grep -c '' "$work/out") stdout line(s) (want 0)" >&2
    sed 's/^/  stderr: /' "$work/err" >&2
    sed 's/^/  stdout: /' "$work/out" >&2
    failures=$((failures + 1))
  else
    echo "ok   $what"
    [[ -s $work/err ]] && sed 's/^/     stderr: /' "$work/err"
  fi
}

if [[ $mode == wine ]]; then
  expect 0 0 "no arguments, nothing found" --
  expect 0 0 "--why, nothing found" -- --why
  expect 2 1 "an argument" -- --reg machine.reg
else
  mkdir -p "$work/c"
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmar]\r\n"Plugin"="C:\\\\X"\r\n' >"$work/good.reg"
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quillmar\r\n' >"$work/bad.reg"
  expect 0 0 "no options, nothing found" --
  expect 0 0 "a machine without plug-in folders" -- --reg "$work/good.reg" --drive "C=$work/c"
  expect 0 0 "--why on a machine without plug-in folders" -- --why --reg "$work/good.reg" --drive "C=$work/c"
  expect 2 1 "unknown option" -- --verbose
  expect 2 1 "--reg without a file" -- --reg
  expect 2 1 "--reg of a missing file" -- --reg "$work/missing.reg"
  expect 2 1 "--reg of a malformed file" -- --reg "$work/good.reg" --reg "$work/bad.reg"
  expect 2 1 "--drive without '='" -- --drive "C$work/c"
  expect 2 1 "--drive with a digit" -- --drive "1=$work/c"
  expect 2 1 "--drive of a missing folder" -- --drive "D=$work/none"
  expect 2 1 "--drive of a file" -- --drive "D=$work/good.reg"
fi

exit $((failures > 0))
