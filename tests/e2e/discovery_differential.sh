#!/usr/bin/env bash
# Runs plugin-folders on a machine fixture and compares what it prints with
# the fixture's expected.txt (lines compared without CR). With BITS 32 the
# program is a 32-bit one on 64-bit Windows, and a fixture whose list differs
# for it (its own registry view comes first) holds that list in
# expected-32.txt. The lists are UTF-8 text, as the installer prints them; a
# program of the system's code page must print them in that code page.
#   discovery_differential.sh native PLUGIN_FOLDERS FIXTURE_DIR [BITS]
#       the native build on the portable backend (--reg, --drive; BITS 32
#       adds --program32)
#   discovery_differential.sh wine PLUGIN_FOLDERS_EXE FIXTURE_DIR [BITS]
#       the Windows build under Wine, in a fresh prefix copy with the fixture
#       imported (needs WINE_SESSION_DIR, as ctest sets it); its lines must
#       end in CRLF
#   discovery_differential.sh wine-system PLUGIN_FOLDERS_EXE FIXTURE_DIR [BITS]
#       as wine, with the program built without the UTF-8 setting (a Windows
#       older than 10 1903): it prints in the fixture's code page, and the
#       fixture's expected-system.txt when there is one
set -euo pipefail

mode=${1:?usage: discovery_differential.sh native|wine|wine-system PROGRAM FIXTURE_DIR}
program=${2:?program missing}
fixture=${3:?fixture missing}
fixture=$(cd "$fixture" && pwd)
bits=${4:-64}
expected=$fixture/expected.txt
[[ $bits == 32 && -f $fixture/expected-32.txt ]] && expected=$fixture/expected-32.txt
# A folder whose name the system's code page lacks can't be named by a
# program of that code page: such a fixture keeps that program's list apart.
[[ ${1:-} == wine-system && -f $fixture/expected-system.txt ]] && expected=$fixture/expected-system.txt
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
source "$here/machine_code_page.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/discovery-machine.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Every expected list (expected.txt, expected-32.txt) comes with a comment
# file of the same name ending in -why.txt: each line of the list, word for
# word and in order, followed by indented lines that say which search, pass
# and rule put it there ('#' lines are comments).
why=${expected%.txt}-why.txt
name="$(basename "$fixture")/$(basename "$expected")"
if [[ ! -f $why ]]; then
  echo "$name: $(basename "$why") is missing. Every expected list of a machine fixture needs" \
       "one: each line of the list in order, each followed by indented lines saying why it is" \
       "there (see tests/fixtures/machines/demo/expected-why.txt)." >&2
  exit 1
fi
tr -d '\r' <"$why" | sed -e '/^#/d' -e '/^$/d' >"$work/why.txt"
sed '/^[[:space:]]/d' "$work/why.txt" >"$work/why-lines.txt"
tr -d '\r' <"$expected" | sed '/^$/d' >"$work/expected-lines.txt"
if ! cmp -s "$work/expected-lines.txt" "$work/why-lines.txt"; then
  echo "$name: $(basename "$why") doesn't explain the list's lines in order (- list, + explained):" >&2
  diff -u "$work/expected-lines.txt" "$work/why-lines.txt" >&2 || true
  exit 1
fi
if ! awk '!/^[ \t]/ { if (line != "") { print "unexplained: " line; bad = 1 } line = $0; next }
          { line = "" }
          END { if (line != "") { print "unexplained: " line; bad = 1 } exit bad }' "$work/why.txt" >&2; then
  echo "$name: every line in $(basename "$why") needs an indented explanation below it" >&2
  exit 1
fi

status=0
case $mode in
  native)
    args=(--reg "$fixture/machine.reg")
    [[ $bits == 32 ]] && args=(--program32 "${args[@]}")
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
  wine | wine-system)
    # Wine takes its ANSI code page and its host file-name encoding from the
    # locale: pin the one of the fixture's code page, with UTF-8 names, as
    # the fixtures' folders are made.
    export LC_ALL=$(fixture_locale "$fixture")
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

if [[ $mode != native ]] && grep -q $'[^\r]$' "$work/out.txt"; then
  echo "a line does not end in CRLF:" >&2
  od -c "$work/out.txt" >&2
  exit 1
fi

tr -d '\r' <"$work/out.txt" >"$work/actual.txt"
# The native program's code page is Windows-1252, the system program's the
# fixture's own.
if [[ $mode == wine ]]; then
  tr -d '\r' <"$expected" >"$work/expected.txt"
else
  tr -d '\r' <"$expected" | iconv -f UTF-8 -t "$(fixture_encoding "$fixture")" >"$work/expected.txt"
fi
if ! cmp -s "$work/expected.txt" "$work/actual.txt"; then
  echo "$(basename "$fixture"): the folder list differs from $(basename "$expected") (- expected, + printed):" >&2
  diff -u "$work/expected.txt" "$work/actual.txt" >&2 || true
  exit 1
fi
echo "$(basename "$fixture"): $(wc -l <"$work/actual.txt") folder(s) as expected"
