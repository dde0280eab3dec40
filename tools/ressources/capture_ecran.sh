#!/usr/bin/env bash
# Takes the README picture: a game of Bataille navale in progress, played
# on a virtual display by the end-to-end test's player (tests/e2e), which
# builds its fleet, then shoots and answers truthfully for some turns
# before the main window is saved.
#
# Usage: tools/ressources/capture_ecran.sh PROGRAM|BUILD_DIR [PICTURE [TURNS]]
#   PROGRAM    the installed program, or BUILD_DIR a build tree to install
#   PICTURE    the PNG file to write (default: docs/partie.png)
#   TURNS      answers given before the picture (default: 24)
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
if [ $# -lt 1 ]; then
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
image=${2:-$racine/docs/partie.png}
mkdir -p "$(dirname "$image")"
image=$(cd "$(dirname "$image")" && pwd)/$(basename "$image")
QUELMOR_E2E_SCENARIOS="francais+image" QUELMOR_E2E_IMAGE="$image" \
    QUELMOR_E2E_TOURS="${3:-24}" exec "$racine/tests/e2e/e2e.sh" "$1"
