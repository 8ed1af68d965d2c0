#!/usr/bin/env bash
# The installer on the demo machine (tests/fixtures/machines/demo):
#   tools/demo/run-demo.sh [BUILD_DIR] [OUT_DIR]
# Builds the installer with its default payload, the ui-driver and the
# window's facts (Windows flavour, BUILD_DIR, default out/win64), makes a
# fresh Wine prefix with the demo machine in it, and then:
# - with a display (DISPLAY set and reachable): runs the installer there for
#   the user, and afterwards shows what was installed;
# - without one: runs it on a virtual display (Xvfb), drives one complete
#   installation with the ui-driver and prints the folder list, what was
#   installed where, and the paths of the screenshots of both states.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$root/out/win64}
out=${2:-$root/out/demo}
mkdir -p "$out"
out=$(cd "$out" && pwd)

echo "Building the installer (default payload) and the ui-driver in $build ..."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >"$out/configure.log"
cmake --build "$build" -j"$(nproc)" --target installer ui-driver window_facts >"$out/build.log" ||
  { tail -30 "$out/build.log"; exit 1; }
installer=$build/app/installer.exe
driver=$build/tools/ui-driver/ui-driver.exe
machine=$root/tests/fixtures/machines/demo

# The window's title and layout, as the build computed them.
export E2E_WINDOW_FACTS=$build/tools/window-facts/window_facts.sh
# shellcheck source=../../tests/e2e/installer_e2e_lib.sh
source "$root/tests/e2e/installer_e2e_lib.sh"

# What the payload became: files in the folders the installer offers, and
# the preset values under both roots.
show_installed() {
  echo
  echo "Installed files:"
  local found=0 folder
  while IFS= read -r -d '' folder; do
    local file
    for file in "$folder"/*; do
      [[ -f $file ]] || continue
      local windows=${file#"$WINEPREFIX/drive_c/"}
      echo "  C:\\${windows//\//\\}  ($(stat -c %s "$file") bytes)"
      found=1
    done
  done < <(find "$WINEPREFIX/drive_c" -type d -name Quillmar -print0 2>/dev/null)
  ((found)) || echo "  (none)"
  echo "Preset values:"
  local root key
  for root in HKEY_CURRENT_USER HKEY_LOCAL_MACHINE; do
    for key in 'Software\Quillmar\Penumbrix' 'Software\Quillmar\Ornalux'; do
      local names
      names=$(wine reg query "$root\\$key" /reg:64 2>/dev/null | tr -d '\r' |
        awk '$2 == "REG_BINARY" { printf "%s%s", sep, $1; sep = " " }')
      [[ -n $names ]] && echo "  $root\\$key: $names"
    done
  done
}

display_reachable() {
  [[ -n ${DISPLAY:-} ]] || return 1
  # A local display has its socket; a remote one is taken on trust.
  local number=${DISPLAY#*:}
  number=${number%%.*}
  [[ $DISPLAY != :* ]] || [[ -S /tmp/.X11-unix/X$number ]]
}

if display_reachable; then
  echo "Making a fresh Wine prefix in $out/prefix (about 10 s) ..."
  export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  wineboot -i >"$out/wineboot.log" 2>&1
  wineserver -w
  e2e_machine "$machine" >/dev/null
  mkdir -p "$WINEPREFIX/drive_c/Setup"
  cp "$installer" "$WINEPREFIX/drive_c/Setup/installer.exe"
  echo "Running the installer on $DISPLAY; close it to go on."
  wine 'C:\Setup\installer.exe' || true
  show_installed
  wineserver -k 2>/dev/null || true
  exit 0
fi

echo "No display: running on a virtual one (Xvfb) and driving one installation."
session=$out/session
"$root/tools/wine/session.sh" start "$session" >/dev/null
cleanup() {
  e2e_cleanup 2>/dev/null || true
  "$root/tools/wine/session.sh" stop "$session" >/dev/null 2>&1 || true
}
trap cleanup EXIT
e2e_prefix "$session"
e2e_machine "$machine" >/dev/null
e2e_place "$installer" "$driver"
e2e_start_installer

listing=$(e2e_driver find "$E2E_TITLE" list "$E2E_FOLDER_LIST" settle capture "$(e2e_win "$out/ready.bmp")")
echo
echo "Folder list:"
sed -n 's/^entry \([0-9]*\): /  \1  /p' <<<"$listing"
echo "  (entry $(sed -n 's/^selected //p' <<<"$listing") selected)"

# The begin button, then the finished state, then the finish button.
e2e_driver find "$E2E_TITLE" click "$BEGIN_X" "$BEGIN_Y" settle capture "$(e2e_win "$out/finished.bmp")" \
  click "$FINISH_X" "$FINISH_Y" >/dev/null
status=0
wait "$E2E_INSTALLER_PID" || status=$?
echo
echo "The installer ended with status $status."
show_installed

python3 "$root/tests/e2e/installer_screenshot.py" png "$out/ready.bmp" "$out/ready.png"
python3 "$root/tests/e2e/installer_screenshot.py" png "$out/finished.bmp" "$out/finished.png"
echo
echo "Screenshots:"
echo "  ready:    $out/ready.png"
echo "  finished: $out/finished.png"
