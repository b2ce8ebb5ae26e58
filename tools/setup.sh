#!/usr/bin/env bash
# Installs the Debian packages Kestrova needs to build, run and test (with --program: to
# build and run only), and nothing when they are all there already.
set -euo pipefail

# What building and running the program needs.
packages=(
  # build (Google Benchmark too: the build folder is configured once for everything)
  cmake ninja-build g++ pkg-config libbenchmark-dev
  # Qt 6: widgets, web engine, multimedia, print support, platform plugins; the keyboard
  # library Qt's configuration looks for
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-multimedia-dev qt6-qpa-plugins
  libqt6opengl6-dev libgl-dev libxkbcommon-dev
  # the translations: lupdate and lrelease with their CMake functions, and Qt's own texts
  # (its dialogs' buttons) in the shipped languages
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # sound: the theme music through Qt Multimedia's GStreamer back end; the start-up sound
  # decoded with libsndfile (MP3 through libmpg123) and played on the audio server
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly
  gstreamer1.0-libav libsndfile1-dev
  # fonts close to the ones the window is drawn for
  fonts-liberation fonts-dejavu-core fonts-wine
)
# What the tests and benchmarks need besides; `setup.sh --program` leaves these out.
if [ "${1:-}" != "--program" ]; then
  packages+=(
    # the house rules CI checks: formatting and the layers
    clang-format
    # a virtual screen, input and screenshots
    xvfb xauth x11-utils xdotool openbox imagemagick
    # a GTK desktop's platform theme, under whose dark theme the look must hold
    qt6-gtk-platformtheme
    # the install and package checks, and reading printed PDF files back
    desktop-file-utils appstream dpkg-dev poppler-utils lintian man-db
    # reading exported CSV files back with Python's csv module; the window-manager close of
    # the end-to-end tests
    python3
    # reading the window through the accessibility bus, as a screen reader does
    dbus-daemon at-spi2-core python3-pyatspi
  )
fi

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
