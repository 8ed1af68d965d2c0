#!/usr/bin/env bash
# Runs one Windows program under Wine in a fresh copy of the session's
# template prefix (tools/wine/session.sh), and removes the copy afterwards.
#   WINE_SESSION_DIR  the session folder (required)
#   WINE_RUN_SETUP    optional shell command run first, with WINEPREFIX set
#                     (e.g. import a machine fixture into the prefix)
#   WINE_RUN_KEEP     keep the prefix copy (its path is printed) for debugging
# The program's exit status is passed on.
set -uo pipefail

session=${WINE_SESSION_DIR:?WINE_SESSION_DIR is not set: run the tests through ctest}
[[ -f $session/template/system.reg ]] || { echo "no Wine session in $session" >&2; exit 1; }
exe=${1:?usage: run.sh PROGRAM [ARGS...]}
shift

work=$(mktemp -d "$session/run.XXXXXX")
prefix=$work/prefix
# Hard-link the template's files, then copy the hives: Wine rewrites them.
cp -al "$session/template" "$prefix"
for hive in "$session"/template/*.reg; do
  cp --remove-destination "$hive" "$prefix/$(basename "$hive")"
done

export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
DISPLAY=$(cat "$session/display")
export DISPLAY

cleanup() {
  wineserver -k 2>/dev/null
  if [[ -n ${WINE_RUN_KEEP:-} ]]; then
    echo "prefix kept: $prefix" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

if [[ -n ${WINE_RUN_SETUP:-} ]]; then
  bash -c "$WINE_RUN_SETUP" || { echo "setup failed: $WINE_RUN_SETUP" >&2; exit 1; }
fi

wine "$exe" "$@"
