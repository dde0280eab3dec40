#!/usr/bin/env python3
"""Draws the pictures of the help books (resources/help/images/*.png).

The squares are drawn the way the game draws them: a sunk board with a
cyan face, water crosses, red saltires on forbidden squares, raised grey
tiles for ships and sunk grey tiles for hit ship squares.  Every picture is
free of text so that the three books (French, English, Spanish) share them.

Needs ImageMagick's `convert`.  Run from anywhere:
    python3 tools/ressources/dessine_aide.py
"""
import math
import os
import subprocess

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "..", "resources", "help", "images")

GRIS = "rgb(128,128,128)"
CREME = "rgb(255,251,240)"
CYAN = "rgb(0,255,255)"
ARGENT = "rgb(192,192,192)"
ROUGE = "rgb(255,0,0)"
NOIR = "rgb(0,0,0)"
JAUNE = "rgb(255,255,0)"
VERT = "rgb(0,255,0)"
FOND = "rgb(214,214,206)"

VIDE, EAU, INTERDITE, BATEAU, TOUCHEE = 1, 2, 3, 6, 7


def poly(points, remplissage, trait=None):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    t = trait if trait else remplissage
    return ["-fill", remplissage, "-stroke", t, "-strokewidth", "1",
            "-draw", "polygon " + pts]


def rect(x0, y0, x1, y1, remplissage, trait=NOIR):
    return ["-fill", remplissage, "-stroke", trait, "-strokewidth", "1",
            "-draw", "rectangle %.1f,%.1f %.1f,%.1f" % (x0, y0, x1, y1)]


def biseau(x, y, c, b, face, a_couleur, b_couleur, releve):
    """A square tile of side c at (x, y) with a bevel of width b."""
    cx, cy = x + c / 2.0, y + c / 2.0
    haut = [(cx, cy), (x, y), (x + c, y)]
    gauche = [(cx, cy), (x, y + c), (x, y)]
    bas = [(cx, cy), (x + c, y + c), (x, y + c)]
    droite = [(cx, cy), (x + c, y), (x + c, y + c)]
    cmd = []
    if releve:      # light on the left and top, dark on the right and bottom
        cmd += poly(droite, a_couleur, NOIR) + poly(bas, a_couleur, NOIR)
        cmd += poly(gauche, b_couleur, NOIR) + poly(haut, b_couleur, NOIR)
    else:           # dark on the left and top, light on the right and bottom
        cmd += poly(gauche, a_couleur, NOIR) + poly(haut, a_couleur, NOIR)
        cmd += poly(droite, b_couleur, NOIR) + poly(bas, b_couleur, NOIR)
    cmd += rect(x + b, y + b, x + c - b, y + c - b, face)
    return cmd


def barre(cx, cy, hx, hy, angle, couleur):
    co, si = math.cos(angle), math.sin(angle)

    def r(px, py):
        return (cx + px * co - py * si, cy + px * si + py * co)
    return poly([r(hx, hy), r(hx, -hy), r(-hx, -hy), r(-hx, hy)], couleur)


def case(x, y, c, etat):
    if etat == BATEAU:
        return biseau(x, y, c, c * 0.15, ARGENT, GRIS, CREME, True)
    if etat == TOUCHEE:
        return biseau(x, y, c, c * 0.15, ARGENT, GRIS, CREME, False)
    cmd = rect(x, y, x + c, y + c, CYAN)
    mx, my = x + c / 2.0, y + c / 2.0
    if etat == EAU:
        cmd += rect(mx - 0.4 * c, my - 0.1 * c, mx + 0.4 * c, my + 0.1 * c, NOIR)
        cmd += rect(mx - 0.1 * c, my - 0.4 * c, mx + 0.1 * c, my + 0.4 * c, NOIR)
    elif etat == INTERDITE:
        cmd += barre(mx, my, 0.4 * c, 0.1 * c, math.pi / 4, ROUGE)
        cmd += barre(mx, my, 0.4 * c, 0.1 * c, 3 * math.pi / 4, ROUGE)
    return cmd


def plateau(x, y, n, c, etats, bord=None):
    """A board of n x n squares of side c; etats maps (col, row) to a state."""
    b = bord if bord is not None else max(3, c // 4)
    cote = n * c + 2 * b
    cmd = biseau(x, y, cote, b, CYAN, GRIS, CREME, False)
    for col in range(n):
        for lig in range(n):
            cmd += case(x + b + col * c, y + b + lig * c, c,
                        etats.get((col, lig), VIDE))
    return cmd, cote


def ecrit(nom, largeur, hauteur, cmd, fond=FOND):
    chemin = os.path.join(SORTIE, nom)
    subprocess.run(["convert", "-size", "%dx%d" % (largeur, hauteur),
                    "xc:" + fond] + cmd + ["-strip", "PNG24:" + chemin],
                   check=True)
    print(chemin)


def navires(*listes):
    etats = {}
    for liste in listes:
        for p in liste:
            etats[p] = BATEAU
    return etats


def entoure(etats, n):
    """Marks the open water around every ship as forbidden."""
    res = dict(etats)
    for (c, l), e in etats.items():
        if e in (BATEAU, TOUCHEE):
            for dc in (-1, 0, 1):
                for dl in (-1, 0, 1):
                    q = (c + dc, l + dl)
                    if 0 <= q[0] < n and 0 <= q[1] < n and q not in res:
                        res[q] = INTERDITE
    return res


def main():
    os.makedirs(SORTIE, exist_ok=True)
    c = 20

    # The three ship shapes, each on a 6 x 6 board.
    formes = {
        "forme_traditionnelle.png": navires(
            [(0, 0), (1, 0), (2, 0), (3, 0)], [(5, 1), (5, 2), (5, 3)],
            [(1, 3), (1, 4)], [(3, 5)]),
        "forme_tordus.png": navires(
            [(0, 0), (1, 0), (2, 0), (2, 1)], [(4, 2), (5, 2), (4, 3)],
            [(0, 3), (0, 4), (1, 4)], [(5, 5)]),
        "forme_fumette.png": navires(
            [(0, 0), (1, 1), (2, 1), (3, 0)], [(5, 2), (4, 3), (5, 4)],
            [(1, 4), (2, 5)]),
    }
    for nom, etats in formes.items():
        cmd, cote = plateau(6, 6, 6, c, etats)
        ecrit(nom, cote + 12, cote + 12, cmd)

    # Ships never touch: a correct layout and two forbidden contacts.
    oui = navires([(1, 1), (2, 1), (3, 1)], [(5, 3), (5, 4)], [(1, 4)])
    cmd, cote = plateau(6, 6, 6, c, oui)
    ecrit("contact_oui.png", cote + 12, cote + 12, cmd)
    non = navires([(1, 1), (2, 1), (3, 1)], [(4, 2), (4, 3)],
                  [(1, 3), (1, 4)], [(2, 5), (3, 5)])
    cmd, cote = plateau(6, 6, 6, c, non)
    b = max(3, c // 4)
    for (col, lig) in ((4, 2), (2, 5)):
        # a red ring on each corner where two ships meet
        x = 6 + b + col * c
        y = 6 + b + lig * c
        cmd += ["-fill", "none", "-stroke", ROUGE, "-strokewidth", "3",
                "-draw", "circle %.1f,%.1f %.1f,%.1f" % (x, y, x + 0.55 * c, y)]
    ecrit("contact_non.png", cote + 12, cote + 12, cmd)

    # A complete small fleet with the forbidden water marked around it.
    flotte5 = navires([(0, 0), (1, 0), (2, 0)], [(4, 1), (4, 2)],
                      [(1, 3)], [(3, 4)])
    cmd, cote = plateau(6, 6, 5, c, entoure(flotte5, 5))
    ecrit("flotte_terminee.png", cote + 12, cote + 12, cmd)

    # One square of each state, as a legend.
    for nom, etat in (("case_vide.png", VIDE), ("case_eau.png", EAU),
                      ("case_interdite.png", INTERDITE),
                      ("case_bateau.png", BATEAU),
                      ("case_touchee.png", TOUCHEE)):
        ecrit(nom, 30, 30, case(1, 1, 28, etat), fond=CYAN)

    # A picture of the opponent during a game: water, hits, a sunk ship.
    vue = {(2, 2): EAU, (6, 1): EAU, (0, 7): EAU, (8, 8): EAU, (4, 5): EAU,
           (7, 4): TOUCHEE, (7, 5): TOUCHEE}
    coule = {(1, 5): TOUCHEE, (1, 6): TOUCHEE, (1, 7): TOUCHEE}
    vue.update(coule)
    vue = entoure(vue, 10)
    for q in list(vue):
        if vue[q] == INTERDITE and not any(
                abs(q[0] - a) <= 1 and abs(q[1] - b2) <= 1 for (a, b2) in coule):
            vue[q] = VIDE
    cmd, cote = plateau(6, 6, 10, 16, vue)
    ecrit("partie_en_cours.png", cote + 12, cote + 12, cmd)

    # An example of a personality chart: the colours go from grey (least
    # liked class) to red (most liked class).
    couleurs = [GRIS, ARGENT, CREME, JAUNE, VERT, ROUGE]
    exemple = [[0, 0, 1, 0, 0],
               [0, 1, 2, 1, 0],
               [1, 2, 4, 3, 1],
               [0, 2, 5, 2, 0],
               [0, 0, 1, 0, 0]]
    g = 26
    cmd, cote = plateau(28, 22, 5, g, {}, bord=6)
    for col in range(5):
        for lig in range(5):
            x = 28 + 6 + col * g
            y = 22 + 6 + lig * g
            cmd += rect(x, y, x + g, y + g, couleurs[exemple[lig][col]])
    # axes: X (compactness) to the right above the chart, Y (marginality)
    # downwards on its left, as on the personality card
    fx = 28 + cote
    fy = 22 + cote
    cmd += ["-stroke", NOIR, "-strokewidth", "2", "-fill", NOIR,
            "-draw", "line 34,10 %d,10" % (fx - 8),
            "-draw", "polygon %d,10 %d,6 %d,14" % (fx - 2, fx - 10, fx - 10),
            "-draw", "line 14,28 14,%d" % (fy - 8),
            "-draw", "polygon 14,%d 10,%d 18,%d" % (fy - 2, fy - 10, fy - 10)]
    ecrit("graphe_exemple.png", fx + 10, fy + 10, cmd)

    # The colour scale of the charts, from level 0 to level 5.
    cmd = []
    for i, coul in enumerate(couleurs):
        cmd += rect(4 + i * 30, 4, 4 + i * 30 + 24, 28, coul)
    ecrit("echelle_couleurs.png", 6 * 30 + 4, 32, cmd)

    # A sketch of the main window: numbered areas, explained in the books.
    L, H = 375, 235
    cmd = rect(0, 0, L - 1, H - 1, FOND, GRIS)

    def zone(x, y, w, h, coul=CREME):
        return rect(x * L / 1000.0, y * H / 1000.0,
                    (x + w) * L / 1000.0 - 2, (y + h) * H / 1000.0 - 2, coul, GRIS)

    def mini_plateau(x, y, w, h):
        # a square board centred in the area, with its margins
        px, py = x * L / 1000.0, y * H / 1000.0
        pw, ph = w * L / 1000.0, h * H / 1000.0
        s = min(pw, ph) * 0.86
        ox, oy = px + (pw - s) / 2.0, py + (ph - s) / 2.0
        cm, _ = plateau(ox, oy, 10, max(1, (s - 6) / 10.0), {}, bord=3)
        return cm

    cmd += mini_plateau(10, 100, 260, 433)
    cmd += mini_plateau(10, 533, 260, 433)
    cmd += mini_plateau(260, 100, 390, 660)
    cmd += mini_plateau(625, 100, 375, 660)
    cmd += zone(300, 750, 700, 250, FOND)
    cmd += zone(307, 752, 98, 80, ARGENT)
    cmd += zone(307, 835, 98, 80, ARGENT)
    cmd += zone(307, 917, 98, 80, ARGENT)
    cmd += zone(412, 752, 133, 240)
    cmd += zone(552, 752, 133, 240)
    cmd += zone(692, 752, 280, 240, "white")
    cmd += zone(400, 30, 300, 50, FOND)
    reperes = [(1, 140, 317), (2, 140, 750), (3, 455, 430), (4, 812, 430),
               (5, 356, 875), (6, 478, 875), (7, 618, 875), (8, 832, 875),
               (9, 550, 55)]
    for num, x, y in reperes:
        px, py = x * L / 1000.0, y * H / 1000.0
        cmd += ["-fill", "rgb(0,60,140)", "-stroke", "white", "-strokewidth", "1",
                "-draw", "circle %.1f,%.1f %.1f,%.1f" % (px, py, px + 9, py)]
        cmd += ["-fill", "white", "-stroke", "none", "-font", "DejaVu-Sans-Bold",
                "-pointsize", "12", "-gravity", "NorthWest",
                "-draw", "text %d,%d '%d'" % (px - 4, py - 8, num)]
    ecrit("fenetre.png", L, H, cmd)

    dessine_gestes(c)


def apercu(x0, y0, b, c, cases, couleur):
    """The preview of a ship being drawn or moved, as the game colours it."""
    cmd = []
    r = max(2, c // 10)
    for (col, lig) in cases:
        x = x0 + b + col * c
        y = y0 + b + lig * c
        cmd += rect(x + r, y + r, x + c - r, y + c - r, couleur)
    return cmd


def fleche(x, y):
    """The mouse pointer, its tip at (x, y)."""
    pts = [(x, y), (x, y + 16), (x + 4, y + 12), (x + 7, y + 19), (x + 9, y + 18),
           (x + 6, y + 11), (x + 11, y + 11)]
    return poly(pts, "white", NOIR)


def dessine_gestes(c):
    """A ship dragged across the grid: green where it may be laid, red where
    it would touch another ship."""
    posee = navires([(2, 5), (3, 5), (4, 5)])
    b = max(3, c // 4)
    cmd, cote = plateau(6, 6, 7, c, posee)
    cmd += apercu(6, 6, b, c, [(1, 1), (2, 1), (3, 1), (4, 1)], VERT)
    cmd += fleche(6 + b + 4 * c + c // 2, 6 + b + c + c // 2)
    droite, _ = plateau(cote + 24, 6, 7, c, posee)
    cmd += droite
    cmd += apercu(cote + 24, 6, b, c, [(5, 2), (5, 3), (5, 4)], ROUGE)
    cmd += fleche(cote + 24 + b + 5 * c + c // 2, 6 + b + 4 * c + c // 2)
    ecrit("geste_glisse.png", 2 * cote + 30, cote + 12, cmd)


if __name__ == "__main__":
    main()
