#!/usr/bin/env bash
# Installs a built tree into a scratch prefix with `cmake --install` and checks
# that a desktop menu could start the program from there: the binary, a valid
# desktop entry whose Exec and Icon name what was installed, and the icon in
# the hicolor theme at each of its sizes; and the plan file type registered.
set -uo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "install: $*" >&2
  failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  rm -f "$prefix.log"
  echo "install: cmake --install failed" >&2
  exit 1
fi
rm -f "$prefix.log"

[ -x "$prefix/bin/tovel" ] || fail "bin/tovel is missing or not executable"

desktop="$prefix/share/applications/tovel.desktop"
if [ ! -f "$desktop" ]; then
  fail "share/applications/tovel.desktop is missing"
else
  if command -v desktop-file-validate >/dev/null; then
    # Errors and warnings fail; hints are advice.
    if ! report=$(desktop-file-validate "$desktop" 2>&1); then
      fail "desktop-file-validate: $report"
    elif grep -qE '(error|warning):' <<<"$report"; then
      fail "desktop-file-validate: $report"
    fi
  else
    echo "install: desktop-file-validate not found, basic checks only"
  fi
  [ "$(head -n1 "$desktop")" = "[Desktop Entry]" ] || fail "the desktop file does not open with [Desktop Entry]"
  value() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  [ "$(value Type)" = "Application" ] || fail "Type is not Application"
  [ -n "$(value Name)" ] || fail "no Name"
  [ -n "$(value Comment)" ] || fail "no Comment"
  [[ "$(value Categories)" =~ ^([A-Za-z]+;)+$ ]] || fail "Categories is not a ;-ended list"
  exec_name=$(value Exec | awk '{print $1}')
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec names '$exec_name', which is not in bin/"
  icon=$(value Icon)
  [ -n "$icon" ] || fail "no Icon"
fi

# Width and height of a PNG, from its header.
pngSize() {
  local bytes
  bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' ')
  set -- $bytes
  echo "$((($1 << 24) + ($2 << 16) + ($3 << 8) + $4))x$((($5 << 24) + ($6 << 16) + ($7 << 8) + $8))"
}

for size in 16 48 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/${icon:-tovel}.png"
  if [ ! -f "$png" ]; then
    fail "icon ${size}x${size} is missing"
  elif [ "$(pngSize "$png")" != "${size}x${size}" ]; then
    fail "icon ${size}x${size} is $(pngSize "$png")"
  fi
done

# The plan file type: its shared-mime-info entry with the *.tovel glob, the
# desktop entry naming it, and its icon at each size.
mime="$prefix/share/mime/packages/tovel.xml"
plan_type="application/x-tovel-plan"
if [ ! -f "$mime" ]; then
  fail "share/mime/packages/tovel.xml is missing"
else
  if command -v xmllint >/dev/null && ! xmllint --noout "$mime" 2>/dev/null; then
    fail "tovel.xml is not well-formed XML"
  fi
  grep -q "<mime-type type=\"$plan_type\">" "$mime" || fail "tovel.xml does not define $plan_type"
  grep -q '<glob pattern="\*.tovel"/>' "$mime" || fail "tovel.xml has no *.tovel glob"
  if command -v update-mime-database >/dev/null; then
    if ! update-mime-database "$prefix/share/mime" >/dev/null 2>&1; then
      fail "update-mime-database refuses the installed type"
    elif ! grep -q "$plan_type:\*\.tovel" "$prefix/share/mime/globs2"; then
      fail "the mime database does not map *.tovel to $plan_type"
    fi
  fi
fi
if [ -f "$desktop" ]; then
  grep -qx "MimeType=$plan_type;" "$desktop" || fail "the desktop entry does not name $plan_type"
  grep -Eq '^Exec=tovel %[fF]$' "$desktop" || fail "the desktop entry does not hand a file to tovel"
fi
for size in 16 48 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tovel-plan.png"
  if [ ! -f "$png" ]; then
    fail "plan file icon ${size}x${size} is missing"
  elif [ "$(pngSize "$png")" != "${size}x${size}" ]; then
    fail "plan file icon ${size}x${size} is $(pngSize "$png")"
  fi
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "install: program, desktop entry, icons and the plan file type in place"
