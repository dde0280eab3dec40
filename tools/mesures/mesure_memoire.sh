#!/usr/bin/env bash
# The game against the gbatnav client (GNOME's battleship game), side by
# side in one run: time from exec to the mapped main window and resident
# memory once settled, median of five rounds each, both programs as the
# same user on one virtual display, with a bare wxWidgets frame (OpenGL
# probe off, as the game starts) and a small program with the game's kinds
# of controls for what the toolkit alone costs. QUELMOR_AVANT=BUILD_DIR adds
# a second build of the game, to weigh a change side by side.
# Installs gbatnav first when it is missing (as root, with apt-get).
# A loaded machine stretches the times; the memory does not depend on it.
#
# Usage: tools/mesures/mesure_memoire.sh PROGRAM|BUILD_DIR [ROUNDS]
set -uo pipefail

if [ $# -lt 1 ]; then
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
if [ ! -x /usr/games/gbnclient ]; then
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q gbatnav >&2 \
            || { echo "cannot install gbatnav" >&2; exit 2; }
    else
        echo "gbatnav is not installed: apt-get install gbatnav (as root)" >&2
        exit 2
    fi
fi
exec "$(dirname "$0")/mesure_demarrage.sh" "$1" "${2:-5}" jeu,avant,cadre-sans-gl,plancher,gbatnav,gbatnav-sans-gl
