#!/usr/bin/env bash
# Starts the real program on a virtual screen with a window manager, as a person would:
# it must answer --version and --help without a screen, come up through its splash (centred,
# 479 x 261, the main window hidden until the splash ends) with the fixture's totals, bring
# itself to the front when started a second time,
# close cleanly from the close box without touching the list files, and show the main
# window at once when the splash is closed early.
# Usage: run_e2e.sh KESTROVA_BINARY FIXTURE_DIR VERSION
set -euo pipefail
bin="$1"
fixtures="$2"
version="$3"             # the build's, as "1.1.0"
short="${version%.*}"    # "1.1", as the window's caption shows it
title="^Kestrova v${short//./\\.}\$"

# shellcheck source=tests/e2e/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND"' ERR

# Command-line answers need no screen.
[ "$(env -u DISPLAY QT_QPA_PLATFORM=xcb "$bin" --version)" = "Kestrova $version" ] || fail "--version"
env -u DISPLAY QT_QPA_PLATFORM=xcb "$bin" --help | grep -q -- "--no-splash" || fail "--help"

export XDG_DATA_HOME="$work/home"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME/Kestrova" "$XDG_CONFIG_HOME"
cp "$fixtures"/*.txt "$XDG_DATA_HOME/Kestrova/"

start_screen 1280x1024
# A wrong option is named and nothing starts (Qt's own options are known only with a screen).
if "$bin" --no-such-option >/dev/null 2>"$work/err.txt"; then fail "a wrong option was taken"; fi
grep -q "Unknown option '--no-such-option'" "$work/err.txt" || fail "wrong option: $(cat "$work/err.txt")"

start_window_manager

report="$work/report.txt"
"$bin" --report-window "$report" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")

# (xdotool's search ORs its conditions unless told --all.)
# The splash first, centred, with the main window loaded but not shown.
splash_shown() { xdotool search --all --onlyvisible --pid "$first" --name '^Kestrova$'; }
wait_for 60 splash_shown || fail "no splash"
splash="$(splash_shown | head -n 1)"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$WIDTH" -eq 479 ] && [ "$HEIGHT" -eq 261 ] || fail "splash is ${WIDTH}x${HEIGHT}"
X="$(xwininfo -id "$splash" | sed -n 's/.*Absolute upper-left X: *//p')"
Y="$(xwininfo -id "$splash" | sed -n 's/.*Absolute upper-left Y: *//p')"
[ "$X" -eq $(((1280 - 479) / 2)) ] && [ "$Y" -eq $(((1024 - 261) / 2)) ] || fail "splash at $X,$Y"
xprop -id "$splash" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_SPLASH || fail "not a splash window"
! xdotool search --all --onlyvisible --pid "$first" --name "$title" >/dev/null 2>&1 ||
  fail "the main window shows during the splash"
[ ! -s "$report" ] || fail "the window reported before it was shown"

wait_for 60 xdotool search --onlyvisible --name "$title" || fail "the main window did not appear"
wait_for 20 test -s "$report" || fail "no report from the window"
wait_for 10 bash -c "! xdotool search --all --onlyvisible --pid $first --name '^Kestrova\$'" ||
  fail "the splash stayed after the main window showed"
expected="Kestrova v$short"$'\nTotal Games 3\nTotal Games 1\nTotal Games 0'
[ "$(head -n 4 "$report")" = "$expected" ] ||
  fail "window shows: $(cat "$report")"
# The first start created the missing files; from here on nothing may change them.
before="$(cd "$XDG_DATA_HOME/Kestrova" && md5sum ./*.txt)"
[ "$(ls "$XDG_DATA_HOME/Kestrova"/*.txt | wc -l)" -eq 6 ] || fail "missing files not created"
win="$(xdotool search --all --onlyvisible --pid "$first" --name "$title" | head -n 1)"
size_is() { # the window manager may still be placing the window
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ]
}
wait_for 10 size_is 896 485 || fail "window is ${WIDTH:-?}x${HEIGHT:-?}"
# Centred with its frame: the outer rectangle's margins to the screen's edges are equal.
# (xwininfo's absolute place is the client area's; xdotool adds the frame once more.)
centred() {
  local l r t b
  extents="$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n "s/.*= *//p" | tr -d " ")"
  [ -n "$extents" ] || return 1
  IFS=, read -r l r t b <<<"$extents"
  [ $((t + b)) -gt 0 ] || return 1
  X="$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left X: *//p')"
  Y="$(xwininfo -id "$win" | sed -n 's/.*Absolute upper-left Y: *//p')"
  local dx=$(( (X - l) - (1280 - (X - l) - (896 + l + r)) ))
  local dy=$(( (Y - t) - (1024 - (Y - t) - (485 + t + b)) ))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}
wait_for 10 centred || fail "window not centred: frame ${extents:-?}, at ${X:-?},${Y:-?}"
import -window root "$work/screen.png" && [ -s "$work/screen.png" ] || fail "no screenshot"
if [ -n "${KESTROVA_E2E_SCREENSHOT:-}" ]; then cp "$work/screen.png" "$KESTROVA_E2E_SCREENSHOT"; fi

# A second start brings the running window to the front, out of the task bar, and ends
# without a message or a window of its own.
timeout 5 xdotool windowminimize --sync "$win" || fail "cannot minimise the window"
wait_for 10 bash -c "! xdotool search --all --onlyvisible --pid $first --name '$title'" ||
  fail "the window stayed on screen when minimised"
"$bin" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
wait_for 20 bash -c "! kill -0 $second" || fail "the second start did not end (a message?)"
wait "$second" || fail "the second start failed"
wait_for 10 xdotool search --all --onlyvisible --pid "$first" --name "$title" ||
  fail "the running window was not brought back"
wait_for 10 bash -c "[ \"\$(xdotool getactivewindow)\" = $win ]" ||
  fail "the running window is not the active one"
[ "$(xdotool search --onlyvisible --name "$title" | wc -l)" -eq 1 ] || fail "two main windows"
! xdotool search --onlyvisible --name '^Kestrova$' >/dev/null 2>&1 || fail "a message or splash shows"

# The close box ends the program cleanly; nothing is written at close.
wait_for 10 timeout 5 xdotool windowactivate --sync "$win" || fail "cannot focus the window"
xdotool key --clearmodifiers alt+F4
wait_for 30 bash -c "! kill -0 $first" || fail "the window did not close"
wait "$first" || fail "the program exited with an error"
after="$(cd "$XDG_DATA_HOME/Kestrova" && md5sum ./*.txt)"
[ "$before" = "$after" ] || fail "list files changed at close"

# A splash closed early (the window manager's close) hands over to the main window at once, long before its
# own six seconds are up.
"$bin" >"$work/third.log" 2>&1 &
third=$!
pids+=("$third")
splash_shown() { xdotool search --all --onlyvisible --pid "$third" --name '^Kestrova$'; }
wait_for 60 splash_shown || fail "no splash on the third start"
shown_at=$SECONDS
# The window found first may be gone by the time it is asked (a busy machine maps the splash
# more than once): the splash shown then is asked again.
closed=false
for _ in 1 2 3; do
  splash="$(splash_shown | head -n 1)" || break
  if "$(dirname "$0")/wm_close.py" "$splash"; then
    closed=true
    break
  fi
  sleep 0.2
done
$closed || fail "cannot ask the window manager to close the splash"
wait_for 10 xdotool search --all --onlyvisible --pid "$third" --name "$title" ||
  fail "no main window after an early close"
! splash_shown >/dev/null 2>&1 || fail "the splash is still there"
[ $((SECONDS - shown_at)) -lt 5 ] || fail "the splash was not closed early"
win="$(xdotool search --all --onlyvisible --pid "$third" --name "$title" | head -n 1)"
wait_for 10 timeout 5 xdotool windowactivate --sync "$win" || fail "cannot focus the window"
xdotool key --clearmodifiers alt+F4
wait_for 30 bash -c "! kill -0 $third" || fail "the third start did not end"
wait "$third" || fail "the third start exited with an error"
echo "1 passed, 0 failed"
