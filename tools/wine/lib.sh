#!/usr/bin/env bash
# Shared pieces of the Wine harness (sourced):
#   wine_display_start DIR   starts Xvfb on a free display, exports DISPLAY;
#                            the process id is kept in DIR/xvfb.pid
#   wine_display_stop DIR    stops that Xvfb (only the one DIR/xvfb.pid names)
#   wine_prefix_copy SESSION DIR
#                            a fresh copy of the session's template prefix in
#                            DIR/prefix; exports WINEPREFIX, WINEDEBUG and
#                            WINEDLLOVERRIDES
# Every run gets a display of its own, so windows of tests that run at the
# same time never overlap and a screen capture shows one program only.

wine_display_start() {
  local dir=${1:?folder}
  mkdir -p "$dir"
  # Xvfb picks a free display itself and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/xvfb.pid"
  local _
  # A busy machine (a parallel test building programs) can hold Xvfb's start
  # up for several seconds: wait up to a minute, but stop at once if it died.
  for _ in $(seq 600); do
    [[ -s $dir/display ]] && break
    kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $dir/display ]]; then
    echo "Xvfb did not start" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  DISPLAY=:$(tr -d '[:space:]' <"$dir/display")
  export DISPLAY
}

wine_display_stop() {
  local dir=${1:?folder} pid
  [[ -f $dir/xvfb.pid ]] || return 0
  pid=$(cat "$dir/xvfb.pid")
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null && grep -q Xvfb "/proc/$pid/cmdline" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    local _
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$dir/xvfb.pid"
}

wine_prefix_copy() {
  local session=${1:?session folder} dir=${2:?folder} hive
  [[ -f $session/template/system.reg ]] || { echo "no Wine session in $session" >&2; return 1; }
  export WINEPREFIX=$dir/prefix
  # Hard-link the template's files, then copy the hives: Wine rewrites them.
  cp -al "$session/template" "$WINEPREFIX" || return 1
  for hive in "$session"/template/*.reg; do
    cp --remove-destination "$hive" "$WINEPREFIX/$(basename "$hive")" || return 1
  done
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
}
