#!/usr/bin/env bash
# The program's CPU use while its window is shown and nothing happens: starts the real
# program through its splash on a virtual screen, waits for the main window and a few
# seconds of settling, then reads the process's CPU time (user + system, all threads)
# over the measuring time. The goal is under 1% of one core.
# Usage: idle_cpu.sh KESTROVA_BINARY [SECONDS]   (default 60)
set -euo pipefail
bin="$1"
seconds="${2:-60}"

# shellcheck source=tests/e2e/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/xsession.sh"

export XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_DATA_HOME/Kestrova" "$XDG_CONFIG_HOME"

start_screen 1280x1024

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
