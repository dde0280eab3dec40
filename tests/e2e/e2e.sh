#!/usr/bin/env bash
# End-to-end test of Bataille navale: the installed program, on a virtual
# display of its own, played only through X input (xdotool clicks and keys),
# and read back from screenshots, from window titles and from the message
# log (copied with Ctrl+A Ctrl+C into the clipboard, the way a player would).
#
# Usage: tests/e2e/e2e.sh PROGRAM|BUILD_DIR
#   PROGRAM    the installed program (<prefix>/bin/quelmor)
#   BUILD_DIR  a configured build tree: it is installed into a temporary
#              prefix first (cmake --install) and the installed program runs
#
# Screenshots of every failure go to $QUELMOR_E2E_ECHECS (default
# ./e2e-echecs).  Needs Xvfb, xdotool, xclip, ImageMagick (import) and
# python3.  Exit status 0 when every check passed.
#
# How the computer's shots are answered truthfully: the test builds its own
# fleet, so it knows it; the computer's shot is the last log line
# "Machine1 a joué c 4", and the answer follows from the fleet and from the
# hits already answered.  The test's own shots are chosen from what the
# shooting grid shows on screen (never a square already played or marked
# forbidden, which would open a message box).
set -uo pipefail

ICI=$(cd "$(dirname "$0")" && pwd)
RACINE=$(cd "$ICI/../.." && pwd)
XPM="$RACINE/resources/xpm"
ecran() { python3 "$ICI/ecran.py" "$@"; }

if [ $# -ne 1 ]; then
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
for outil in Xvfb xdotool xclip import python3; do
    command -v "$outil" >/dev/null || { echo "e2e: $outil is missing" >&2; exit 2; }
done

TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/quelmor-e2e.XXXXXX")
ECHECS=${QUELMOR_E2E_ECHECS:-$PWD/e2e-echecs}
XVFB_PID=""
PID=""
ECHEC_NB=0
DEBUT=$SECONDS

nettoie() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$TRAVAIL"
}
trap nettoie EXIT

CIBLE=$1
if [ -d "$CIBLE" ]; then
    cmake --install "$CIBLE" --prefix "$TRAVAIL/prefixe" >"$TRAVAIL/installation.log" 2>&1 \
        || { cat "$TRAVAIL/installation.log" >&2; echo "e2e: cannot install $CIBLE" >&2; exit 2; }
    PROGRAMME="$TRAVAIL/prefixe/bin/quelmor"
else
    PROGRAMME=$CIBLE
fi
[ -x "$PROGRAMME" ] || { echo "e2e: no program at $PROGRAMME" >&2; exit 2; }

# ---- reporting ------------------------------------------------------------

etape() { printf '[%3ds] %s\n' $((SECONDS - DEBUT)) "$*"; }

# echec MESSAGE: records a failure with a screenshot of the whole display.
echec() {
    ECHEC_NB=$((ECHEC_NB + 1))
    mkdir -p "$ECHECS"
    local nom
    nom=$(printf '%02d-%s' "$ECHEC_NB" "$(echo "$ETAPE" | tr -c 'a-zA-Z0-9\n' '-' | head -c 60)")
    import -silent -window root "$ECHECS/$nom.png" 2>/dev/null
    printf '%s\n' "${JOURNAL:-}" >"$ECHECS/$nom.journal.txt"
    echo "ÉCHEC [$ETAPE]: $*  (screenshot: $ECHECS/$nom.png)" >&2
    return 1
}

# attend TIMEOUT COMMAND...: polls until the command succeeds.
attend() {
    local limite=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$limite" ] && return 1
        sleep 0.1
    done
}

# ---- the display and the program ------------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TRAVAIL/affichage" \
    >"$TRAVAIL/xvfb.log" 2>&1 &
XVFB_PID=$!
attend 20 test -s "$TRAVAIL/affichage" || { cat "$TRAVAIL/xvfb.log" >&2; echo "e2e: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -1 "$TRAVAIL/affichage")"
mkdir -p "$TRAVAIL/maison"

WID=""
WX=0 WY=0 CX=0 CY=0 CW=0 CH=0
declare -A OUTIL VUE

# demarre LANG: starts the program with that system language and waits for
# its main window; then measures the window, its client area and its tools.
demarre() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" HOME="$TRAVAIL/maison" \
        XDG_DATA_HOME="$TRAVAIL/maison/donnees" "$PROGRAMME" >>"$TRAVAIL/programme.log" 2>&1 &
    PID=$!
    WID=""
    attend 60 trouve_fenetre || { echec "no window for the program"; return 1; }
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WX=$X WY=$Y
    xdotool mousemove --sync $((WX + 5)) $((WY + 200))
    attend 30 mesure_client || { echec "grid views not drawn"; return 1; }
    local nom x y
    while read -r nom x y; do
        [ "$x" = "-" ] && { echec "tool $nom not found on the toolbar"; return 1; }
        OUTIL[$nom]="$x $y"
    done < <(ecran outils "$TRAVAIL/ecran.ppm" "$XPM" arrete lance francais english espagnol personnalite)
    VUE[votre]=$(ecran rect "$CW" "$CH" 260 100 390 660)
    VUE[connue]=$(ecran rect "$CW" "$CH" 625 100 390 660)
    VUE[adversaire]=$(ecran rect "$CW" "$CH" 10 533 260 433)
    VUE[vue]=$(ecran rect "$CW" "$CH" 10 100 260 433)
    local px py pw ph bx by bw bh
    read -r px py pw ph < <(ecran rect "$CW" "$CH" 300 750 700 250)
    read -r bx by bw bh < <(ecran rect "$pw" "$ph" 10 10 140 320)
    OUTIL[eau]="$((CX + px + bx + bw / 2)) $((CY + py + by + bh / 2))"
    read -r bx by bw bh < <(ecran rect "$pw" "$ph" 10 340 140 320)
    OUTIL[touche]="$((CX + px + bx + bw / 2)) $((CY + py + by + bh / 2))"
    read -r bx by bw bh < <(ecran rect "$pw" "$ph" 10 670 140 320)
    OUTIL[coule]="$((CX + px + bx + bw / 2)) $((CY + py + by + bh / 2))"
    read -r bx by bw bh < <(ecran rect "$pw" "$ph" 560 10 400 960)
    OUTIL[journal]="$((CX + px + bx + bw / 2)) $((CY + py + by + bh - 8))"
    # The two launch tools as they look while nothing runs.
    capture "$TRAVAIL/repos.ppm"
}

trouve_fenetre() {
    kill -0 "$PID" 2>/dev/null || return 2
    WID=$(xdotool search --onlyvisible --pid "$PID" --name '.' 2>/dev/null | head -1)
    [ -n "$WID" ]
}

mesure_client() {
    capture "$TRAVAIL/ecran.ppm" || return 1
    local m
    m=$(ecran client "$TRAVAIL/ecran.ppm" 2>/dev/null) || return 1
    read -r CX CY CW CH <<<"$m"
}

capture() { import -silent -window "$WID" -depth 8 "ppm:$1" 2>/dev/null; }

titre() { xdotool getwindowname "$WID" 2>/dev/null; }
titre_est() { [ "$(titre)" = "$1" ]; }

# clic X Y: a left click at a point of the main window.
clic() { xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1; }
outil() { clic ${OUTIL[$1]}; }
# Away from every control, so that no tool is lit up under the pointer.
ecarte() { xdotool mousemove --sync $((WX + CX + 3)) $((WY + CY + CH / 2)); }

# clic_case VIEW C R: clicks the middle of square (C, R) of a grid view.
clic_case() {
    local x y l h cx cy
    read -r x y l h <<<"${VUE[$1]}"
    read -r cx cy < <(ecran case "$l" "$h" 10 "$2" "$3")
    clic $((CX + x + cx)) $((CY + y + cy))
}

# grille VIEW: what the view shows, one line per row (see ecran.py).
grille() {
    capture "$TRAVAIL/grille.ppm" || return 1
    local x y l h
    read -r x y l h <<<"${VUE[$1]}"
    ecran grille "$TRAVAIL/grille.ppm" $((CX + x)) $((CY + y)) "$l" "$h" 10
}

# The message log, copied as a player would: click in it, Ctrl+A, Ctrl+C.
# The program handles the click and the keys in their order, after whatever
# was clicked before, so the copy shows the state after every earlier input.
JOURNAL=""
lit_journal() {
    local marque="@@e2e-$RANDOM$RANDOM"
    printf '%s' "$marque" | xclip -selection clipboard 2>/dev/null
    xdotool windowfocus --sync "$WID" 2>/dev/null
    outil journal
    xdotool key --delay 0 ctrl+a ctrl+c
    local limite=$((SECONDS + 5)) texte
    while :; do
        texte=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$texte" != "$marque" ] && [ -n "$texte" ] && break
        [ "$SECONDS" -ge "$limite" ] && return 1
        sleep 0.05
    done
    JOURNAL=$texte
}
derniere_ligne() { printf '%s\n' "$JOURNAL" | sed '/^[[:space:]]*$/d' | tail -1; }
journal_contient() { lit_journal && printf '%s\n' "$JOURNAL" | grep -qF -- "$1"; }
journal_finit_par() { lit_journal && [[ "$(derniere_ligne)" == $1 ]]; }

# Message boxes of the program (a toolkit dialog, titled as asked).
boite() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
boite_ouverte() { [ -n "$(boite "$1")" ]; }
ferme_boite() {
    local b
    b=$(boite "$1")
    [ -n "$b" ] || return 1
    xdotool windowfocus --sync "$b" key Return
    attend 10 sh -c "! xdotool search --onlyvisible --name '^$1\$' >/dev/null 2>&1"
}

# The launch tools show whether a play runs: compared with the picture
# taken at start, when nothing ran.
outil_comme_au_repos() {
    local x y
    read -r x y <<<"${OUTIL[$1]}"
    ecran meme "$TRAVAIL/repos.ppm" "$TRAVAIL/etat.ppm" $((x - 12)) $((y - 12)) 24 24
}
au_repos() {
    ecarte
    capture "$TRAVAIL/etat.ppm" && outil_comme_au_repos lance && outil_comme_au_repos arrete
}
en_jeu() {
    ecarte
    capture "$TRAVAIL/etat.ppm" && ! outil_comme_au_repos lance && ! outil_comme_au_repos arrete
}

# Menu "Mode" (the third menu), item N from the top, with the keyboard.
choisit_mode() {
    xdotool windowfocus --sync "$WID"
    xdotool key F10 Right Right
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

ferme_fenetre() { ecran ferme "$WID"; }
programme_fini() { ! kill -0 "$PID" 2>/dev/null; }

# ---- the fleet --------------------------------------------------------------
# Ten ships on the 10-square grid, the big ones first (each ship grows from
# one square, so the one-square ships come last): (column row) pairs.
FLOTTE=("0 0|1 0|2 0|3 0" "5 0|6 0|7 0" "9 0|9 1|9 2" "0 2|1 2" "3 2|4 2" "6 2|7 2"
        "0 4" "2 4" "4 4" "6 4")
declare -A NAVIRE TOUCHES
for i in "${!FLOTTE[@]}"; do
    IFS='|' read -ra cases <<<"${FLOTTE[$i]}"
    for c in "${cases[@]}"; do NAVIRE[$c]=$i; done
done

construit_flotte() {
    ETAPE="fleet building"
    lit_journal
    local i c
    for i in "${!FLOTTE[@]}"; do
        IFS='|' read -ra cases <<<"${FLOTTE[$i]}"
        for c in "${cases[@]}"; do clic_case votre $c; done
    done
    attend 20 journal_contient "flottille terminée, maintenant on joue" \
        || { echec "the log does not say the fleet is complete"; return 1; }
    # Every ship square shows a ship; the water around the ships is forbidden.
    local lignes attendu=() r col
    mapfile -t lignes < <(grille votre)
    for ((r = 0; r < 10; r++)); do
        local ligne=""
        for ((col = 0; col < 10; col++)); do
            if [ -n "${NAVIRE["$col $r"]+x}" ]; then ligne+="B"
            elif autour_navire "$col" "$r"; then ligne+="/"
            else ligne+="."; fi
        done
        attendu+=("$ligne")
    done
    if [ "${lignes[*]}" != "${attendu[*]}" ]; then
        echec "\"Votre grille\" shows $(printf '%s ' "${lignes[@]}") instead of $(printf '%s ' "${attendu[@]}")"
        return 1
    fi
}

autour_navire() {
    local dc dr
    for dc in -1 0 1; do
        for dr in -1 0 1; do
            [ -n "${NAVIRE["$(($1 + dc)) $(($2 + dr))"]+x}" ] && return 0
        done
    done
    return 1
}

# The truthful answer to a shot at (C, R), in REPONSE: water, hit, or sunk
# once every square of the ship has been hit.
REPONSE=""
reponse_vraie() {
    local cle="$1 $2"
    if [ -z "${NAVIRE[$cle]+x}" ]; then REPONSE=eau; return; fi
    local n=${NAVIRE[$cle]} cases
    TOUCHES[$n]=$(( ${TOUCHES[$n]:-0} + 1 ))
    IFS='|' read -ra cases <<<"${FLOTTE[$n]}"
    if [ "${TOUCHES[$n]}" -ge "${#cases[@]}" ]; then REPONSE=coule; else REPONSE=touche; fi
}

# A lie that the computer is sure to catch: "Touché!" on its first shot,
# then "A l'eau!" on every square it tries around it: the last of them
# leaves the hit ship nowhere to be.
REPONSES_MENSONGE=0
reponse_mensonge() {
    REPONSES_MENSONGE=$((REPONSES_MENSONGE + 1))
    if [ "$REPONSES_MENSONGE" -eq 1 ]; then REPONSE=touche; else REPONSE=eau; fi
}

# joue_partie ANSWERING_FUNCTION: plays until the game ends or a message box
# opens; sets FIN to "gagne" or "message", TIRS and REPONSES to the counts.
# Every action appends to the log, so the log read after an action (which
# the program handles after the action) always differs from the one before.
FIN="" TIRS=0 REPONSES=0
joue_partie() {
    local repondeur=$1 limite=$((SECONDS + 150)) ligne avant="" attente=$((SECONDS + 20))
    FIN="" TIRS=0 REPONSES=0
    while :; do
        if [ "$SECONDS" -ge "$limite" ] || [ "$SECONDS" -ge "$attente" ]; then
            echec "the game went no further ($TIRS shots, $REPONSES answers)"
            return 1
        fi
        programme_fini && { echec "the program has ended during the game"; return 1; }
        if boite_ouverte Message; then FIN=message; return 0; fi
        if ! lit_journal || [ "$JOURNAL" = "$avant" ]; then sleep 0.1; continue; fi
        ligne=$(derniere_ligne)
        case "$ligne" in
            *" gagne")
                FIN=gagne
                return 0 ;;
            "Machine1 a joué "?" "?)
                local lettre=${ligne:16:1} chiffre=${ligne:18:1}
                $repondeur $(( $(printf '%d' "'$lettre") - 97 )) $(( $(printf '%d' "'$chiffre") - 48 ))
                outil "$REPONSE"
                REPONSES=$((REPONSES + 1))
                avant=$JOURNAL attente=$((SECONDS + 20)) ;;
            "A vous de jouer "*)
                local x y l h choix
                capture "$TRAVAIL/tir.ppm"
                read -r x y l h <<<"${VUE[connue]}"
                choix=$(ecran tir "$TRAVAIL/tir.ppm" $((CX + x)) $((CY + y)) "$l" "$h" 10)
                [ "$choix" = "-" ] && { echec "no square left to shoot at"; return 1; }
                clic_case connue $choix
                TIRS=$((TIRS + 1))
                avant=$JOURNAL attente=$((SECONDS + 20)) ;;
            *)
                sleep 0.1 ;;
        esac
    done
}

# ---- the scenarios ----------------------------------------------------------

# Ends the program at the end of a scenario, whatever state it is in.
arrete_programme() {
    [ -n "$PID" ] || return 0
    kill "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    PID=""
}

# English system: English title; a close request with nothing running quits.
scenario_anglais() {
    ETAPE="start in English"
    etape "$ETAPE"
    demarre en_US.UTF-8 || return 1
    attend 20 titre_est "Battleships" || { echec "title \"$(titre)\" instead of \"Battleships\""; return 1; }
    ETAPE="close with nothing running"
    etape "$ETAPE"
    ferme_fenetre
    attend 20 programme_fini || { echec "the program is still running after a close request"; return 1; }
    PID=""
}

# French system: a game against the computer answered truthfully, then a
# game where the answers lie.
scenario_parties() {
    ETAPE="start in French"
    etape "$ETAPE"
    demarre fr_FR.UTF-8 || return 1
    attend 20 titre_est "Bataille navale" || { echec "title \"$(titre)\" instead of \"Bataille navale\""; return 1; }

    ETAPE="launch before the fleet is built"
    etape "$ETAPE"
    outil lance
    attend 20 journal_contient "Machine2 vous devez construire votre flottille" \
        || { echec "the log does not ask for a fleet"; return 1; }
    etape "fleet building"
    construit_flotte || return 1

    ETAPE="game answered truthfully"
    etape "$ETAPE"
    outil lance
    joue_partie reponse_vraie || return 1
    if [ "$FIN" != gagne ]; then
        echec "a message box opened during a game answered truthfully"
        ferme_boite Message
        return 1
    fi
    etape "  $TIRS shots, $REPONSES answers; $(derniere_ligne)"

    ETAPE="game with lies"
    etape "$ETAPE"
    outil lance
    attend 20 journal_contient "Machine2 vous devez construire votre flottille" \
        || { echec "the log does not ask for a new fleet"; return 1; }
    construit_flotte || return 1
    ETAPE="game with lies"
    outil lance
    joue_partie reponse_mensonge || return 1
    if [ "$FIN" != message ]; then
        echec "the lies were not caught: $(derniere_ligne)"
        return 1
    fi
    etape "  caught after $REPONSES answers"
    ferme_boite Message || { echec "the \"Message\" box does not close"; return 1; }
    attend 10 journal_finit_par "Machine1 gagne" \
        || { echec "the log does not end with \"Machine1 gagne\": $(derniere_ligne)"; return 1; }
}

# Languages from the flags, the personality card, the machine games.
scenario_commandes() {
    ETAPE="languages from the toolbar"
    etape "$ETAPE"
    local outil_ titre_
    for outil_ in english:Battleships espagnol:"Batalla naval" francais:"Bataille navale"; do
        titre_=${outil_#*:}
        outil "${outil_%%:*}"
        attend 10 titre_est "$titre_" \
            || { echec "title \"$(titre)\" instead of \"$titre_\" after the ${outil_%%:*} flag"; return 1; }
    done

    ETAPE="personality card"
    etape "$ETAPE"
    outil personnalite
    local fiche=""
    trouve_fiche() {
        fiche=$(xdotool search --onlyvisible --pid "$PID" --name '^Personnalit' 2>/dev/null | head -1)
        [ -n "$fiche" ]
    }
    attend 20 trouve_fiche || { echec "the personality card does not show"; return 1; }
    local FX FY X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$fiche")"
    FX=$X FY=$Y
    # The player box is at (5, 5), 190 x 25 pixels, in the card.
    xdotool windowfocus --sync "$fiche"
    xdotool mousemove --sync $((FX + 60)) $((FY + 17)) click 1
    xdotool key ctrl+a
    xdotool type --delay 20 "Corsaire"
    xdotool key Return
    # The new player is listed last: pick it from the list with the keyboard.
    xdotool key Down
    attend 10 journal_contient "Bienvenue Corsaire" \
        || { echec "no \"Bienvenue Corsaire\" in the log after choosing the new player"; return 1; }
    outil personnalite
    attend 10 sh -c "! xdotool search --onlyvisible --pid $PID --name '^Personnalit' >/dev/null 2>&1" \
        || { echec "the card does not hide"; return 1; }

    ETAPE="one game machine against machine"
    etape "$ETAPE"
    choisit_mode 3
    outil lance
    attend 90 boite_ouverte "Fin de partie" || { echec "no \"Fin de partie\" box"; return 1; }
    ferme_boite "Fin de partie" || { echec "the \"Fin de partie\" box does not close"; return 1; }
    attend 10 journal_finit_par "* gagne" || { echec "the log does not end with a winner"; return 1; }

    ETAPE="series of 100 games stopped with Esc"
    etape "$ETAPE"
    choisit_mode 2
    outil lance
    attend 30 en_jeu || { echec "the series does not seem to run"; return 1; }
    xdotool windowfocus --sync "$WID" key Escape
    attend 60 au_repos || { echec "the series does not stop on Esc"; return 1; }
    attend 10 journal_finit_par "* gagne" || { echec "the log does not end with a winner"; return 1; }

    ETAPE="close during a series"
    etape "$ETAPE"
    outil lance
    attend 30 en_jeu || { echec "the series does not seem to run"; return 1; }
    ferme_fenetre
    attend 60 au_repos || { echec "the series does not stop on a close request"; return 1; }
    if programme_fini || ! titre_est "Bataille navale"; then
        echec "the window closed during a series"
        return 1
    fi
    ETAPE="close after the series"
    etape "$ETAPE"
    ferme_fenetre
    attend 20 programme_fini || { echec "the program is still running after a second close request"; return 1; }
    PID=""
}

SCENARIOS=${QUELMOR_E2E_SCENARIOS:-anglais parties+commandes}
for s in $SCENARIOS; do
    for partie in ${s//+/ }; do
        "scenario_$partie" || break
    done
    arrete_programme
done

etape "done: $ECHEC_NB failure(s)"
[ "$ECHEC_NB" -eq 0 ]
