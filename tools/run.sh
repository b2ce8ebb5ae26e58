#!/usr/bin/env bash
# Installs what is missing, builds and starts Kestrova.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
exec "${KESTROVA_BUILD_DIR:-$root/build}/bin/kestrova" "$@"
