#!/usr/bin/env bash
# Starts the real program as a user would (under a virtual X display), waits
# for its main window to come up, asks it to end as a desktop session would,
# and expects it to close with exit code 0 and no logged error. It is started
# once without arguments and once with arguments whose content must be ignored
# (Qt would otherwise act on "-platform" and fail to start).
set -uo pipefail
binary="$(realpath "$1")" # the script works from a folder of its own
here="$(cd "$(dirname "$0")" && pwd)"
workdir="$(mktemp -d)"
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$workdir"' EXIT
cd "$workdir"

source "$here/xdisplay.sh"
if ! start_xvfb "$workdir" 1280x1024; then
  echo "Xvfb did not start" >&2
  exit 1
fi

run_once() {
  rm -f ErrorLog.Htm
  "$binary" "$@" >"$workdir/out" 2>"$workdir/err" &
  local pid=$! up=0 code
  # Up to 30 s: a loaded machine (tests run two at a time) can be slow.
  for _ in $(seq 300); do
    # Shown, not only created: its window is mapped.
    if [ -n "$(xdotool search --onlyvisible --name '^Marvesta$' 2>/dev/null)" ]; then
      up=1
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$up" -ne 1 ]; then
    echo "arguments [$*]: the main window never came up" >&2
    cat "$workdir/err" >&2
    kill -9 "$pid" 2>/dev/null
    return 1
  fi
  kill -TERM "$pid"
  wait "$pid"
  code=$?
  if [ "$code" -ne 0 ]; then
    echo "arguments [$*]: tovel ended with exit code $code" >&2
    cat "$workdir/err" >&2
    return 1
  fi
  if [ -e ErrorLog.Htm ]; then
    echo "arguments [$*]: an error was logged:" >&2
    cat ErrorLog.Htm >&2
    return 1
  fi
  echo "arguments [$*]: window came up and closed with exit code 0"
}

run_once || exit 1
run_once -platform nonexistent preview || exit 1
echo "smoke test passed"
