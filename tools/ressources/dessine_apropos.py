#!/usr/bin/env python3
"""Draws the About window's picture, resources/xpm/apropos.xpm: a battleship
on a calm sea at sunset, 100 x 96 pixels, two characters per pixel.

The scene is drawn four times larger with ImageMagick's `convert` and
scaled down, which smooths its edges; the pixels are then written out as an
XPM array named apropos_xpm.  Run from anywhere:
    python3 tools/ressources/dessine_apropos.py
"""
import os
import subprocess

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "..", "resources", "xpm", "apropos.xpm")
LARGEUR, HAUTEUR = 100, 96
ECHELLE = 4

SCENE = [
    # sky and sea
    "-size", "%dx%d" % (LARGEUR * ECHELLE, 232), "gradient:#5aa8f0-#ffd9a0",
    "(", "-size", "%dx%d" % (LARGEUR * ECHELLE, HAUTEUR * ECHELLE - 232),
    "gradient:#2a78bf-#0a3560", ")", "-append",
    # sun and its reflection
    "-fill", "#fff3b8", "-draw", "circle 292,178 292,212",
    "-fill", "#ffe89a", "-draw", "rectangle 0,226 400,232",
    "-fill", "#f7d77e", "-draw", "rectangle 262,246 322,250",
    "-draw", "rectangle 272,262 312,265", "-draw", "rectangle 280,280 304,282",
    # far waves
    "-stroke", "#8cc4ef", "-strokewidth", "4", "-fill", "none",
    "-draw", "bezier 12,300 40,290 68,310 96,300",
    "-draw", "bezier 150,330 178,320 206,340 234,330",
    "-draw", "bezier 300,312 328,302 356,322 384,312",
    "-draw", "bezier 40,360 68,350 96,370 124,360",
    "-draw", "bezier 250,364 278,354 306,374 334,364",
    # smoke from the funnel
    "-stroke", "none", "-fill", "rgba(205,208,213,0.9)",
    "-draw", "circle 246,146 246,158", "-draw", "circle 230,132 230,146",
    "-draw", "circle 210,122 210,138", "-fill", "rgba(222,224,228,0.75)",
    "-draw", "circle 186,114 186,131", "-draw", "circle 160,110 160,126",
    "-fill", "rgba(235,237,240,0.55)", "-draw", "circle 134,108 134,122",
    # guns
    "-fill", "#3c444d",
    "-draw", "polygon 300,204 352,198 352,204 300,210",
    "-draw", "polygon 300,212 352,207 352,213 300,218",
    "-draw", "polygon 100,204 48,198 48,204 100,210",
    "-draw", "polygon 100,212 48,207 48,213 100,218",
    # superstructure, mast, funnel, turrets
    "-fill", "#7b8794", "-draw", "rectangle 150,188 262,226",
    "-fill", "#8e99a5", "-draw", "rectangle 176,160 236,190",
    "-fill", "#5f6b77", "-draw", "rectangle 204,96 210,162",
    "-draw", "rectangle 188,120 226,124",
    "-fill", "#4d5864", "-draw", "rectangle 236,156 262,190",
    "-fill", "#2c333a", "-draw", "rectangle 236,152 262,160",
    "-fill", "#1f252b",
    "-draw", "rectangle 184,170 192,178", "-draw", "rectangle 200,170 208,178",
    "-draw", "rectangle 216,170 224,178",
    "-fill", "#6f7b87",
    "-draw", "roundrectangle 270,198 308,226 8,8",
    "-draw", "roundrectangle 92,198 130,226 8,8",
    # hull, deck and waterline
    "-fill", "#4a5561",
    "-draw", "polygon 40,224 372,224 344,264 66,264",
    "-fill", "#8d98a3", "-draw", "polygon 40,224 372,224 368,230 44,230",
    "-fill", "#9c2f2f", "-draw", "polygon 60,256 350,256 344,264 66,264",
    # portholes
    "-fill", "#20262c",
    "-draw", "circle 120,242 120,246", "-draw", "circle 150,242 150,246",
    "-draw", "circle 180,242 180,246", "-draw", "circle 210,242 210,246",
    "-draw", "circle 240,242 240,246", "-draw", "circle 270,242 270,246",
    # bow wave and wake
    "-fill", "#eef7ff",
    "-draw", "polygon 338,264 378,258 396,268 352,270",
    "-draw", "polygon 66,264 20,262 4,270 60,270",
    "-stroke", "#d7ecfb", "-strokewidth", "3", "-fill", "none",
    "-draw", "bezier 70,276 150,284 250,284 340,276",
]


def main():
    brut = subprocess.run(
        ["convert"] + SCENE + ["-resize", "%dx%d!" % (LARGEUR, HAUTEUR),
                               "+dither", "-colors", "500", "-depth", "8", "rgb:-"],
        check=True, stdout=subprocess.PIPE).stdout
    assert len(brut) == LARGEUR * HAUTEUR * 3
    pixels = [brut[i:i + 3] for i in range(0, len(brut), 3)]
    couleurs = sorted(set(pixels))
    # printable characters, without '"' and '\'
    alphabet = [chr(c) for c in range(35, 127) if chr(c) not in '"\\']
    assert len(couleurs) <= len(alphabet) ** 2
    code = {}
    for i, c in enumerate(couleurs):
        code[c] = alphabet[i // len(alphabet)] + alphabet[i % len(alphabet)]
    lignes = ["/* XPM */",
              "/* About picture of Bataille navale: a battleship at sunset. */",
              "/* Drawn by tools/ressources/dessine_apropos.py. */",
              "static const char* const apropos_xpm[] = {",
              '"%d %d %d 2",' % (LARGEUR, HAUTEUR, len(couleurs))]
    for c in couleurs:
        lignes.append('"%s c #%02X%02X%02X",' % (code[c], c[0], c[1], c[2]))
    for y in range(HAUTEUR):
        rang = "".join(code[pixels[y * LARGEUR + x]] for x in range(LARGEUR))
        fin = "," if y < HAUTEUR - 1 else ""
        lignes.append('"%s"%s' % (rang, fin))
    lignes.append("};")
    with open(SORTIE, "w") as f:
        f.write("\n".join(lignes) + "\n")
    print(SORTIE, len(couleurs), "colours")


if __name__ == "__main__":
    main()
