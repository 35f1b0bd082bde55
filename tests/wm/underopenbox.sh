#!/usr/bin/env bash
# Runs one test program on a virtual display managed by openbox, the way a
# user's desktop frames and places windows; 1280x1024 unless told otherwise.
#
#   underopenbox.sh [--screen WIDTHxHEIGHT] PROGRAM [ARGUMENTS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
screen=1280x1024
if [ "${1:-}" = "--screen" ]; then
  screen="$2"
  shift 2
fi

for tool in Xvfb openbox xdotool wmctrl xwininfo xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "underopenbox: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

workdir="$(mktemp -d)"
xvfb="" wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$workdir"
}
trap cleanup EXIT

source "$here/../smoke/xdisplay.sh"
if ! start_xvfb "$workdir" "$screen"; then
  echo "underopenbox: Xvfb did not start" >&2
  exit 1
fi

if ! start_openbox "$workdir"; then
  echo "underopenbox: openbox did not start" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
