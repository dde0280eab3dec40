#!/usr/bin/env python3
"""Writes the personality card's window icon, resources/xpm/fiche.xpm:
a 16 x 16 index card with a blue heading and a small chart in the colours
of the card's charts.  Drawn pixel by pixel.  Run from anywhere:
    python3 tools/ressources/dessine_fiche.py
"""
import os

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "..", "resources", "xpm", "fiche.xpm")

COULEURS = [
    (" ", "None"),
    ("k", "#303030"),   # outline
    ("b", "#2F5FB3"),   # heading
    ("n", "#DCE6F8"),   # the name on the heading
    ("w", "#FFFFFF"),   # card
    ("g", "#808080"),   # chart: grey
    ("s", "#C0C0C0"),   # silver
    ("y", "#FFFF00"),   # yellow
    ("v", "#00FF00"),   # green
    ("r", "#FF0000"),   # red
]

DESSIN = [
    " kkkkkkkkkkkkkk ",
    " kbbbbbbbbbbbbk ",
    " kbnnnnnbbbbbbk ",
    " kwwwwwwwwwwwwk ",
    " kwkkkkkkkkkkwk ",
    " kwkggksskyykwk ",
    " kwkggksskyykwk ",
    " kwkkkkkkkkkkwk ",
    " kwksskvvkrrkwk ",
    " kwksskvvkrrkwk ",
    " kwkkkkkkkkkkwk ",
    " kwkggksskvvkwk ",
    " kwkggksskvvkwk ",
    " kwkkkkkkkkkkwk ",
    " kwwwwwwwwwwwwk ",
    " kkkkkkkkkkkkkk ",
]


def main():
    for ligne in DESSIN:
        assert len(ligne) == 16, repr(ligne)
    lignes = ["/* XPM */",
              "/* Window icon of the personality card. */",
              "/* Drawn by tools/ressources/dessine_fiche.py. */",
              "static const char* const fiche_xpm[] = {",
              '"16 16 %d 1",' % len(COULEURS)]
    lignes += ['"%s c %s",' % (c, v) for c, v in COULEURS]
    lignes += ['"%s"%s' % (l, "," if i < 15 else "") for i, l in enumerate(DESSIN)]
    lignes.append("};")
    with open(SORTIE, "w") as f:
        f.write("\n".join(lignes) + "\n")
    print(SORTIE)


if __name__ == "__main__":
    main()
