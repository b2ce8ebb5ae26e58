#!/usr/bin/env bash
# Whole runs of Kestrova, and of a peer collection manager where one is named, side by side:
# each run starts the program on a virtual screen with a window manager, with N games in
# each console's list, waits until its window shows the data and the process goes idle, and
# closes the window as a user does. Runs alternate (Kestrova, peer, Kestrova, peer, ...).
#
# Prints one row per size: Kestrova's peak memory (median), the peer's, and the medians of
# the pair ratios (Kestrova / peer) of peak memory, CPU time and whole-run time. Without a
# peer the row has Kestrova's own figures: peak memory, CPU time and whole-run time.
#
# Usage: side_by_side.sh KESTROVA_BINARY [PAIRS] [GAMES_PER_CONSOLE...]
#        (defaults: 7 pairs; 1000 10000 32767 games)
# A peer: KESTROVA_PEER_COMMAND is a command line, run by bash with PEER_GAMES set to N and
# PEER_DATA to a folder holding Kestrova's three lists of N games (XBOX.txt, XBOX360.txt,
# XBOXONE.txt), that starts the peer on those games (for example after converting them to its
# own file). Its main window is found among the windows of that process. KESTROVA_PEER_PREPARE,
# when set, is run the same way before each peer run and is not measured (a conversion).
# Tellico, the KDE collection manager (Debian's package tellico), with its tips at start off:
#   KESTROVA_PEER_PREPARE='bench/peer_tellico.py "$PEER_DATA" "$PEER_DATA/games.tc" &&
#     printf "[TipOfDay]\nRunOnStart=false\n" >"$XDG_CONFIG_HOME/tellicorc"'
#   KESTROVA_PEER_COMMAND='exec tellico "$PEER_DATA/games.tc"'
set -euo pipefail
bin="$(realpath "$1")"
pairs="${2:-7}"
shift $(($# >= 2 ? 2 : 1))
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(1000 10000 32767)
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# shellcheck source=tests/e2e/xsession.sh
. "$here/../tests/e2e/xsession.sh"
start_screen 1600x1000
start_window_manager
export QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb

# Three lists of N made-up games each, sorted as Kestrova keeps them, in its file form.
write_lists() { # write_lists FOLDER N
  python3 - "$1" "$2" <<'EOF'
import random, sys
folder, n = sys.argv[1], int(sys.argv[2])
words = ("Halo Forza Gears War Fable Crackdown Mass Effect Dead Rising Lost Odyssey Blue "
         "Dragon Ninja Gaiden Project Gotham Racing Perfect Dark Zero Kameo Elements Power "
         "Viva Banjo Alan Wake Titanfall Sunset Overdrive Quantum Break Ryse State Decay Sea "
         "Thieves Ori Blind Forest Cuphead Rare Replay Killer Instinct Rock Band Madden FIFA "
         "Street Tony Skater Splinter Cell Rainbow Six Ghost Recon").split()
months = ["January", "March", "May", "August", "October", "November"]
conditions = ["Disc Only", "Disc & Manual", "Disc & Case", "* Complete *", "* Sealed *"]
for seed, name in enumerate(("XBOX.txt", "XBOX360.txt", "XBOXONE.txt"), 1):
    r = random.Random(seed)
    lines = []
    for _ in range(n):
        title = " ".join(r.choice(words) for _ in range(2 + r.randrange(3)))
        if r.randrange(3) == 0:
            title += " %d" % r.randrange(2, 5)
        entry = "\u2022 %s | %s %d, %d" % (title, r.choice(months), r.randrange(1, 29),
                                           r.randrange(2001, 2016))
        if r.randrange(2) == 0:
            entry += " | " + r.choice(conditions)
        lines.append(entry)
    lines.sort(key=str.lower)
    with open("%s/%s" % (folder, name), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
EOF
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }

# Waits until the process uses at most 2% of a core over a second (a clock that ticks each
# second is idle).
wait_idle() { # wait_idle PID
  local last now
  last="$(cpu_ticks "$1")"
  while sleep 1; do
    now="$(cpu_ticks "$1")"
    [ $((now - last)) -gt 2 ] || return 0
    last="$now"
  done
}

# One whole run; prints "wall_s cpu_s peak_kib". The started command's own process is the
# one measured (GNU time sees its children too).
run_once() { # run_once KIND N
  local kind="$1" n="$2" home="$work/run-$1" out="$work/time" report="$work/report" pid window
  rm -rf "$home" "$out" "$report"
  mkdir -p "$home/data/Kestrova" "$home/config"
  write_lists "$home/data/Kestrova" "$n"
  if [ "$kind" = kestrova ]; then
    XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
      /usr/bin/time -f '%e %U %S %M' -o "$out" "$bin" --report-window "$report" \
      >"$work/$kind.log" 2>&1 &
  else
    if [ -n "${KESTROVA_PEER_PREPARE:-}" ]; then
      PEER_GAMES="$n" PEER_DATA="$home/data/Kestrova" XDG_CONFIG_HOME="$home/config" \
        bash -c "$KESTROVA_PEER_PREPARE" >"$work/$kind-prepare.log" 2>&1 ||
        fail "$kind: the preparation failed (see $work/$kind-prepare.log)"
    fi
    PEER_GAMES="$n" PEER_DATA="$home/data/Kestrova" XDG_CONFIG_HOME="$home/config" \
      /usr/bin/time -f '%e %U %S %M' -o "$out" bash -c "$KESTROVA_PEER_COMMAND" \
      >"$work/$kind.log" 2>&1 &
  fi
  pid=$!
  pids+=("$pid")
  local started=$SECONDS program=""
  # The measured program is the child of GNU time; Kestrova says when its window shows the
  # data, a peer when its window appears.
  shown() {
    program="$(pgrep -P "$pid" | head -n 1)"
    [ -n "$program" ] || return 1
    if [ "$kind" = kestrova ]; then
      test -s "$report"
    else
      xdotool search --onlyvisible --pid "$program" --name .
    fi
  }
  wait_for 600 shown || fail "$kind showed no window within 600 s"
  program="$(pgrep -P "$pid" | head -n 1)"
  wait_idle "$program"
  window="$(xdotool search --onlyvisible --pid "$program" --name . | tail -n 1)"
  "$here/../tests/e2e/wm_close.py" "$window" || kill "$program"
  wait_for 120 bash -c "! kill -0 $pid" || kill -9 "$program" || true
  wait "$pid" 2>/dev/null || true
  [ -s "$out" ] || fail "$kind: no figures (ran $((SECONDS - started)) s)"
  awk '{ printf "%.3f %.3f %d\n", $1, $2 + $3, $4 }' "$out"
}

mib() { awk -v k="$1" 'BEGIN { print k / 1024 }'; }
median() { sort -g | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

if [ -n "${KESTROVA_PEER_COMMAND:-}" ]; then
  printf '| games per console | Kestrova peak memory | peer | ratio | CPU ratio | whole-run time ratio |\n'
  printf '|---|---|---|---|---|---|\n'
else
  printf '| games per console | Kestrova peak memory | CPU time | whole-run time |\n'
  printf '|---|---|---|---|\n'
fi
for n in "${sizes[@]}"; do
  : >"$work/k" && : >"$work/p" && : >"$work/r"
  for _ in $(seq "$pairs"); do
    read -r kw kc km < <(run_once kestrova "$n")
    echo "$kw $kc $km" >>"$work/k"
    if [ -n "${KESTROVA_PEER_COMMAND:-}" ]; then
      read -r pw pc pm < <(run_once peer "$n")
      echo "$pw $pc $pm" >>"$work/p"
      awk -v a="$km" -v b="$pm" -v c="$kc" -v d="$pc" -v e="$kw" -v f="$pw" \
        'BEGIN { printf "%f %f %f\n", a / b, (d > 0 ? c / d : 0), e / f }' >>"$work/r"
    fi
  done
  kmem="$(cut -d' ' -f3 "$work/k" | median)"
  if [ -n "${KESTROVA_PEER_COMMAND:-}" ]; then
    pmem="$(cut -d' ' -f3 "$work/p" | median)"
    printf '| %s | %.1f MiB | %.0f MiB | %.2f | %.2f | %.2f |\n' "$n" "$(mib "$kmem")" \
      "$(mib "$pmem")" "$(cut -d' ' -f1 "$work/r" | median)" \
      "$(cut -d' ' -f2 "$work/r" | median)" "$(cut -d' ' -f3 "$work/r" | median)"
  else
    printf '| %s | %.1f MiB | %.2f s | %.2f s |\n' "$n" "$(mib "$kmem")" \
      "$(cut -d' ' -f2 "$work/k" | median)" "$(cut -d' ' -f1 "$work/k" | median)"
  fi
done
