#!/usr/bin/env bash
# Runs one Windows program under Wine in a fresh copy of the session's
# template prefix (tools/wine/session.sh), on a display of its own, and
# removes both afterwards.
#   WINE_SESSION_DIR  the session folder (required)
#   WINE_RUN_SETUP    optional shell command run first, with WINEPREFIX set
#                     (e.g. import a machine fixture into the prefix)
#   WINE_RUN_KEEP     keep the prefix copy (its path is printed) for debugging
# The program's exit status is passed on.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

session=${WINE_SESSION_DIR:?WINE_SESSION_DIR is not set: run the tests through ctest}
exe=${1:?usage: run.sh PROGRAM [ARGS...]}
shift

work=$(mktemp -d "$session/run.XXXXXX")
cleanup() {
  wineserver -k 2>/dev/null
  wine_display_stop "$work"
  if [[ -n ${WINE_RUN_KEEP:-} ]]; then
    echo "prefix kept: $WINEPREFIX" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT

wine_prefix_copy "$session" "$work" || exit 1
wine_display_start "$work" || exit 1

if [[ -n ${WINE_RUN_SETUP:-} ]]; then
  bash -c "$WINE_RUN_SETUP" || { echo "setup failed: $WINE_RUN_SETUP" >&2; exit 1; }
fi

wine "$exe" "$@"
