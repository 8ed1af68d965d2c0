#!/usr/bin/env bash
# Puts a machine fixture (tests/fixtures/machines/NAME) in place:
#   discovery_machine_setup.sh FIXTURE_DIR
#       into the Wine prefix $WINEPREFIX: machine.reg imported with
#       `reg import ... /reg:64`, the folders of dirs.txt and the files of
#       files.txt made under its drive_c; another drive letter X becomes a
#       folder of the prefix linked as dosdevices/x:.
#   discovery_machine_setup.sh FIXTURE_DIR --host ROOT
#       the folders and files only, under ROOT/x for drive X (ROOT/c always),
#       for the portable backend's drive mapping; prints one X=ROOT/x per
#       drive.
# dirs.txt: one Windows folder per line (parents are made too).
# files.txt: lines WINDOWS-PATH=FILE, FILE a path inside the fixture folder.
# Both are UTF-8 text, as the installer (UTF-8 as its code page) sees its
# paths and as the host names files; see machine_code_page.sh.
set -euo pipefail
shopt -s inherit_errexit

fixture=${1:?usage: discovery_machine_setup.sh FIXTURE_DIR [--host ROOT]}
fixture=$(cd "$fixture" && pwd)
mode=wine
if [[ ${2:-} == --host ]]; then
  mode=host
  root=${3:?--host needs a folder}
  mkdir -p "$root/c"
else
  : "${WINEPREFIX:?WINEPREFIX is not set}"
fi

# The host folder of drive letter $1 (lower case), made and linked on first use.
drive_folder() {
  local letter=${1,,}
  if [[ $mode == host ]]; then
    mkdir -p "$root/$letter"
    echo "$root/$letter"
  elif [[ $letter == c ]]; then
    echo "$WINEPREFIX/drive_c"
  else
    local folder=$WINEPREFIX/fixture-drives/$letter
    if [[ ! -d $folder ]]; then
      mkdir -p "$folder"
      rm -f "$WINEPREFIX/dosdevices/$letter:"
      ln -s "$folder" "$WINEPREFIX/dosdevices/$letter:"
    fi
    echo "$folder"
  fi
}

# The host path of a Windows path X:\a\b (UTF-8, as the host names files).
host_path() {
  local windows=$1
  [[ $windows =~ ^([A-Za-z]):\\(.*)$ ]] || { echo "not a drive path: $windows" >&2; return 1; }
  local rest=${BASH_REMATCH[2]} folder
  rest=${rest//\\//}
  folder=$(drive_folder "${BASH_REMATCH[1]}")
  echo "$folder/$rest"
}

# The lines of a fixture list, without CRs and blank lines, into the file
# $2 (a file, so that a list that is no UTF-8 text stops the set-up).
list_lines() {
  : >"$2"
  [[ -f $1 ]] || return 0
  iconv -f UTF-8 -t UTF-8 "$1" | tr -d '\r' | sed '/^[[:space:]]*$/d' >"$2"
}

lists=$(mktemp -d "${TMPDIR:-/tmp}/machine-lists.XXXXXX")
trap 'rm -rf "$lists"' EXIT
list_lines "$fixture/dirs.txt" "$lists/dirs"
list_lines "$fixture/files.txt" "$lists/files"

while IFS= read -r folder; do
  target=$(host_path "$folder")
  mkdir -p "$target"
done <"$lists/dirs"

while IFS= read -r line; do
  windows=${line%=*}
  source=${line##*=}
  target=$(host_path "$windows")
  mkdir -p "$(dirname "$target")"
  cp "$fixture/$source" "$target"
done <"$lists/files"

if [[ $mode == host ]]; then
  for folder in "$root"/*; do
    echo "$(basename "$folder" | tr a-z A-Z)=$folder"
  done
else
  reg_file="Z:${fixture//\//\\}\\machine.reg"
  wine reg import "$reg_file" /reg:64 >/dev/null 2>"$WINEPREFIX/reg-import.log" || {
    echo "reg import of $reg_file failed:" >&2
    cat "$WINEPREFIX/reg-import.log" >&2
    exit 1
  }
fi
