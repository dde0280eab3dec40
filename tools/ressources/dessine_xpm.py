#!/usr/bin/env python3
"""Draws the 16 x 16 tool pictures and the window icon as XPM files.

Run from the repository root: python3 tools/ressources/dessine_xpm.py
The .xpm files it writes are committed; the program includes them.
"""
import math
import os

TAILLE = 16
SORTIE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "xpm")


class Toile:
    def __init__(self, fond="."):
        self.p = [[fond] * TAILLE for _ in range(TAILLE)]

    def point(self, x, y, c):
        if 0 <= x < TAILLE and 0 <= y < TAILLE:
            self.p[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.point(x, y, c)

    def cadre(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.point(x, y0, c)
            self.point(x, y1, c)
        for y in range(y0, y1 + 1):
            self.point(x0, y, c)
            self.point(x1, y, c)

    def disque(self, cx, cy, r, c):
        for y in range(TAILLE):
            for x in range(TAILLE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.point(x, y, c)

    def motif(self, x0, y0, lignes, correspondance=None):
        for dy, ligne in enumerate(lignes):
            for dx, c in enumerate(ligne):
                if c != " ":
                    self.point(x0 + dx, y0 + dy, correspondance.get(c, c) if correspondance else c)


def ecrit(nom, toile, couleurs):
    utilisees = sorted({c for ligne in toile.p for c in ligne})
    for c in utilisees:
        assert c in couleurs, (nom, c)
    lignes = ["/* XPM */", "static const char* const %s_xpm[] = {" % nom,
              '"%d %d %d 1",' % (TAILLE, TAILLE, len(utilisees))]
    for c in utilisees:
        lignes.append('"%s c %s",' % (c, couleurs[c]))
    for i, ligne in enumerate(toile.p):
        fin = "," if i < TAILLE - 1 else ""
        lignes.append('"%s"%s' % ("".join(ligne), fin))
    lignes.append("};")
    with open(os.path.join(SORTIE, nom + ".xpm"), "w", encoding="ascii") as f:
        f.write("\n".join(lignes) + "\n")


def ouvrir():
    t = Toile()
    t.motif(0, 2, [
        "  ####          ",
        " #yyyy#         ",
        " #yyyyy######   ",
        " #yyyyyyyyyyy#  ",
        " #yyy########## ",
        " #yy#ooooooooo# ",
        " #yy#oooooooo#  ",
        " #y#ooooooooo#  ",
        " #y#oooooooo#   ",
        " ##ooooooooo#   ",
        " ##oooooooo#    ",
        " ###########    ",
    ])
    ecrit("ouvrir", t, {".": "None", "#": "#000000", "y": "#C89A28",
                        "o": "#F4D36A"})


def enregistrer():
    t = Toile()
    t.rect(1, 1, 10, 14, "w")
    t.cadre(1, 1, 10, 14, "#")
    t.motif(8, 1, ["###", "#w#", "###"])
    for y in (4, 6, 8, 10, 12):
        t.rect(3, y, 8, y, "g")
    for k in range(8):  # the pen, from the upper right down to its nib
        t.point(14 - k, 2 + k, "b")
        t.point(15 - k, 2 + k, "c")
        t.point(13 - k, 2 + k, "#" if k else "b")
    t.point(6, 10, "k")
    t.point(5, 11, "k")
    ecrit("enregistrer", t, {".": "None", "#": "#000000", "w": "#FFFFFF",
                             "g": "#9A9A9A", "b": "#1F4FBF", "c": "#7FA7FF",
                             "k": "#202020"})


def arrete():
    t = Toile()
    for k in range(12):
        for e in (-1, 0, 1):
            t.point(2 + k + e, 2 + k, "#")
            t.point(13 - k + e, 2 + k, "#")
    ecrit("arrete", t, {".": "None", "#": "#000000"})


def lance():
    t = Toile()
    cx = cy = 7.5
    for y in range(TAILLE):
        for x in range(TAILLE):
            dx, dy = x - cx, y - cy
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            dent = math.cos(8 * a) > 0.3
            if r <= 2.0:
                continue
            if r <= 5.2 or (dent and r <= 7.4):
                t.point(x, y, "g" if r > 3.0 else "d")
            if 5.2 < r <= 7.4 and dent and r > 6.6:
                t.point(x, y, "d")
    ecrit("lance", t, {".": "None", "g": "#8C8C8C", "d": "#505050"})


def francais():
    t = Toile()
    t.rect(0, 2, 4, 12, "b")
    t.rect(5, 2, 10, 12, "w")
    t.rect(11, 2, 15, 12, "r")
    t.cadre(0, 2, 15, 12, "#")
    ecrit("francais", t, {".": "None", "#": "#404040", "b": "#0055A4",
                          "w": "#FFFFFF", "r": "#EF4135"})


def english():
    t = Toile()
    for y in range(2, 13):
        t.rect(0, y, 15, y, "r" if y % 2 == 0 else "w")
    t.rect(0, 2, 7, 7, "b")
    for y in (3, 5):
        for x in (1, 3, 5):
            t.point(x, y, "w")
    for x in (2, 4, 6):
        t.point(x, 4, "w")
        t.point(x, 6, "w")
    t.cadre(0, 2, 15, 12, "#")
    ecrit("english", t, {".": "None", "#": "#404040", "r": "#B22234",
                         "w": "#FFFFFF", "b": "#3C3B6E"})


def espagnol():
    t = Toile()
    t.rect(0, 2, 15, 4, "r")
    t.rect(0, 5, 15, 9, "y")
    t.rect(0, 10, 15, 12, "r")
    t.rect(3, 6, 5, 8, "o")
    t.point(4, 7, "c")
    t.cadre(0, 2, 15, 12, "#")
    ecrit("espagnol", t, {".": "None", "#": "#404040", "r": "#AA151B",
                          "y": "#F1BF00", "o": "#AD1519", "c": "#F6D76A"})


def personnalite():
    t = Toile("b")
    t.cadre(0, 0, 15, 15, "f")
    t.disque(7.5, 4.5, 2.3, "p")
    t.motif(3, 8, [
        "   cccc   ",
        "  cccccc  ",
        " cccccccc ",
        " cc cc cc ",
        " cc cc cc ",
        "    cc    ",
        "   c  c   ",
    ])
    t.point(6, 4, "k")
    t.point(9, 4, "k")
    ecrit("personnalite", t, {"b": "#3A6FD8", "f": "#1C3C80", "p": "#F2C9A0",
                              "c": "#C0302A", "k": "#202020"})


def aide():
    t = Toile()
    t.disque(7.5, 7.5, 7.6, "y")
    t.motif(4, 2, [
        "  ####  ",
        " ##  ## ",
        " ##  ## ",
        "    ##  ",
        "   ##   ",
        "   ##   ",
        "   ##   ",
        "        ",
        "   ##   ",
        "   ##   ",
    ], {"#": "q"})
    ecrit("aide", t, {".": "None", "y": "#FFE680", "q": "#1A3FA0"})


def quitter():
    t = Toile("g")
    t.cadre(0, 0, 15, 15, "f")
    t.motif(2, 1, [
        "      ww    ",
        "      ww    ",
        "    www     ",
        "   w www ww ",
        "  w  www    ",
        "     www    ",
        "    ww w    ",
        "   ww   w   ",
        "  ww    w   ",
        "  w      w  ",
    ])
    t.rect(11, 11, 13, 14, "d")
    t.rect(12, 12, 12, 13, "g")
    ecrit("quitter", t, {"g": "#1E9E3C", "f": "#0F5A20", "w": "#FFFFFF", "d": "#0F5A20"})


def icone():
    t = Toile("s")
    t.rect(0, 11, 15, 15, "m")
    t.rect(7, 2, 7, 9, "#")
    t.motif(3, 3, [
        "    s ",
        "   vs ",
        "  vvs ",
        " vvvs ",
    ], {"s": "#"})
    t.motif(8, 3, ["v", "vv", "vvv", "vvvv", "vvvvv"])
    t.motif(1, 9, [
        "cccccccccccccc",
        " cccccccccccc ",
        "  cccccccccc  ",
    ])
    t.point(4, 10, "w")
    t.point(8, 10, "w")
    t.point(11, 10, "w")
    for x in range(0, 16, 4):
        t.point(x, 13, "l")
        t.point(x + 1, 13, "l")
    ecrit("icone", t, {"s": "#A8D4F0", "m": "#1F5FA8", "#": "#3A2A1A",
                       "v": "#FFFFFF", "c": "#8B1A1A", "w": "#FFE680", "l": "#6FA8DC"})


if __name__ == "__main__":
    os.makedirs(SORTIE, exist_ok=True)
    for dessin in (ouvrir, enregistrer, arrete, lance, francais, english, espagnol,
                   personnalite, aide, quitter, icone):
        dessin()
