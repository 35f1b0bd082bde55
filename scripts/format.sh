#!/usr/bin/env bash
# Keeps the C++ sources in the form the project's .clang-format gives them,
# with Debian's clang-format (scripts/setup.sh installs it).
#
#   scripts/format.sh          check: names every file that differs, exit 1 if any
#   scripts/format.sh --fix    rewrites those files in place
#
# CLANG_FORMAT names another clang-format; another version may format a few
# constructs differently from the one CI uses.
set -euo pipefail
cd "$(dirname "$0")/.."
fix=0
case "${1:-}" in
  ""|--check) ;;
  --fix) fix=1 ;;
  *) echo "format.sh: unknown option $1 (--check, --fix)" >&2; exit 2 ;;
esac
formatter="${CLANG_FORMAT:-clang-format}"
if ! command -v "$formatter" >/dev/null; then
  echo "format.sh: $formatter not found (scripts/setup.sh installs it)" >&2
  exit 2
fi

# Every C++ file of the repository, as git knows them.
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "$fix" -eq 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 "$formatter" -i --style=file
  exit 0
fi

differ=()
for file in "${files[@]}"; do
  if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
    differ+=("$file")
  fi
done
if [ ${#differ[@]} -gt 0 ]; then
  echo "format.sh: ${#differ[@]} of ${#files[@]} files differ from .clang-format" \
       "(scripts/format.sh --fix rewrites them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "format.sh: ${#files[@]} files as .clang-format has them"
