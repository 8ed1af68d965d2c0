#!/usr/bin/env bash
# Runs one Windows program under Wine in a fresh copy of the session's
# template prefix (tools/wine/session.sh), on a display of its own, and
# removes both afterwards.
#   tools/wine/run.sh out/win64/tests/unit/skin/skin_tests.exe --gtest_filter='Blit*'
#   WINE_SESSION_DIR  the session folder; ctest sets it. Run by hand without
#                     it, the program runs in a session of its own user kept
#                     in /tmp (booted by the first such run, reused after)
#   WINE_RUN_SETUP    optional shell command run first, with WINEPREFIX set
#                     (e.g. import a machine fixture into the prefix)
#   WINE_RUN_KEEP     keep the prefix copy (its path is printed) for debugging
# The program's exit status is passed on.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

exe=${1:?usage: run.sh PROGRAM [ARGS...]}
shift

if [[ -n ${WINE_SESSION_DIR:-} ]]; then
  session=$WINE_SESSION_DIR
else
  session=${TMPDIR:-/tmp}/installer-wine-session-$(id -u)
  mkdir -p "$session"
  # Two runs started by hand at once boot the template only once: the lock
  # is held until the template is there.
  exec 9>"$session.lock"
  flock 9
  if [[ ! -f $session/template/system.reg ]]; then
    echo "booting a Wine session in $session (once; later runs reuse it)" >&2
    "$(dirname "${BASH_SOURCE[0]}")/session.sh" start "$session" >&2 || exit 1
  fi
  flock -u 9
  exec 9>&-
fi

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
