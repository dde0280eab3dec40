#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/dependances.sh
installe_paquets "${PAQUETS_CONSTRUCTION[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUELMOR_TESTS=OFF -DQUELMOR_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target quelmor
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: Bataille navale is a desktop game and needs a graphical session (DISPLAY is not set)." >&2
    echo "The game is built: build/quelmor" >&2
    exit 1
fi
exec ./build/quelmor "$@"
