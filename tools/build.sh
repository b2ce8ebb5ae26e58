#!/usr/bin/env bash
# Configures (once) and builds Kestrova in build/. Incremental when nothing changed.
# With --program first, builds only the program, its web panes' helper and its assets;
# further arguments go to the first configuration.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KESTROVA_BUILD_DIR:-$root/build}"
targets=()
if [ "${1:-}" = "--program" ]; then
  shift
  targets=(--target kestrova)
fi
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
# Where a compiler cache is installed, it is used: a second clone of the same sources, or
# the same sources built again after a clean, then compile from the cache. Paths under the
# checkout are taken relative to it, so clones in different folders share the cache.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ] || [ "$werror" = "ON" ]; then
  # CI always builds with warnings as errors, also in a folder configured before.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTROVA_WERROR="$werror" -DKESTROVA_BUILD_BENCH=ON \
    -DKESTROVA_SANITIZE="${KESTROVA_SANITIZE:-OFF}" "${launcher[@]}" "$@"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
