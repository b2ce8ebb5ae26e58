#!/usr/bin/env bash
# The program's CPU use while its window is shown and nothing happens: starts the real
# program through its splash on a virtual screen, waits for the main window and a few
# seconds of settling, then reads the process's CPU time (user + system, all threads)
# over the measuring time. The goal is under 1% of one core.
# Usage: idle_cpu.sh KESTROVA_BINARY [SECONDS]   (default 60)
set -euo pipefail
bin="$1"
seconds="${2:-60}"

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() { # wait_for SECONDS COMMAND...
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

export XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME/Kestrova" "$XDG_CONFIG_HOME"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
wait_for 20 test -s "$work/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
wait_for 20 xdpyinfo || { echo "no display"; exit 1; }

"$bin" >"$work/kestrova.log" 2>&1 &
app=$!
pids+=("$app")
wait_for 90 xdotool search --onlyvisible --pid "$app" --name '^Kestrova v1\.1$' ||
  { echo "the main window did not appear"; cat "$work/kestrova.log"; exit 1; }
sleep 5

ticks="$(getconf CLK_TCK)"
cpu() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
before="$(cpu)"
start="$(date +%s.%N)"
sleep "$seconds"
after="$(cpu)"
end="$(date +%s.%N)"
awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$start" -v e="$end" 'BEGIN {
  cpu = (a - b) / t; wall = e - s;
  printf "idle: %.2f s of CPU in %.1f s shown = %.3f%% of one core\n", cpu, wall, 100 * cpu / wall
}'
