#!/usr/bin/env bash
# Configures and builds TOVEL into ./build (Release, Ninja).
# TOVEL_WERROR=ON in the environment turns compiler warnings into errors, as
# CI does; it is off otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOVEL_WERROR="${TOVEL_WERROR:-OFF}" >/dev/null
cmake --build build -j2
