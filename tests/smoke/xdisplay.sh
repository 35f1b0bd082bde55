# Sourced by the scripts that start the real program: starts Xvfb on a free
# display (the server picks it and writes its number once it accepts
# connections), sets DISPLAY and leaves the server's pid in $xvfb.
#
#   start_xvfb WORKDIR WIDTHxHEIGHT
start_xvfb() {
  local workdir="$1" size="$2" number=""
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$workdir/display" >/dev/null 2>&1 &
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
