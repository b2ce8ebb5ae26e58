#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests and benchmarks) and
# starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh" --program
"$root/tools/build.sh" --program
exec "${KESTROVA_BUILD_DIR:-$root/build}/bin/kestrova" "$@"
