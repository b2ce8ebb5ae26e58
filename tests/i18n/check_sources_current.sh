#!/usr/bin/env bash
# Runs lupdate over the code into copies of the translation sources, as the
# update_translations target does: every text of the code must be in them already (none
# new) and every translation finished. The sources themselves are left alone.
# Usage: check_sources_current.sh SOURCE_DIR BUILD_DIR LUPDATE
set -euo pipefail
src="$1"
build="$2"
lupdate="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/kestrova_*.ts "$work"/
cd "$src"
out="$("$lupdate" -I "$src" -I "$build" -no-obsolete -locations none core catalogue dashboard app \
  -ts "$work"/kestrova_*.ts 2>&1)"
echo "$out"
if grep -Eq '\([1-9][0-9]* new' <<<"$out"; then
  echo "FAIL: the code has texts the translations lack; run the update_translations target and translate them"
  exit 1
fi
if grep -q 'type="unfinished"' "$work"/*.ts; then
  echo "FAIL: unfinished translations:"
  grep -B3 'type="unfinished"' "$work"/*.ts | grep '<source>' | head -20
  exit 1
fi
