#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core tests and
# the window tests under a virtual display.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/dependances.sh
installe_paquets "${PAQUETS_CONSTRUCTION[@]}" "${PAQUETS_TESTS[@]}"

jobs=$(nproc)
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$jobs"

# Tests never touch the player's own profiles.
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT

cd build-test
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j1
