#!/usr/bin/env bash
# Starts the real program on a virtual screen at QT_SCALE_FACTOR 1.5 and 2: the window grows by
# the factor, stays whole on the screen, and its key controls lie inside it, none cut off.
# Usage: run_scaled.sh KESTROVA_BINARY VERSION
set -euo pipefail
bin="$1"
short="${2%.*}" # the build's version as the window's caption shows it: "1.1"
title="^Kestrova v${short//./\\.}\$"

# shellcheck source=tests/e2e/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR

screen_w=2048
screen_h=1280
start_screen "${screen_w}x${screen_h}"
start_window_manager

for factor in 1.5 2; do
  export XDG_DATA_HOME="$work/home-$factor"
  export XDG_CONFIG_HOME="$work/config"
  mkdir -p "$XDG_DATA_HOME/Kestrova" "$XDG_CONFIG_HOME"
  report="$work/report-$factor.txt"
  QT_SCALE_FACTOR="$factor" "$bin" --no-splash --report-window "$report" >"$work/run-$factor.log" 2>&1 &
  run=$!
  pids+=("$run")
  wait_for 60 xdotool search --all --onlyvisible --pid "$run" --name "$title" ||
    fail "x$factor: no main window"
  wait_for 20 test -s "$report" || fail "x$factor: no report"
  win="$(xdotool search --all --onlyvisible --pid "$run" --name "$title" | head -n 1)"
  want_w="$(awk -v f="$factor" 'BEGIN { printf "%d", 896 * f + 0.5 }')"
  want_h="$(awk -v f="$factor" 'BEGIN { printf "%d", 485 * f + 0.5 }')"
  near() { [ $(( $1 - $2 )) -le 1 ] && [ $(( $2 - $1 )) -le 1 ]; }
  sized() {
    eval "$(xdotool getwindowgeometry --shell "$win")"
    near "$WIDTH" "$want_w" && near "$HEIGHT" "$want_h"
  }
  wait_for 10 sized || fail "x$factor: window is ${WIDTH:-?}x${HEIGHT:-?}, not ${want_w}x${want_h}"
  grep -q "^scale: $factor\$" "$report" || fail "x$factor: $(grep scale "$report")"
  # The whole window, frame included, on the screen.
  on_screen() {
    X="$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')"
    Y="$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')"
    IFS=, read -r l r t b <<<"$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')"
    [ -n "${b:-}" ] && [ $((X - l)) -ge 0 ] && [ $((Y - t)) -ge 0 ] &&
      [ $((X + WIDTH + r)) -le "$screen_w" ] && [ $((Y + HEIGHT + b)) -le "$screen_h" ]
  }
  wait_for 10 on_screen || fail "x$factor: window at ${X:-?},${Y:-?} is off the screen"
  # Every key control inside the client area. The tab strip reaches one design pixel past the
  # client area's foot, as designed: that pixel grows with the factor.
  slack="$(awk -v f="$factor" 'BEGIN { printf "%d", f + 0.999 }')"
  controls=0
  while read -r _ name cx cy cw ch; do
    controls=$((controls + 1))
    [ "$cw" -gt 0 ] && [ "$ch" -gt 0 ] || fail "x$factor: $name has no size"
    [ "$cx" -ge 0 ] && [ "$cy" -ge 0 ] && [ $((cx + cw)) -le $((WIDTH + slack)) ] &&
      [ $((cy + ch)) -le $((HEIGHT + slack)) ] || fail "x$factor: $name at $cx,$cy ${cw}x$ch is cut off"
  done < <(grep '^control ' "$report")
  [ "$controls" -ge 10 ] || fail "x$factor: only $controls controls reported"
  # What the screen shows of the window: its full size, drawn.
  import -window "$win" "$work/shot-$factor.png" || fail "x$factor: no screenshot"
  [ "$(identify -format '%wx%h' "$work/shot-$factor.png")" = "${WIDTH}x${HEIGHT}" ] ||
    fail "x$factor: screenshot is $(identify -format '%wx%h' "$work/shot-$factor.png")"
  [ "$(identify -format '%k' "$work/shot-$factor.png")" -gt 20 ] || fail "x$factor: a blank window"
  if [ -n "${KESTROVA_E2E_SCREENSHOT_DIR:-}" ]; then
    cp "$work/shot-$factor.png" "$KESTROVA_E2E_SCREENSHOT_DIR/kestrova-x$factor.png"
  fi
  wait_for 10 timeout 5 xdotool windowactivate --sync "$win" || fail "x$factor: cannot focus"
  xdotool key --clearmodifiers alt+F4
  wait_for 30 bash -c "! kill -0 $run" || fail "x$factor: the window did not close"
  wait "$run" || fail "x$factor: the program exited with an error"
done
echo "1 passed, 0 failed"
