#!/usr/bin/env bash
# One Wine session for a test run: a virtual display and a template prefix.
#   session.sh start DIR   boots a new template prefix in DIR/template and
#                          starts Xvfb on a free display (number in DIR/display)
#   session.sh stop DIR    stops what `start` started, by process id
# Nothing of an earlier run is reused: start always makes both anew.
set -euo pipefail

action=${1:?usage: session.sh start|stop DIR}
dir=${2:?usage: session.sh start|stop DIR}

stop_session() {
  if [[ -f $dir/template/system.reg ]]; then
    WINEPREFIX=$dir/template wineserver -k 2>/dev/null || true
  fi
  if [[ -f $dir/xvfb.pid ]]; then
    local pid
    pid=$(cat "$dir/xvfb.pid")
    # Only the Xvfb this session started.
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null && grep -q Xvfb "/proc/$pid/cmdline" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$dir/xvfb.pid"
  fi
}

case $action in
  start)
    stop_session
    rm -rf "$dir"
    mkdir -p "$dir"
    # Xvfb picks a free display itself and writes its number to fd 3.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    for _ in $(seq 100); do [[ -s $dir/display ]] && break; sleep 0.1; done
    [[ -s $dir/display ]] || { echo "Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    display=:$(tr -d '[:space:]' <"$dir/display")
    echo "$display" >"$dir/display"
    export WINEPREFIX=$dir/template WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=$display
    wineboot -i >"$dir/wineboot.log" 2>&1
    # Let the server write the hives and go before copies are made.
    wineserver -w
    [[ -f $WINEPREFIX/system.reg ]] || { echo "wineboot made no prefix" >&2; cat "$dir/wineboot.log" >&2; exit 1; }
    echo "Wine session ready: template $WINEPREFIX, display $display"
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
