#!/usr/bin/env bash
# Builds the Debian package of Kestrova: build/kestrova_<version>_amd64.deb, with its
# dependencies worked out from the binary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh"
cd "${KESTROVA_BUILD_DIR:-$root/build}"
cpack -G DEB
