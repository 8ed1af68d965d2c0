#!/usr/bin/env bash
# Runs plugin-folders on a machine fixture and compares what it prints with
# the fixture's expected.txt (lines compared without CR). With BITS 32 the
# program is a 32-bit one on 64-bit Windows, and a fixture whose list differs
# for it (its own registry view comes first) holds that list in
# expected-32.txt.
#   discovery_differential.sh native PLUGIN_FOLDERS FIXTURE_DIR [BITS]
#       the native build on the portable backend (--reg, --drive; BITS 32
#       adds --program32)
#   discovery_differential.sh wine PLUGIN_FOLDERS_EXE FIXTURE_DIR [BITS]
#       the Windows build under Wine, in a fresh prefix copy with the fixture
#       imported (needs WINE_SESSION_DIR, as ctest sets it); its lines must
#       end in CRLF
set -euo pipefail

mode=${1:?usage: discovery_differential.sh native|wine PROGRAM FIXTURE_DIR}
program=${2:?program missing}
fixture=${3:?fixture missing}
fixture=$(cd "$fixture" && pwd)
bits=${4:-64}
expected=$fixture/expected.txt
[[ $bits == 32 && -f $fixture/expected-32.txt ]] && expected=$fixture/expected-32.txt
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/discovery-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT

status=0
case $mode in
  native)
    args=(--reg "$fixture/machine.reg")
    [[ $bits == 32 ]] && args=(--program32 "${args[@]}")
    while IFS= read -r mapping; do
      args+=(--drive "$mapping")
    done < <("$here/discovery_machine_setup.sh" "$fixture" --host "$work/drives")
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
tr -d '\r' <"$expected" >"$work/expected.txt"
if ! cmp -s "$work/expected.txt" "$work/actual.txt"; then
  echo "$(basename "$fixture"): the folder list differs from $(basename "$expected") (- expected, + printed):" >&2
  diff -u "$work/expected.txt" "$work/actual.txt" >&2 || true
  exit 1
fi
echo "$(basename "$fixture"): $(wc -l <"$work/actual.txt") folder(s) as expected"
