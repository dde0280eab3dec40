#!/usr/bin/env bash
# Start-up time and memory of Bataille navale beside other programs,
# measured in one run on one virtual display, all as the same user:
#   jeu           the game (installed program, or a build tree installed first),
#   cadre         a bare wxWidgets frame (a wxApp showing one wxFrame, built
#                 here), as it starts by default,
#   cadre-sans-gl the same with GTK's OpenGL probe turned off (GDK_GL=disable),
#                 which the game does for itself,
#   gbatnav       the client of gbatnav (gbnclient), a GNOME battleship game,
#   gbatnav-sans-gl  the same with GTK's OpenGL probe off, as the game starts,
#   knavalbattle  KNavalBattle, KDE's (apt-get install gbatnav knavalbattle),
#   plancher      a small wxWidgets program with the kinds of controls the
#                 game's window has (menus with check and radio items, a
#                 toolbar of four tools, two of them toggles, a status bar,
#                 three buttons, a text control), linked with the game's
#                 libraries and started as the game starts: the toolkit's
#                 floor for such a window,
#   avant         a second build of the game (QUELMOR_AVANT=PROGRAM|BUILD_DIR),
#                 to measure a change side by side with what came before.
#
# For each program, N rounds (default 5), the programs taking turns:
#   mapping time   from the exec of the program to the MapNotify of its
#                  first top-level window larger than 50 x 50 pixels
#   resident size  VmRSS of the process (/proc/PID/status) once settled:
#                  unchanged for 2 s (at most 20 s after the mapping)
# and the median of the rounds is printed.  Run as root, every program runs
# as nobody (the gbatnav client refuses root), with a home of its own.
#
# QUELMOR_GESTIONNAIRE=openbox runs that window manager on the display, as
# on a desktop: a toolkit then waits for it before the first map (about 5 ms
# for the floor and the gbatnav client, 8 to 11 ms for the game).
#
# Usage: tools/mesures/mesure_demarrage.sh PROGRAM|BUILD_DIR [ROUNDS] [NAMES]
# NAMES picks programs from the list above, comma-separated (default: all).
# Needs Xvfb, python3, g++ and wx-config (libwxgtk3.2-dev).  Programs that
# are not installed are left out of the table.
set -uo pipefail

if [ $# -lt 1 ]; then
    sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
TOURS=${2:-5}
CHOISIS=",${3:-jeu,avant,cadre,cadre-sans-gl,plancher,gbatnav,gbatnav-sans-gl,knavalbattle},"
choisi() { [[ $CHOISIS == *",$1,"* ]]; }
PYTHON=$(command -v /usr/bin/python3 || command -v python3)
TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/quelmor-demarrage.XXXXXX")
XVFB_PID=""
GESTIONNAIRE_PID=""
nettoie() {
    [ -n "$GESTIONNAIRE_PID" ] && kill "$GESTIONNAIRE_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$TRAVAIL"
}
trap nettoie EXIT
chmod 755 "$TRAVAIL"  # the programs may run as another user

if [ -d "$1" ]; then
    cmake --install "$1" --prefix "$TRAVAIL/prefixe" >"$TRAVAIL/installation.log" 2>&1 \
        || { cat "$TRAVAIL/installation.log" >&2; exit 2; }
    JEU="$TRAVAIL/prefixe/bin/quelmor"
else
    JEU=$1
fi
[ -x "$JEU" ] || { echo "no program at $JEU" >&2; exit 2; }
AVANT=""
if [ -n "${QUELMOR_AVANT:-}" ]; then
    if [ -d "$QUELMOR_AVANT" ]; then
        cmake --install "$QUELMOR_AVANT" --prefix "$TRAVAIL/avant" >"$TRAVAIL/installation.log" 2>&1 \
            || { cat "$TRAVAIL/installation.log" >&2; exit 2; }
        AVANT="$TRAVAIL/avant/bin/quelmor"
    else
        AVANT=$QUELMOR_AVANT
    fi
fi

# The bare frame: what any wxWidgets program pays before doing anything.
cat >"$TRAVAIL/cadre_nu.cpp" <<'EOF'
#include <wx/app.h>
#include <wx/frame.h>

class CadreNu : public wxApp {
public:
    bool OnInit() override {
        auto* cadre = new wxFrame(nullptr, wxID_ANY, "Cadre nu", wxPoint(250, 50), wxSize(750, 470));
        cadre->Show();
        return true;
    }
};
wxIMPLEMENT_APP(CadreNu);
EOF
# shellcheck disable=SC2046
g++ -O2 -o "$TRAVAIL/cadre_nu" "$TRAVAIL/cadre_nu.cpp" $(wx-config --cxxflags --libs core,base) \
    || { echo "cannot build the bare wxWidgets frame (wx-config, g++)" >&2; exit 2; }

# The floor: a window of the game's kinds of controls, nothing of the game.
cat >"$TRAVAIL/plancher.cpp" <<'EOF'
#include <cstdlib>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

class Plancher : public wxApp {
public:
    bool OnInit() override {
        unsetenv("GDK_GL");
        auto* cadre = new wxFrame(nullptr, wxID_ANY, "Plancher", wxPoint(250, 50), wxSize(750, 470));
        auto* barre = new wxMenuBar;
        for (const char* titre : {"Fichiers", "Outils", "Mode", "Langue", "Aide"}) {
            auto* menu = new wxMenu;
            menu->Append(wxID_ANY, "Article");
            menu->AppendCheckItem(wxID_ANY, "Coche");
            menu->AppendRadioItem(wxID_ANY, "Choix 1");
            menu->AppendRadioItem(wxID_ANY, "Choix 2");
            barre->Append(menu, titre);
        }
        cadre->SetMenuBar(barre);
        // Pictures of its own, as the game's: no icon theme to read.
        wxImage dessin(24, 24);
        dessin.SetRGB(wxRect(4, 4, 16, 16), 40, 90, 160);
        const wxBitmap image(dessin);
        wxToolBar* outils = cadre->CreateToolBar();
        outils->AddTool(wxID_OPEN, "Ouvrir", image);
        outils->AddTool(wxID_SAVE, "Enregistrer", image);
        outils->AddCheckTool(wxID_ANY, "Un", image);
        outils->AddCheckTool(wxID_ANY, "Deux", image);
        outils->Realize();
        cadre->CreateStatusBar();
        auto* colonne = new wxBoxSizer(wxVERTICAL);
        for (const char* texte : {"A l'eau!", "Touché!", "coulé"})
            colonne->Add(new wxButton(cadre, wxID_ANY, wxString::FromUTF8(texte)));
        colonne->Add(new wxTextCtrl(cadre, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE), 1,
                     wxEXPAND);
        cadre->SetSizer(colonne);
        cadre->Show();
        return true;
    }
};
wxIMPLEMENT_APP(Plancher);
EOF
# shellcheck disable=SC2046
g++ -O2 -o "$TRAVAIL/plancher" "$TRAVAIL/plancher.cpp" $(wx-config --cxxflags --libs html,adv,core,base) \
    $(pkg-config --libs cairo glib-2.0 x11) \
    || { echo "cannot build the floor program (wx-config, g++)" >&2; exit 2; }

# Run as root, every program runs as nobody, so that none is measured with
# rights or a home the others lack.
COMME=""
if [ "$(id -u)" -eq 0 ]; then
    COMME="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
# KNavalBattle wants a D-Bus session bus.
DBUS=""
command -v dbus-run-session >/dev/null && DBUS="dbus-run-session --"

# key|name|program|how to start it (before the program itself)
PROGRAMMES=()
for p in "jeu|Bataille navale|$JEU|$COMME" "avant|game, before|$AVANT|$COMME" \
         "cadre|bare wx frame|$TRAVAIL/cadre_nu|$COMME" \
         "plancher|toolkit's floor|$TRAVAIL/plancher|$COMME env GDK_GL=disable" \
         "cadre-sans-gl|bare frame, no GL|$TRAVAIL/cadre_nu|$COMME env GDK_GL=disable" \
         "gbatnav|gbatnav client|/usr/games/gbnclient|$COMME" \
         "gbatnav-sans-gl|gbatnav, no GL|/usr/games/gbnclient|$COMME env GDK_GL=disable" \
         "knavalbattle|KNavalBattle|/usr/games/knavalbattle|$COMME $DBUS"; do
    IFS='|' read -r cle nom binaire _ <<<"$p"
    choisi "$cle" || continue
    if [ -x "$binaire" ]; then PROGRAMMES+=("${p#*|}")
    else echo "($nom left out: $binaire is not installed)" >&2; fi
done

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TRAVAIL/affichage" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$TRAVAIL/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$TRAVAIL/affichage")"
if [ -n "${QUELMOR_GESTIONNAIRE:-}" ]; then
    command -v "$QUELMOR_GESTIONNAIRE" >/dev/null \
        || { echo "no window manager $QUELMOR_GESTIONNAIRE (apt-get install $QUELMOR_GESTIONNAIRE)" >&2; exit 2; }
    "$QUELMOR_GESTIONNAIRE" >/dev/null 2>&1 &
    GESTIONNAIRE_PID=$!
    sleep 1  # until it manages the screen
fi

mkdir -p "$TRAVAIL/maison" && chmod 777 "$TRAVAIL/maison"
export HOME="$TRAVAIL/maison" XDG_DATA_HOME="$TRAVAIL/maison/donnees"
export XDG_CONFIG_HOME="$TRAVAIL/maison/config" XDG_CACHE_HOME="$TRAVAIL/maison/cache"
unset LC_ALL LANGUAGE
export LANG=C.UTF-8

# One measure: starts the program, waits for its window, reads its memory,
# ends it.  Prints "seconds kilobytes".  Arguments: the program's binary
# (whose process is measured, also when a wrapper starts it), then the
# command.
cat >"$TRAVAIL/mesure.py" <<'EOF'
import ctypes, os, select, signal, subprocess, sys, time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]

class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]

class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]

ERREUR = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ctypes.cast(ERREUR, ctypes.c_void_p))

def taille(d, w):
    racine, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
    l, h, b, p = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    if not x11.XGetGeometry(d, w, ctypes.byref(racine), ctypes.byref(x), ctypes.byref(y),
                            ctypes.byref(l), ctypes.byref(h), ctypes.byref(b), ctypes.byref(p)):
        return 0, 0
    return l.value, h.value

def descendants(pid):
    enfants = {}
    for p in os.listdir("/proc"):
        if p.isdigit():
            try:
                with open("/proc/%s/stat" % p) as f:
                    ppid = int(f.read().rsplit(")", 1)[1].split()[1])
                enfants.setdefault(ppid, []).append(int(p))
            except (OSError, ValueError, IndexError):
                pass
    pile, tous = [pid], []
    while pile:
        p = pile.pop()
        tous.append(p)
        pile.extend(enfants.get(p, []))
    return tous

def memoire(pid):
    for p in descendants(pid):
        try:
            if os.path.realpath("/proc/%d/exe" % p) != binaire:
                continue
            with open("/proc/%d/status" % p) as f:
                for ligne in f:
                    if ligne.startswith("VmRSS:"):
                        return ligne.split()[1]
        except OSError:
            pass
    return "-"

binaire = os.path.realpath(sys.argv[1])
commande = sys.argv[2:]
d = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
x11.XSelectInput(d, x11.XDefaultRootWindow(d), 1 << 19)  # SubstructureNotifyMask
x11.XSync(d, 0)
fd = x11.XConnectionNumber(d)
debut = time.monotonic()
proc = subprocess.Popen(commande, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        start_new_session=True)
ev = Event()
carte = None
while carte is None and time.monotonic() - debut < 60:
    while x11.XPending(d):
        x11.XNextEvent(d, ctypes.byref(ev))
        if ev.type == 19 and not ev.xmap.override_redirect:  # MapNotify
            l, h = taille(d, ev.xmap.window)
            if l > 50 and h > 50:
                carte = time.monotonic() - debut
                break
    if carte is None:
        select.select([fd], [], [], 0.01)
if carte is None:
    print("- -")
else:
    rss, stable, fin = "-", time.monotonic(), time.monotonic() + 20
    while time.monotonic() < fin and time.monotonic() - stable < 2:
        time.sleep(0.1)
        lu = memoire(proc.pid)
        if lu != rss:
            rss, stable = lu, time.monotonic()
    print("%.3f %s" % (carte, rss))
try:
    os.killpg(proc.pid, signal.SIGTERM)
except OSError:
    pass
try:
    proc.wait(timeout=10)
except subprocess.TimeoutExpired:
    os.killpg(proc.pid, signal.SIGKILL)
    proc.wait()
EOF

declare -A TEMPS MEMOIRE
for ((t = 1; t <= TOURS; t++)); do
    for p in "${PROGRAMMES[@]}"; do
        IFS='|' read -r nom binaire comme <<<"$p"
        # shellcheck disable=SC2086
        read -r s k < <("$PYTHON" "$TRAVAIL/mesure.py" "$binaire" $comme "$binaire")
        TEMPS[$nom]+="$s "
        MEMOIRE[$nom]+="$k "
        printf '  round %d  %-18s %s s  %s kB\n' "$t" "$nom" "$s" "$k" >&2
    done
done

mediane() { tr ' ' '\n' | grep -v '^-\?$' | sort -n | awk '{v[NR]=$1} END {if (NR) print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2); else print "-"}'; }

declare -A S K
for p in "${PROGRAMMES[@]}"; do
    nom=${p%%|*}
    S[$nom]=$(echo "${TEMPS[$nom]}" | mediane)
    K[$nom]=$(echo "${MEMOIRE[$nom]}" | mediane)
done
# Each program against the gbatnav client started as the game starts (no
# OpenGL probe), or as it starts by default when only that was measured.
REF="gbatnav, no GL"
[ -n "${K[$REF]:-}" ] || REF="gbatnav client"
rapport() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "-" || b == "" || b == "-" || b == 0) print "-"; else printf "x%.2f", a / b}'; }

echo
printf '%-18s %17s %8s %22s %8s\n' "program" "mapped after (s)" "" "resident memory (MiB)" ""
for p in "${PROGRAMMES[@]}"; do
    nom=${p%%|*}
    k=${K[$nom]}
    [ "$k" != "-" ] && k=$(awk -v k="$k" 'BEGIN {printf "%.1f", k / 1024}')
    printf '%-18s %17s %8s %22s %8s\n' "$nom" "${S[$nom]}" "$(rapport "${S[$nom]}" "${S[$REF]:-}")" \
        "$k" "$(rapport "${K[$nom]}" "${K[$REF]:-}")"
done
echo "(median of $TOURS rounds, ratios to the $REF; ${QUELMOR_GESTIONNAIRE:-no} window manager; $(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg))"
