#!/usr/bin/env python3
"""Reads the game's window from screenshots: where the client area lies, where
the tools of the toolbar are, what each square of a grid view shows.

Screenshots are binary PPM files (``import -window ID ppm:FILE``), read
without any image library.  Every command prints plain words for the shell.

  ecran.py geometrie IMG XPMDIR           -> shell assignments: the client
        area (CX CY CW CH), the tools, buttons and log (OUTIL[name]="X Y",
        window coordinates), the views (VUE[name]="X Y W H", client
        coordinates) and the squares of the two large views
        (CASE[view,C,R]="X Y", window coordinates)
  ecran.py client IMG                     -> "X Y W H": the client area
  ecran.py outils IMG XPMDIR NAME...      -> one "NAME X Y" per tool (centre)
  ecran.py pixel IMG X Y                  -> "R G B"
  ecran.py grille IMG X Y W H COTE        -> COTE lines, one per row:
        '.' empty  'x' water  '/' forbidden  'B' ship  'T' hit ship  '?' other
  ecran.py rect CW CH A B LA HA           -> "X Y W H": a place in thousandths
  ecran.py case W H COTE C R              -> "X Y": centre of square (C, R)
  ecran.py meme IMG1 IMG2 X Y W H         -> exit 0 when the two areas match
  ecran.py couleur IMG X Y W H R G B      -> number of pixels of that colour
  ecran.py tir IMG X Y W H COTE           -> "C R": a square worth shooting at
  ecran.py ferme WINDOW                   -> asks the window to close, as the
                                             close box of a desktop would do
"""
import struct
import sys

CYAN = (0, 255, 255)


class Image:
    def __init__(self, chemin):
        with open(chemin, "rb") as f:
            donnees = f.read()
        champs = []
        i = 0
        while len(champs) < 4:
            while donnees[i:i + 1].isspace():
                i += 1
            if donnees[i:i + 1] == b"#":
                while donnees[i:i + 1] != b"\n":
                    i += 1
                continue
            j = i
            while not donnees[j:j + 1].isspace():
                j += 1
            champs.append(donnees[i:j])
            i = j
        if champs[0] != b"P6" or int(champs[3]) != 255:
            raise SystemExit("not a binary 8-bit PPM: " + chemin)
        self.l, self.h = int(champs[1]), int(champs[2])
        self.octets = donnees[i + 1:]

    def ligne(self, y):
        return self.octets[3 * y * self.l:3 * (y + 1) * self.l]

    def px(self, x, y):
        if not (0 <= x < self.l and 0 <= y < self.h):
            return (-1, -1, -1)
        k = 3 * (y * self.l + x)
        o = self.octets
        return (o[k], o[k + 1], o[k + 2])


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def arrondi(v):
    # half away from zero
    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)


def rect(cw, ch, a, b, la, ha):
    """Position and size of a control placed in thousandths of its parent."""
    x, y = int(a * cw / 1000.0), int(b * ch / 1000.0)
    ux, uy = f32(cw / 1000.0), f32(ch / 1000.0)
    return x, y, arrondi(la * ux), arrondi(ha * uy)


def vers_ecran(u, taille):
    return int(u / 10000.0 * taille + 0.5)


def plateau(b, taille):
    """Board units to pixels within a view of that size."""
    return vers_ecran(700 + (10000 - 2 * 700) / 10000.0 * b, taille)


def centre_case(l, h, cote, c, r):
    s = (10000 - 400) / cote
    return plateau(200 + (c + 0.5) * s, l), plateau(200 + (r + 0.5) * s, h)


# Where the views lie, in thousandths of the client area.
VOTRE = (260, 100, 390, 660)


def positions(ligne, couleur):
    """x of every pixel of that colour in one row of pixels."""
    motif = bytes(couleur)
    k = ligne.find(motif)
    while k >= 0:
        if k % 3 == 0:
            yield k // 3
            k = ligne.find(motif, k + 3)
        else:
            k = ligne.find(motif, k + 1)


def client(img):
    """Finds the client area from the board of "Votre grille", the second
    group of columns that hold water-coloured pixels (the first is the left
    column of small grids, the third the opponent's grid)."""
    colonnes = bytearray(img.l)
    for y in range(0, img.h, 2):
        for x in positions(img.ligne(y), CYAN):
            colonnes[x] = 1
    groupes = []
    x = 0
    while x < img.l:
        if colonnes[x]:
            d = x
            while x < img.l and colonnes[x]:
                x += 1
            # the black lines between squares split a board: join across them
            if groupes and d - groupes[-1][1] <= 6:
                groupes[-1] = (groupes[-1][0], x - 1)
            else:
                groupes.append((d, x - 1))
        x += 1
    if len(groupes) < 3:
        raise SystemExit("grid views not found (%d groups of water columns)" % len(groupes))
    x1, x2 = groupes[-2]
    # Rows of water across a good part of the board: a tool's picture above
    # it (the last fleet's small grid) has a few cyan pixels too.
    lignes = [y for y in range(img.h)
              if sum(1 for x in positions(img.ligne(y), CYAN) if x1 <= x <= x2) > (x2 - x1) // 3]
    y1, y2 = lignes[0], lignes[-1]
    # The left edge and width, then the top edge and height: the errors add
    # up, so each pair is found on its own. The status bar under the client
    # area, two rows of text high, takes up to 60 pixels at the bottom.
    mx = None
    for cx in range(0, min(40, img.l)):
        cw = img.l - cx
        vx, _, vl, _ = rect(cw, 100, *VOTRE)
        ex = abs(cx + vx + plateau(200, vl) + 1 - x1) + abs(cx + vx + plateau(9800, vl) - 2 - x2)
        if mx is None or ex < mx[0]:
            mx = (ex, cx, cw)
    my = None
    for cy in range(0, img.h // 2):
        for bas in range(0, 61):
            ch = img.h - cy - bas
            _, vy, _, vh = rect(100, ch, *VOTRE)
            ey = abs(cy + vy + plateau(200, vh) + 1 - y1) + abs(cy + vy + plateau(9800, vh) - 2 - y2)
            if my is None or ey < my[0]:
                my = (ey, cy, ch)
    e = mx[0] + my[0]
    cx, cw, cy, ch = mx[1], mx[2], my[1], my[2]
    if e > 6:
        raise SystemExit("client area not found (error %d px)" % e)
    return cx, cy, cw, ch


def lit_xpm(chemin):
    """The opaque pixels of an XPM picture: list of (dx, dy, (r, g, b))."""
    with open(chemin, encoding="latin-1") as f:
        texte = f.read()
    chaines = []
    i = 0
    while True:
        d = texte.find('"', i)
        if d < 0:
            break
        f_ = texte.find('"', d + 1)
        chaines.append(texte[d + 1:f_])
        i = f_ + 1
    l, h, n, cpp = (int(v) for v in chaines[0].split()[:4])
    couleurs = {}
    for ligne in chaines[1:1 + n]:
        code, reste = ligne[:cpp], ligne[cpp:].split()
        valeur = reste[reste.index("c") + 1] if "c" in reste else reste[-1]
        if valeur.lower() == "none":
            couleurs[code] = None
        elif valeur.startswith("#") and len(valeur) == 7:
            couleurs[code] = tuple(int(valeur[k:k + 2], 16) for k in (1, 3, 5))
        elif valeur.startswith("#") and len(valeur) == 13:
            couleurs[code] = tuple(int(valeur[k:k + 2], 16) for k in (1, 5, 9))
        else:
            nommees = {"black": (0, 0, 0), "white": (255, 255, 255), "red": (255, 0, 0),
                       "blue": (0, 0, 255), "green": (0, 255, 0), "yellow": (255, 255, 0),
                       "gray": (190, 190, 190), "grey": (190, 190, 190)}
            couleurs[code] = nommees.get(valeur.lower())
    points = []
    for dy, ligne in enumerate(chaines[1 + n:1 + n + h]):
        for dx in range(l):
            c = couleurs.get(ligne[dx * cpp:(dx + 1) * cpp])
            if c is not None:
                points.append((dx, dy, c))
    return l, h, points


def proche(a, b, tol=6):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


def cherche(img, xpm, y0, y1):
    """Centre of the picture on screen between rows y0 and y1, or None."""
    l, h, points = lit_xpm(xpm)
    compte = {}
    for _, _, c in points:
        compte[c] = compte.get(c, 0) + 1
    # the rarest colour of the picture as anchor
    ancre = min(points, key=lambda p: (compte[p[2]], p[1], p[0]))
    trouve = []
    for y in range(max(0, y0), min(img.h, y1)):
        for x in positions(img.ligne(y), ancre[2]):
            ox, oy = x - ancre[0], y - ancre[1]
            faux = sum(1 for dx, dy, c in points if not proche(img.px(ox + dx, oy + dy), c))
            if faux <= len(points) // 20:
                trouve.append((faux, ox + l // 2, oy + h // 2))
    if not trouve:
        return None
    trouve.sort()
    return trouve[0][1], trouve[0][2]


FACE = (192, 192, 192)
ORANGE = (255, 140, 0)
HACHURE = (40, 40, 40)
CLAIR = (255, 251, 240)
SOMBRE = (128, 128, 128)


def grille(img, x, y, l, h, cote):
    s = (10000 - 400) / cote
    lignes = []
    for r in range(cote):
        ligne = ""
        for c in range(cote):
            cx, cy = centre_case(l, h, cote, c, r)
            p = img.px(x + cx, y + cy)
            if p == CYAN:
                ligne += "."
            elif p == (0, 0, 0):
                ligne += "x"
            elif p == (255, 0, 0):
                ligne += "/"
            elif p == ORANGE:
                ligne += "T"  # a hit square of the player's own fleet
            elif p[1] == p[2] and p[0] <= HACHURE[0] and p[1] >= HACHURE[1]:
                # the computer's ships the player did not find, hatched over
                # the water of the picture after the end of the game: the
                # hatching's grey, or its blend with the water
                ligne += "."
            elif p == FACE:
                # the top bevel of the tile: light when the ship is intact,
                # dark when it is hit
                haut = y + plateau(200 + r * s, h)
                ligne += "?"
                for dy in range(1, 6):
                    q = img.px(x + cx, haut + dy)
                    if q in (CLAIR, SOMBRE):
                        ligne = ligne[:-1] + ("B" if q == CLAIR else "T")
                        break
            else:
                ligne += "?"
        lignes.append(ligne)
    return lignes


def tir(lignes):
    """Next square to shoot at, from what the shooting grid shows: around a
    hit first, else on a chequerboard, else anywhere.  Squares marked as
    water or as forbidden are never chosen."""
    cote = len(lignes)
    libre = lambda c, r: 0 <= c < cote and 0 <= r < cote and lignes[r][c] == "."
    for r in range(cote):
        for c in range(cote):
            if lignes[r][c] == "T":
                for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if libre(c + dc, r + dr):
                        return c + dc, r + dr
    for parite in (0, 1):
        for r in range(cote):
            for c in range(cote):
                if (c + r) % 2 == parite and libre(c, r):
                    return c, r
    return None


def ferme(fenetre):
    """Sends WM_DELETE_WINDOW, the close request of the window's close box."""
    import ctypes
    import os
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class Donnees(ctypes.Union):
        _fields_ = [("b", ctypes.c_char * 20), ("s", ctypes.c_short * 10), ("l", ctypes.c_long * 5)]

    class MessageClient(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("data", Donnees)]

    class Evenement(ctypes.Union):
        _fields_ = [("xclient", MessageClient), ("pad", ctypes.c_long * 24)]

    affichage = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
    if not affichage:
        raise SystemExit("cannot open display")
    ev = Evenement()
    ev.xclient.type = 33  # ClientMessage
    ev.xclient.window = fenetre
    ev.xclient.message_type = x11.XInternAtom(affichage, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.data.l[0] = x11.XInternAtom(affichage, b"WM_DELETE_WINDOW", 0)
    ev.xclient.data.l[1] = 0  # CurrentTime
    x11.XSendEvent(affichage, fenetre, 0, 0, ctypes.byref(ev))
    x11.XFlush(affichage)
    x11.XCloseDisplay(affichage)


VUES = {"votre": VOTRE, "connue": (625, 100, 390, 660),
        "adversaire": (10, 533, 260, 433), "vue": (10, 100, 260, 433)}
PANNEAU = (300, 750, 700, 250)
BOUTONS = {"eau": (10, 10, 140, 320), "touche": (10, 340, 140, 320), "coule": (10, 670, 140, 320)}
JOURNAL = (560, 10, 400, 960)
OUTILS = ("arrete", "lance", "francais", "english", "espagnol", "personnalite", "quitter")


def geometrie(img, dossier_xpm):
    cx, cy, cw, ch = client(img)
    print("CX=%d CY=%d CW=%d CH=%d" % (cx, cy, cw, ch))
    for nom in OUTILS:
        p = cherche(img, "%s/%s.xpm" % (dossier_xpm, nom), 0, cy)
        if not p:
            raise SystemExit("tool %s not found on the toolbar" % nom)
        print('OUTIL[%s]="%d %d"' % ((nom,) + p))
    px, py, pw, ph = rect(cw, ch, *PANNEAU)
    for nom, place in BOUTONS.items():
        bx, by, bw, bh = rect(pw, ph, *place)
        print('OUTIL[%s]="%d %d"' % (nom, cx + px + bx + bw // 2, cy + py + by + bh // 2))
    jx, jy, jw, jh = rect(pw, ph, *JOURNAL)
    # low in the log, below its text: a click there only moves the caret
    print('OUTIL[journal]="%d %d"' % (cx + px + jx + jw // 2, cy + py + jy + jh - 8))
    for nom, place in VUES.items():
        vx, vy, vw, vh = rect(cw, ch, *place)
        print('VUE[%s]="%d %d %d %d"' % (nom, vx, vy, vw, vh))
        if nom in ("votre", "connue"):
            for c in range(10):
                for r in range(10):
                    x, y = centre_case(vw, vh, 10, c, r)
                    print('CASE[%s,%d,%d]="%d %d"' % (nom, c, r, cx + vx + x, cy + vy + y))


def main(args):
    cmd = args[0]
    if cmd == "geometrie":
        geometrie(Image(args[1]), args[2])
    elif cmd == "client":
        print(*client(Image(args[1])))
    elif cmd == "outils":
        img = Image(args[1])
        cx, cy, _, _ = client(img)
        for nom in args[3:]:
            p = cherche(img, "%s/%s.xpm" % (args[2], nom), 0, cy)
            print(nom, *(p if p else ("-", "-")))
    elif cmd == "pixel":
        print(*Image(args[1]).px(int(args[2]), int(args[3])))
    elif cmd == "grille":
        img = Image(args[1])
        for ligne in grille(img, *(int(a) for a in args[2:7])):
            print(ligne)
    elif cmd == "rect":
        print(*rect(*(int(a) for a in args[1:7])))
    elif cmd == "case":
        print(*centre_case(*(int(a) for a in args[1:6])))
    elif cmd == "meme":
        a, b = Image(args[1]), Image(args[2])
        x, y, l, h = (int(v) for v in args[3:7])
        sys.exit(0 if all(a.px(i, j) == b.px(i, j)
                          for i in range(x, x + l) for j in range(y, y + h)) else 1)
    elif cmd == "couleur":
        img = Image(args[1])
        x, y, l, h, r, g, b = (int(v) for v in args[2:9])
        print(sum(1 for i in range(x, x + l) for j in range(y, y + h) if img.px(i, j) == (r, g, b)))
    elif cmd == "tir":
        img = Image(args[1])
        choix = tir(grille(img, *(int(a) for a in args[2:7])))
        print(*(choix if choix else ("-",)))
    elif cmd == "ferme":
        ferme(int(args[1], 0))
    else:
        raise SystemExit("unknown command " + cmd)


if __name__ == "__main__":
    main(sys.argv[1:])
