# Sourced by the scripts that start the real program.
#
#   start_xvfb WORKDIR WIDTHxHEIGHT
# starts Xvfb on a free display (the server picks it and writes its number
# once it accepts connections), sets DISPLAY and leaves the server's pid in
# $xvfb. The server is never reset: by default it resets when its last
# client leaves, and a program started in that moment cannot connect.
#
#   start_openbox WORKDIR
# starts openbox on that display and returns once it manages windows (it
# announces itself on the root window), leaving its pid in $wm. A loaded
# machine starts it slowly: it is given 30 s. When it does not start, its own
# output is printed.
start_xvfb() {
  local workdir="$1" size="$2" number=""
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$workdir/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 400); do
    number=$(head -n1 "$workdir/display" 2>/dev/null)
    [ -n "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
}

start_openbox() {
  local workdir="$1" managed=0
  HOME="$workdir" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 600); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      managed=1
      break
    fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  [ "$managed" -eq 1 ] && return 0
  cat "$workdir/openbox.log" >&2
  return 1
}
