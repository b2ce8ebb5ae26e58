#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Under CI (CI=true) the suite then
# runs a second time, built with AddressSanitizer and UndefinedBehaviorSanitizer in a build
# folder of its own (KESTROVA_SANITIZE_BUILD_DIR, by default build-asan).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
if [ "${CI:-}" = "true" ]; then
  "$root/tools/check_rules.sh"
fi
"$root/tools/build.sh"
(
  cd "${KESTROVA_BUILD_DIR:-$root/build}"
  ctest --output-on-failure --parallel "$(nproc)" "$@"
)
if [ "${CI:-}" = "true" ] && [ "${KESTROVA_SANITIZE:-OFF}" != "ON" ]; then
  sanitized="${KESTROVA_SANITIZE_BUILD_DIR:-$root/build-asan}"
  echo "== The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer ($sanitized)"
  # The benchmarks are not part of the suite: the second build leaves them out.
  KESTROVA_SANITIZE=ON KESTROVA_BUILD_DIR="$sanitized" "$root/tools/build.sh" \
    -DKESTROVA_BUILD_BENCH=OFF
  cd "$sanitized"
  ctest --output-on-failure --parallel "$(nproc)" "$@"
fi
