#!/usr/bin/env bash
# The house rules CI keeps: every C++ file formatted as .clang-format says, and no include
# from a lower layer up or round a circle (tools/check_layers.py).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
python3 tools/check_layers.py "$root"
