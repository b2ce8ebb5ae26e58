#!/usr/bin/env bash
# Starts the real program on a virtual screen with the accessibility bus on, and reads it
# as a screen reader does (a11y_check.py). Runs itself inside a session bus of its own.
# Usage: run_a11y.sh PROGRAM
set -euo pipefail
if [ -z "${KESTROVA_A11Y_SESSION:-}" ]; then
  KESTROVA_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="$1"
source "$here/xsession.sh"

start_screen 1280x1024
start_window_manager
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)

export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt speaks to the bus only when asked or when a screen reader says it runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" --no-splash >"$work/kestrova.log" 2>&1 &
pids+=($!)

# The picker of the page in front takes the keys that the check types.
wait_for 60 xdotool search --name "Kestrova" || { cat "$work/kestrova.log"; fail "no window"; }
/usr/bin/python3 "$here/a11y_check.py" || { cat "$work/kestrova.log"; exit 1; }
