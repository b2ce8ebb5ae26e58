#!/usr/bin/env bash
# Installs the Debian packages Kestrova needs to build, run and test, and nothing when
# they are all there already.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  # the house rules: formatting and the layers
  clang-format
  # Qt 6: widgets, web engine, multimedia, print support, tests, platform plugins
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-multimedia-dev qt6-qpa-plugins
  libqt6opengl6-dev libgl-dev
  # sound: MP3 and WAV through Qt Multimedia's GStreamer back end
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-libav
  # fonts close to the ones the window is drawn for
  fonts-liberation fonts-dejavu-core fonts-wine
  # tests and benchmarks: a virtual screen, input and screenshots, Google Benchmark
  xvfb xauth x11-utils xdotool openbox imagemagick libbenchmark-dev
  # the install and package checks, and reading printed PDF files back
  desktop-file-utils appstream dpkg-dev poppler-utils
  # reading exported CSV files back with Python's csv module; the window-manager close of
  # the end-to-end tests
  python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
