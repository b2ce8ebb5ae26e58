#!/usr/bin/env bash
# Runs a Qt test program on a virtual X screen of its own with a window manager, as the
# program runs on a desktop.
# Usage: [KESTROVA_SCREEN=WIDTHxHEIGHT] run_onscreen.sh TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail

# shellcheck source=tests/e2e/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

export XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
start_screen "${KESTROVA_SCREEN:-1280x1024}"
start_window_manager
"$@"
