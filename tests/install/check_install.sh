#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop gets: the program on
# the PATH's bin/, its data under share/kestrova/, a valid launcher, icons and AppStream
# metadata; then builds the Debian package, unpacks it into a scratch root and starts the
# program there. The installed program must find its own data.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The installed program, started offscreen, reports where it found its data and how many
# catalogue rows it read; then it is ended.
report_of() { # report_of PROGRAM [OPTION...]
  local home="$work/home-$RANDOM" report="$work/report-$RANDOM.txt" program="$1"
  shift
  mkdir -p "$home"
  XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen \
    "$program" --no-splash --report-window "$report" "$@" >"$work/run.log" 2>&1 &
  local pid=$!
  for _ in $(seq 600); do [ -s "$report" ] && break; sleep 0.1; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -s "$report" ] || { cat "$work/run.log"; fail "$program did not come up"; }
  cat "$report"
}

check_tree() { # check_tree PREFIX
  local p="$1" id=org.kestrova.Kestrova
  [ -x "$p/bin/kestrova" ] || fail "no $p/bin/kestrova"
  for f in catalogue/xbox.txt catalogue/xbox360.txt catalogue/xboxone.txt button.wav xbox.mp3 \
           Box-Art/xbox/no.png Music Images/main.jpg; do
    [ -e "$p/share/kestrova/$f" ] || fail "no $p/share/kestrova/$f"
  done
  [ -z "$(find "$p" -path '*/lib/*' \( -name catalogue -o -name '*.mp3' -o -name '*.png' \) \
          -print -quit)" ] || fail "data left under lib/"
  desktop-file-validate "$p/share/applications/$id.desktop" || fail "desktop file not valid"
  appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" || fail "AppStream not valid"
  for s in 16 22 24 32 48 64 128 256; do
    [ -s "$p/share/icons/hicolor/${s}x${s}/apps/$id.png" ] || fail "no ${s}px icon"
  done
  "$p/bin/kestrova" --version | grep -qx "Kestrova $KESTROVA_VERSION" || fail "--version"
  local report
  report="$(report_of "$p/bin/kestrova")"
  grep -qx "data: $(cd "$p/share/kestrova" && pwd -P)" <<<"$report" ||
    fail "the installed program looks for its data elsewhere: $report"
  grep -Eqx "presets: [0-9]{3,} [0-9]{3,} [0-9]{3,}" <<<"$report" ||
    fail "the installed program read no catalogue: $report"
  [ -n "$(find "$p/lib" -name kestrova-webpanes -type f -perm -u+x -print -quit)" ] ||
    fail "no web panes helper"
  # The translations come with the program: its pages' totals in German and Spanish.
  grep -q "^Spiele gesamt: 0$" <<<"$(report_of "$p/bin/kestrova" --lang de)" ||
    fail "the installed program does not speak German"
  grep -q "^Total de juegos: 0$" <<<"$(LANG=es_ES.UTF-8 LC_ALL= report_of "$p/bin/kestrova")" ||
    fail "the installed program does not follow a Spanish locale"
  check_manual "$p"
}

# The manual page is where `man` looks under the prefix, and it names exactly the options
# that --help names.
check_manual() { # check_manual PREFIX
  local p="$1" page
  page="$(MANPATH="$p/share/man" man -w kestrova)" || fail "man kestrova finds no page"
  [ "$page" = "$p/share/man/man1/kestrova.1.gz" ] || fail "man kestrova shows $page"
  local from_help from_man
  from_help="$("$p/bin/kestrova" --help | options_in)"
  from_man="$(MANWIDTH=100 man -l "$page" 2>/dev/null |
    sed -n '/^OPTIONS/,/^[A-Z]/p' | options_in)"
  [ -n "$from_help" ] || fail "--help names no option"
  [ "$from_help" = "$from_man" ] ||
    fail "--help and the manual page name different options: [$from_help] [$from_man]"
  for f in copyright changelog.gz; do
    [ -s "$p/share/doc/kestrova/$f" ] || fail "no $p/share/doc/kestrova/$f"
  done
}
options_in() { grep -oE '(^|[ ,])--?[a-z?][a-z-]*' | tr -d ' ,' | sort -u | tr '\n' ' '; }

KESTROVA_VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack"
deb="$work/deb/kestrova_${KESTROVA_VERSION}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "dependencies not worked out"
# Debian's own check of the package: no error and no warning at the default level.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" || fail "lintian reports the package"
fi
dpkg -x "$deb" "$work/root"
check_tree "$work/root/usr"
echo "1 passed, 0 failed"
