#!/usr/bin/env bash
# Installs what is missing, builds, and starts TOVEL from the current directory.
# Any argument is passed on: with one or more, reports go to the print preview.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "TOVEL needs a graphical display, and none was found (DISPLAY is not set)." >&2
  echo "Start it from a desktop session, or under a virtual display:" >&2
  echo "  xvfb-run -a $here/build/tovel" >&2
  exit 1
fi
exec "$here/build/tovel" "$@"
