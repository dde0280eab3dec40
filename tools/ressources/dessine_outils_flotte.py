#!/usr/bin/env python3
"""Draws the two tool pictures of the fleet laid out in one step.

Run from the repository root: python3 tools/ressources/dessine_outils_flotte.py
It writes reprendre_flotte.xpm (a fleet on a grid, with a turning arrow: the
same fleet again) and flotte_hasard.xpm (a die: a fleet by chance) beside the
other tool pictures, with the same drawing helpers.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dessine_xpm import SORTIE, Toile, ecrit  # noqa: E402


def reprendre_flotte():
    t = Toile()
    # The grid: sea squares with their lines, two ships laid out on it.
    t.rect(0, 4, 11, 15, "m")
    for k in range(0, 12, 3):
        t.rect(k, 4, k, 15, "l")
        t.rect(0, 4 + k, 11, 4 + k, "l")
    t.rect(0, 15, 11, 15, "l")
    t.rect(11, 4, 11, 15, "l")
    t.rect(1, 5, 8, 6, "#")   # a ship of three squares
    t.rect(4, 11, 5, 14, "#")  # a ship of two squares, upright
    t.rect(7, 11, 8, 12, "#")  # a one-square ship
    # The turning arrow, upper right: an arc and its head.
    t.motif(8, 0, [
        "  ggggg ",
        " g     g",
        "g      g",
        "g    ggggg",
        "      ggg",
        "       g ",
    ])
    ecrit("reprendre_flotte", t, {".": "None", "m": "#6FA8DC", "l": "#3D6E9E",
                                  "#": "#404040", "g": "#1E8C3A"})


def flotte_hasard():
    t = Toile()
    t.rect(1, 1, 14, 14, "w")
    t.cadre(1, 1, 14, 14, "#")
    for x, y in ((1, 1), (14, 1), (1, 14), (14, 14)):
        t.point(x, y, ".")  # rounded corners
    t.rect(13, 2, 13, 13, "o")  # a shaded side
    t.rect(2, 13, 13, 13, "o")
    for cx, cy in ((4, 4), (10, 4), (7, 7), (4, 10), (10, 10)):
        t.rect(cx - 1, cy - 1, cx, cy, "p")
    ecrit("flotte_hasard", t, {".": "None", "w": "#FFFFFF", "#": "#000000",
                               "o": "#C8C8C8", "p": "#B01818"})


if __name__ == "__main__":
    os.makedirs(SORTIE, exist_ok=True)
    reprendre_flotte()
    flotte_hasard()
