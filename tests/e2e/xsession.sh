# Shared by the scripts that start the real program on a virtual screen; sourced, not run.
# Gives a scratch folder ($work, removed at exit with every process in $pids), fail,
# wait_for, and start_screen / start_window_manager.

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*"; exit 1; }

wait_for() { # wait_for SECONDS COMMAND...: retries the command until it succeeds
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# A screen of our own: Xvfb picks a free display itself, so parallel runs never collide.
start_screen() { # start_screen WIDTHxHEIGHT
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  wait_for 20 test -s "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  wait_for 20 xdpyinfo || fail "no display $DISPLAY"
}

start_window_manager() {
  wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
  local attempt
  for attempt in 1 2 3; do
    openbox --config-file /dev/null >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    if wait_for 10 wm_ready; then return 0; fi
  done
  cat "$work/openbox.log"
  fail "the window manager did not start"
}
