#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running TOVEL need.
# Safe to run again: apt-get is skipped when everything is already present.
set -euo pipefail

packages=(
  cmake ninja-build g++
  qt6-base-dev qt6-pdf-dev qt6-translations-l10n qt6-l10n-tools
  qt6-charts-dev libqt6opengl6-dev
  xvfb xauth fonts-liberation2 fonts-comic-neue
  poppler-utils x11-utils
  openbox xdotool wmctrl desktop-file-utils shared-mime-info libxml2-utils
  cups printer-driver-cups-pdf
  python3-icalendar khal
  libqpdf-dev qpdf libxlsxwriter-dev libreoffice-calc-nogui
  man-db strace clang-format
  appstream librsvg2-bin dpkg-dev lintian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
# sudo resets the environment, so the variable is given on sudo's side.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "${missing[@]}"
