#!/usr/bin/env bash
# Runs plugin-folders on a machine fixture and compares what it prints with
# the fixture's expected.txt (lines compared without CR).
#   discovery_differential.sh native PLUGIN_FOLDERS FIXTURE_DIR
#       the native build on the portable backend (--reg, --drive)
#   discovery_differential.sh wine PLUGIN_FOLDERS_EXE FIXTURE_DIR
#       the Windows build under Wine, in a fresh prefix copy with the fixture
#       imported (needs WINE_SESSION_DIR, as ctest sets it); its lines must
#       end in CRLF
set -euo pipefail

mode=${1:?usage: discovery_differential.sh native|wine PROGRAM FIXTURE_DIR}
program=${2:?program missing}
fixture=${3:?fixture missing}
fixture=$(cd "$fixture" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/discovery-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
case $mode in
  native)
    args=(--reg "$fixture/machine.reg")
    # The set-up's status is read before its output is used.
    "$here/discovery_machine_setup.sh" "$fixture" --host "$work/drives" >"$work/drives.txt" || {
      echo "the machine's set-up failed" >&2
      exit 1
    }
    while IFS= read -r mapping; do
      args+=(--drive "$mapping")
    done <"$work/drives.txt"
    "$program" "${args[@]}" >"$work/out.txt" || status=$?
    ;;
  wine)
    # Wine takes its ANSI code page and its host file-name encoding from the
    # locale: pin one that gives Windows-1252 and UTF-8 names, as the
    # fixtures' folders are made.
    export LC_ALL=C.UTF-8
    WINE_RUN_SETUP="$(printf '%q %q' "$here/discovery_machine_setup.sh" "$fixture")" \
      "$repo/tools/wine/run.sh" "$program" >"$work/out.txt" || status=$?
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac

if [[ $status -ne 0 ]]; then
  echo "plugin-folders exited with status $status" >&2
  exit 1
fi

if [[ $mode == wine ]] && grep -q $'[^\r]$' "$work/out.txt"; then
  echo "a line does not end in CRLF:" >&2
  od -c "$work/out.txt" >&2
  exit 1
fi

tr -d '\r' <"$work/out.txt" >"$work/actual.txt"
tr -d '\r' <"$fixture/expected.txt" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$work/actual.txt"; then
  echo "$(basename "$fixture"): the folder list differs from expected.txt (- expected, + printed):" >&2
  diff -u "$work/expected.txt" "$work/actual.txt" >&2 || true
  exit 1
fi
echo "$(basename "$fixture"): $(wc -l <"$work/actual.txt") folder(s) as expected"
