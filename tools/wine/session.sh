#!/usr/bin/env bash
# One Wine session for a test run: a template prefix booted once.
#   session.sh start DIR   boots a new template prefix in DIR/template
#   session.sh stop DIR    stops what `start` started and removes the copies
# Nothing of an earlier run is reused: start always makes the template anew.
# Each program run (run.sh, the end-to-end tests) copies the template and
# starts a display of its own.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

action=${1:?usage: session.sh start|stop DIR}
dir=${2:?usage: session.sh start|stop DIR}

stop_session() {
  if [[ -f $dir/template/system.reg ]]; then
    WINEPREFIX=$dir/template wineserver -k 2>/dev/null || true
  fi
  wine_display_stop "$dir"
}

case $action in
  start)
    stop_session
    rm -rf "$dir"
    mkdir -p "$dir"
    wine_display_start "$dir"
    export WINEPREFIX=$dir/template WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wineboot -i >"$dir/wineboot.log" 2>&1
    # Let the server write the hives and go before copies are made.
    wineserver -w
    wine_display_stop "$dir"
    [[ -f $WINEPREFIX/system.reg ]] || { echo "wineboot made no prefix" >&2; cat "$dir/wineboot.log" >&2; exit 1; }
    echo "Wine session ready: template $WINEPREFIX"
    ;;
  stop)
    stop_session
    rm -rf "$dir"/run.*
    echo "Wine session stopped"
    ;;
  *)
    echo "usage: session.sh start|stop DIR" >&2
    exit 2
    ;;
esac
