#!/usr/bin/env bash
# End-to-end test of Bataille navale: the installed program, on a virtual
# display of its own, played only through X input (xdotool clicks and keys)
# and read back from screenshots, from window titles and from the message
# log, which the test copies the way a player would (a click in it, Ctrl+A,
# Ctrl+C) and reads from the clipboard.
#
# Usage: tests/e2e/e2e.sh PROGRAM|BUILD_DIR
#   PROGRAM    the installed program (<prefix>/bin/quelmor)
#   BUILD_DIR  a configured build tree, installed first into a temporary
#              prefix (cmake --install); the installed program is run
#
# QUELMOR_E2E_ECHECS     folder for the screenshots of failures (./e2e-echecs)
# QUELMOR_E2E_SCENARIOS  scenarios to run (default: all, see the end)
# QUELMOR_E2E_TRACE=1    trace every command with its time
# QUELMOR_E2E_PAUSE=S    after a failure, keep the display and the program
#                        S seconds for a look (DISPLAY is printed)
# Needs Xvfb, xdotool, xclip, ImageMagick (import) and python3; no window
# manager (the test gives the keyboard focus and sends the close requests
# itself).  Exit status 0 when every check passed.
#
# Answering the computer truthfully: the test builds its own fleet, so it
# knows it; the computer's shot is the last log line ("Machine1 a joué c 4")
# and the answer follows from the fleet and the hits already answered.  The
# test's own shots avoid every square already played or known to be empty
# (the results come from the log), which would open a message box.  At the
# end of the game the three grids on screen must show exactly what was
# played.
set -uo pipefail
if [ -n "${QUELMOR_E2E_TRACE:-}" ]; then PS4='+ ${EPOCHREALTIME} '; set -x; fi

ICI=$(cd "$(dirname "$0")" && pwd)
RACINE=$(cd "$ICI/../.." && pwd)
XPM="$RACINE/resources/xpm"
PYTHON=$(command -v /usr/bin/python3 || command -v python3)
ecran() { "$PYTHON" "$ICI/ecran.py" "$@"; }

if [ $# -ne 1 ]; then
    sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
for outil in Xvfb xdotool xclip import "$PYTHON"; do
    command -v "$outil" >/dev/null || { echo "e2e: $outil is missing" >&2; exit 2; }
done

TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/quelmor-e2e.XXXXXX")
ECHECS=${QUELMOR_E2E_ECHECS:-$PWD/e2e-echecs}
XVFB_PID=""
PID=""
ECHEC_NB=0
ETAPE="start"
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
    PROGRAMME=$(cd "$(dirname "$CIBLE")" && pwd)/$(basename "$CIBLE")
fi
[ -x "$PROGRAMME" ] || { echo "e2e: no program at $PROGRAMME" >&2; exit 2; }

# ---- reporting ------------------------------------------------------------

etape() { printf '[%3ds] %s\n' $((SECONDS - DEBUT)) "$*"; }

# echec MESSAGE: records a failure, with a screenshot of the whole display
# and the last copy of the log.
echec() {
    ECHEC_NB=$((ECHEC_NB + 1))
    mkdir -p "$ECHECS"
    local nom
    nom=$(printf '%02d-%s' "$ECHEC_NB" "$(printf '%s' "$ETAPE" | tr -c 'a-zA-Z0-9' '-' | head -c 60)")
    import -silent -window root "$ECHECS/$nom.png" 2>/dev/null
    printf '%s\n' "${JOURNAL:-}" >"$ECHECS/$nom.log.txt"
    echo "FAILURE [$ETAPE]: $*" >&2
    echo "    screenshot: $ECHECS/$nom.png, log: $ECHECS/$nom.log.txt" >&2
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
attend 30 test -s "$TRAVAIL/affichage" \
    || { cat "$TRAVAIL/xvfb.log" >&2; echo "e2e: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -1 "$TRAVAIL/affichage")"
mkdir -p "$TRAVAIL/maison"

WID=""
WX=0 WY=0 CX=0 CY=0 CW=0 CH=0
declare -A OUTIL VUE CASE

# demarre LANG: starts the program under that system language, waits for its
# main window, then measures the client area, the tools and the controls.
demarre() {
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$1" HOME="$TRAVAIL/maison" \
        XDG_DATA_HOME="$TRAVAIL/maison/donnees" "$PROGRAMME" >>"$TRAVAIL/programme.log" 2>&1 &
    PID=$!
    WID=""
    attend 60 trouve_fenetre || { echec "no main window"; return 1; }
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WX=$X WY=$Y
    xdotool mousemove $((WX + 5)) $((WY + HEIGHT / 2))
    attend 30 mesure || { echec "cannot find the grid views and the tools: $(cat "$TRAVAIL/mesure.err")"; return 1; }
    # The launch tools as they look while nothing runs.
    cp "$TRAVAIL/ecran.ppm" "$TRAVAIL/repos.ppm"
}

trouve_fenetre() {
    kill -0 "$PID" 2>/dev/null || return 2
    WID=$(xdotool search --all --onlyvisible --pid "$PID" \
        --name '^(Bataille navale|Battleships|Batalla naval)$' 2>/dev/null | head -1)
    [ -n "$WID" ]
}

mesure() {
    local m
    capture "$TRAVAIL/ecran.ppm" || return 1
    m=$(ecran geometrie "$TRAVAIL/ecran.ppm" "$XPM" 2>"$TRAVAIL/mesure.err") || return 1
    eval "$m"
}

capture() { import -silent -window "$WID" -depth 8 "ppm:$1" 2>/dev/null; }

titre() { xdotool getwindowname "$WID" 2>/dev/null; }
titre_est() { [ "$(titre)" = "$1" ]; }
# The same title, with or without the "*" of learning not yet saved.
titre_traduit() { local t; t=$(titre); [ "${t#\*}" = "$1" ]; }

# Clicks, at points of the main window.
clic() { xdotool mousemove $((WX + $1)) $((WY + $2)) click 1; }
outil() { clic ${OUTIL[$1]}; }
clic_case() { clic ${CASE[$1,$2,$3]}; }
# Away from every control, so that no tool is lit up under the pointer.
ecarte() { xdotool mousemove $((WX + CX + 3)) $((WY + CY + CH / 2)); }

# grille VIEW: what a grid view shows, one line per row (see ecran.py).
grille() {
    capture "$TRAVAIL/grille.ppm" || return 1
    local x y l h
    read -r x y l h <<<"${VUE[$1]}"
    ecran grille "$TRAVAIL/grille.ppm" $((CX + x)) $((CY + y)) "$l" "$h" 10
}

# couleur_vue VIEW R G B: how many pixels of that colour the view shows.
couleur_vue() {
    capture "$TRAVAIL/couleur.ppm" || return 1
    local x y l h
    read -r x y l h <<<"${VUE[$1]}"
    ecran couleur "$TRAVAIL/couleur.ppm" $((CX + x)) $((CY + y)) "$l" "$h" "$2" "$3" "$4"
}

# The message log, copied as a player would.  The program handles the
# click and the keys after every input sent before them, so the copy shows
# the state that follows the test's last action.
JOURNAL=""
lit_journal() {
    local marque="@@e2e-$RANDOM$RANDOM" limite=$((SECONDS + 5))
    printf '%s' "$marque" | xclip -selection clipboard 2>/dev/null
    # xclip holds the clipboard from a child of its own: on a busy machine
    # the marker could land after the log's copy and hide it.
    until [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$marque" ]; do
        [ "$SECONDS" -ge "$limite" ] && break
        sleep 0.02
    done
    copie_journal "$marque" "${1:-5}"
}
# copie_journal OLD TIMEOUT: copies the log until the copy differs from OLD.
# The copy is asked again each second: keys sent just as a box closes can
# reach no window.
copie_journal() {
    local texte limite=$((SECONDS + $2)) relance=0
    while :; do
        if [ "$SECONDS" -ge "$relance" ]; then
            # Where the window stands now: it steps aside when the card opens.
            local X Y WIDTH HEIGHT SCREEN WINDOW
            eval "$(xdotool getwindowgeometry --shell "$WID" 2>/dev/null)" && WX=$X WY=$Y
            xdotool windowfocus "$WID" mousemove $((WX + ${OUTIL[journal]% *})) \
                $((WY + ${OUTIL[journal]#* })) click 1 key --delay 0 ctrl+a ctrl+c 2>/dev/null
            relance=$((SECONDS + 1))
        fi
        texte=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$texte" != "$1" ] && [ -n "$texte" ] && break
        [ "$SECONDS" -ge "$limite" ] && return 1
        sleep 0.05
    done
    JOURNAL=$texte
}
# The last line of the log that is not blank.
derniere_ligne() {
    local t=$JOURNAL
    while [[ "$t" == *[[:space:]] ]]; do t=${t%?}; done
    printf '%s\n' "${t##*$'\n'}"
}
journal_contient() { lit_journal && printf '%s\n' "$JOURNAL" | grep -qF -- "$1"; }
journal_finit_par() { lit_journal && [[ "$(derniere_ligne)" == $1 ]]; }

# Message boxes of the program: toolkit dialogs of the program's process.
# A box the game asks for with the title "Message" bears the main window's
# name instead, so that one is the window of that name that is not the main
# window.
boite() {
    local w
    if [ "$1" != Message ]; then
        xdotool search --all --onlyvisible --pid "$PID" --name "^$1\$" 2>/dev/null | head -1
        return
    fi
    for w in $(xdotool search --all --onlyvisible --pid "$PID" \
        --name '^(Bataille navale|Battleships|Batalla naval)$' 2>/dev/null); do
        [ "$w" != "$WID" ] && { echo "$w"; return; }
    done
}
boite_ouverte() { [ -n "$(boite "$1")" ]; }
boite_fermee() { [ -z "$(boite "$1")" ]; }
ferme_boite() {
    local b
    b=$(boite "$1")
    [ -n "$b" ] || return 1
    xdotool windowfocus "$b" key Return
    attend 10 boite_fermee "$1"
}

# The two launch tools show whether a play runs: they are compared with
# the picture taken at start, when nothing ran.
outil_au_repos() {
    local x y
    read -r x y <<<"${OUTIL[$1]}"
    ecran meme "$TRAVAIL/repos.ppm" "$TRAVAIL/etat.ppm" $((x - 12)) $((y - 12)) 24 24
}
au_repos() {
    ecarte
    capture "$TRAVAIL/etat.ppm" && outil_au_repos lance && outil_au_repos arrete
}
en_jeu() {
    ecarte
    capture "$TRAVAIL/etat.ppm" && ! outil_au_repos lance && ! outil_au_repos arrete
}
# A series started by the launch tool: still playing, or already over.
serie_en_jeu_ou_finie() { en_jeu || journal_contient "Série terminée"; }

# choisit_mode N: item N of the third menu, "Mode", with the keyboard.
choisit_mode() {
    xdotool windowfocus "$WID" key F10 Right Right
    local i
    for ((i = 0; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
}

ferme_fenetre() { ecran ferme "$WID"; }
programme_fini() { ! kill -0 "$PID" 2>/dev/null; }

# ---- grids kept by the test ---------------------------------------------------
# A grid is an associative array "C R" -> one character, as ecran.py reads
# the views: '.' empty, 'x' water, '/' forbidden, 'B' ship, 'T' hit ship.

# lignes_de NAME: the grid as ten lines, row by row.
lignes_de() {
    local -n g=$1
    local r c ligne
    for ((r = 0; r < 10; r++)); do
        ligne=""
        for ((c = 0; c < 10; c++)); do ligne+=${g["$c $r"]:-.}; done
        echo "$ligne"
    done
}

# coule NAME C R: the ship holding (C, R) is sunk: every empty square
# around its hit squares becomes forbidden, diagonals included.
coule() {
    local -n g=$1
    local -A vu=()
    local pile=("$2 $3") cle c r dc dr v
    while [ ${#pile[@]} -gt 0 ]; do
        cle=${pile[-1]}
        unset 'pile[-1]'
        [ -n "${vu[$cle]+x}" ] && continue
        vu[$cle]=1
        read -r c r <<<"$cle"
        for dc in -1 0 1; do
            for dr in -1 0 1; do
                ((c + dc < 0 || c + dc > 9 || r + dr < 0 || r + dr > 9)) && continue
                v="$((c + dc)) $((r + dr))"
                case ${g[$v]:-.} in
                    T) pile+=("$v") ;;
                    .) g[$v]=/ ;;
                esac
            done
        done
    done
}

# compare_vue VIEW NAME: the view on screen shows the grid kept by the test.
compare_vue() {
    local vu attendu
    vu=$(grille "$1")
    attendu=$(lignes_de "$2")
    [ "$vu" = "$attendu" ] && return 0
    echec "view $1 shows"$'\n'"$vu"$'\n'"instead of"$'\n'"$attendu"
}

# ---- the test's fleet ---------------------------------------------------------
# Ten ships on the 10-square grid, the big ones first (each ship grows from
# one square, so the one-square ships come last): "column row" squares.
FLOTTE=("0 0|1 0|2 0|3 0" "5 0|6 0|7 0" "9 0|9 1|9 2" "0 2|1 2" "3 2|4 2" "6 2|7 2"
        "0 4" "2 4" "4 4" "6 4")
declare -A NAVIRE
for i in "${!FLOTTE[@]}"; do
    IFS='|' read -ra cases <<<"${FLOTTE[$i]}"
    for c in "${cases[@]}"; do NAVIRE[$c]=$i; done
done

# What the three grids must show once the fleet is complete, and as the
# game goes: the test's own grid, the computer's picture of it, and the
# test's picture of the computer's fleet.
declare -A MIENNE SA_VUE MA_VUE
nouvelle_flotte() {
    MIENNE=() SA_VUE=() MA_VUE=()
    local c r dc dr
    for ((c = 0; c < 10; c++)); do
        for ((r = 0; r < 10; r++)); do
            if [ -n "${NAVIRE["$c $r"]+x}" ]; then MIENNE["$c $r"]=B; continue; fi
            for dc in -1 0 1; do
                for dr in -1 0 1; do
                    [ -n "${NAVIRE["$((c + dc)) $((r + dr))"]+x}" ] && MIENNE["$c $r"]=/
                done
            done
        done
    done
}

construit_flotte() {
    local i c
    for i in "${!FLOTTE[@]}"; do
        IFS='|' read -ra cases <<<"${FLOTTE[$i]}"
        for c in "${cases[@]}"; do clic_case votre $c; done
    done
    attend 30 journal_contient "flottille terminée, maintenant on joue" \
        || { echec "the log does not say that the fleet is complete"; return 1; }
    nouvelle_flotte
    compare_vue votre MIENNE
}

# ---- answering the computer ---------------------------------------------------

# reponse_vraie C R: the truthful answer in REPONSE (eau, touche, coule).
REPONSE=""
reponse_vraie() {
    local cle="$1 $2" n cases s
    if [ -z "${NAVIRE[$cle]+x}" ]; then REPONSE=eau; return; fi
    MIENNE[$cle]=T
    n=${NAVIRE[$cle]}
    IFS='|' read -ra cases <<<"${FLOTTE[$n]}"
    for s in "${cases[@]}"; do
        [ "${MIENNE[$s]}" = T ] || { REPONSE=touche; return; }
    done
    REPONSE=coule
}

# A lie the computer is sure to catch: "Touché!" on its first shot, then
# "A l'eau!" on every square it tries around that one: the last of them
# leaves the hit ship nowhere to be.
MENSONGES=0
reponse_mensonge() {
    MENSONGES=$((MENSONGES + 1))
    if [ "$MENSONGES" -eq 1 ]; then REPONSE=touche; else REPONSE=eau; fi
}

# The answer is written onto the test's grid and into the computer's picture.
note_reponse() {
    local cle="$1 $2"
    case $REPONSE in
        eau) MIENNE[$cle]=x SA_VUE[$cle]=x ;;
        touche) MIENNE[$cle]=T SA_VUE[$cle]=T ;;
        coule) MIENNE[$cle]=T SA_VUE[$cle]=T; coule SA_VUE "$1" "$2" ;;
    esac
}

# The test's next shot, from its picture of the computer's fleet: next to a
# hit first, else on a chequerboard, else anywhere not known.
choisit_tir() {
    local c r dc dr p
    for ((r = 0; r < 10; r++)); do
        for ((c = 0; c < 10; c++)); do
            [ "${MA_VUE["$c $r"]:-.}" = T ] || continue
            for p in "1 0" "-1 0" "0 1" "0 -1"; do
                read -r dc dr <<<"$p"
                ((c + dc < 0 || c + dc > 9 || r + dr < 0 || r + dr > 9)) && continue
                [ "${MA_VUE["$((c + dc)) $((r + dr))"]:-.}" = . ] && { TIR="$((c + dc)) $((r + dr))"; return 0; }
            done
        done
    done
    for p in 0 1; do
        for ((r = 0; r < 10; r++)); do
            for ((c = 0; c < 10; c++)); do
                (((c + r) % 2 == p)) && [ "${MA_VUE["$c $r"]:-.}" = . ] && { TIR="$c $r"; return 0; }
            done
        done
    done
    return 1
}

# The computer's answer to the test's last shot, from the log.
note_resultat() {
    local ligne c r
    read -r c r <<<"$TIR"
    ligne=${JOURNAL##*$'\n'Machine1 répond:}
    ligne="Machine1 répond:${ligne%%$'\n'*}"
    case $ligne in
        *"répond:A l'eau!") MA_VUE["$c $r"]=x ;;
        *"répond:Touché!") MA_VUE["$c $r"]=T ;;
        *"répond:Coulé!") MA_VUE["$c $r"]=T; coule MA_VUE "$c" "$r" ;;
        *) echec "unexpected answer to the shot at $TIR: \"$ligne\""; return 1 ;;
    esac
}

# joue_partie ANSWERING_FUNCTION: plays until the game ends or a message box
# opens, or, with LIMITE_REPONSES set, once that many answers are given;
# FIN is then "gagne", "message" or "pause".  Each action of the test adds to
# the log, so a copy equal to the one before means "not handled yet".
FIN="" TIR="" TIRS=0 REPONSES=0 LIMITE_REPONSES=0
joue_partie() {
    local repondeur=$1 limite=$((SECONDS + 150)) ligne avant="" attente=$((SECONDS + 30))
    local enAttente="" c r boiteFermee=""
    FIN="" TIRS=0 REPONSES=0
    while :; do
        if [ "$SECONDS" -ge "$limite" ] || [ "$SECONDS" -ge "$attente" ]; then
            echec "the game went no further ($TIRS shots, $REPONSES answers)"
            return 1
        fi
        programme_fini && { echec "the program has ended during the game"; return 1; }
        # While a message box is open the log cannot be copied. The box that
        # ends a game against the player comes after the others: closed, the
        # log tells the end.
        if ! copie_journal "$avant" 2; then
            boite_ouverte Message && { FIN=message; return 0; }
            boite_ouverte "Fin de partie" && ferme_boite "Fin de partie" && boiteFermee=1
            continue
        fi
        if [ -n "$enAttente" ]; then
            note_resultat || return 1
            enAttente=""
        fi
        ligne=$(derniere_ligne)
        ligne=${ligne%$'\n'}
        if [[ "$ligne" == *" gagne" ]]; then
            # The winner is written just before the box that ends the game
            # opens: a copy in between has not seen the box yet.
            if [ -z "$boiteFermee" ] && attend 10 boite_ouverte "Fin de partie"; then
                ferme_boite "Fin de partie" || { echec "the \"Fin de partie\" box does not close"; return 1; }
            fi
            FIN=gagne
            return 0
        elif [[ "$ligne" =~ (^|\ )Machine1\ a\ joué\ ([a-j])\ ([0-9])$ ]]; then
            # The first shot may follow the placement's distances on their line.
            c=$(( $(printf '%d' "'${BASH_REMATCH[2]}") - 97 ))
            r=${BASH_REMATCH[3]}
            $repondeur "$c" "$r"
            note_reponse "$c" "$r"
            outil "$REPONSE"
            REPONSES=$((REPONSES + 1))
            avant=$JOURNAL attente=$((SECONDS + 30))
        elif [[ "$ligne" == *"A vous de jouer Machine2" ]]; then
            if [ "$LIMITE_REPONSES" -gt 0 ] && [ "$REPONSES" -ge "$LIMITE_REPONSES" ]; then
                FIN=pause
                return 0
            fi
            choisit_tir || { echec "no square left to shoot at"; return 1; }
            clic_case connue $TIR
            enAttente=1
            TIRS=$((TIRS + 1))
            avant=$JOURNAL attente=$((SECONDS + 30))
        else
            sleep 0.1
        fi
    done
}

# ---- the scenarios ----------------------------------------------------------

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
    attend 20 programme_fini || { echec "the program still runs after a close request"; return 1; }
    PID=""
}

# French system: French title.
scenario_francais() {
    ETAPE="start in French"
    etape "$ETAPE"
    demarre fr_FR.UTF-8 || return 1
    attend 20 titre_est "Bataille navale" || { echec "title \"$(titre)\" instead of \"Bataille navale\""; return 1; }
}

# lance_avec_flotte: the launch asks for a fleet; the fleet is built by
# clicking "Votre grille"; the second launch starts the game.
lance_avec_flotte() {
    ETAPE="fleet building"
    etape "$ETAPE"
    outil lance
    attend 20 journal_contient "Machine2 vous devez construire votre flottille" \
        || { echec "the log does not ask for a fleet"; return 1; }
    construit_flotte || return 1
    outil lance
}

# A game against the computer answered truthfully, to its end; then the
# three grids show exactly what was played.
scenario_verite() {
    lance_avec_flotte || return 1
    ETAPE="game answered truthfully"
    etape "$ETAPE"
    joue_partie reponse_vraie || return 1
    if [ "$FIN" != gagne ]; then
        echec "a message box opened during a game answered truthfully"
        ferme_boite Message
        return 1
    fi
    etape "  $TIRS shots, $REPONSES answers: $(derniere_ligne)"
    compare_vue votre MIENNE || return 1
    compare_vue vue SA_VUE || return 1
    compare_vue connue MA_VUE || return 1
}

# A game where the answers lie: the computer finds out.
scenario_mensonge() {
    lance_avec_flotte || return 1
    ETAPE="game with lies"
    etape "$ETAPE"
    joue_partie reponse_mensonge || return 1
    # One box ends the game, "Fin de partie", with the lie's message in it
    # (no "Message" box before it); once it is closed the log names the
    # winner, and the contradicted answer's square stays framed in gold on
    # the player's grid.
    [ "$FIN" = gagne ] || { echec "a box other than \"Fin de partie\" opened after the lies"; return 1; }
    attend 10 journal_finit_par "Machine1 gagne" \
        || { echec "the log does not end with \"Machine1 gagne\""; return 1; }
    local dore
    dore=$(couleur_vue votre 255 215 0) || return 1
    [ "$dore" -gt 0 ] || { echec "the lies were not caught: no contradicted square framed on your grid"; return 1; }
    etape "  caught after $REPONSES answers"
}

# The program's windows on screen, menus included, one id a line.
fenetres_visibles() { xdotool search --all --onlyvisible --pid "$PID" 2>/dev/null | sort; }
# nouvelle_fenetre LIST: a window on screen that LIST does not hold.
nouvelle_fenetre() { [ -n "$(comm -13 <(printf '%s\n' "$1") <(fenetres_visibles))" ]; }
# aucune_fenetre_hors LIST: every window on screen is in LIST.
aucune_fenetre_hors() { ! nouvelle_fenetre "$1"; }
# Whether the process has loaded a library whose name holds $1.
bibliotheque_chargee() { grep -q -- "$1" "/proc/$PID/maps"; }

# Languages from the flags, the personality card, the machine games, and
# closing during a series.
scenario_commandes() {
    ETAPE="the menus' check and radio marks without the SVG library"
    etape "$ETAPE"
    local avant ouverts touche
    avant=$(fenetres_visibles)
    # Fichiers, then the Outils menu (check items), then the Mode menu (radio
    # items), each waited for: their marks are worked out before each shows.
    ouverts=$avant
    xdotool windowfocus "$WID"
    for touche in F10 Right Right; do
        xdotool key "$touche"
        attend 10 nouvelle_fenetre "$ouverts" || { echec "$touche opens no menu"; return 1; }
        ouverts=$(fenetres_visibles)
    done
    bibliotheque_chargee librsvg && { echec "opening the menus loaded the SVG library"; return 1; }
    xdotool key Escape
    attend 10 aucune_fenetre_hors "$avant" || { echec "Esc does not close the menu"; return 1; }

    ETAPE="languages from the toolbar"
    etape "$ETAPE"
    local choix nom attendu
    for choix in "english:Battleships" "espagnol:Batalla naval" "francais:Bataille navale"; do
        nom=${choix%%:*} attendu=${choix#*:}
        outil "$nom"
        attend 10 titre_traduit "$attendu" \
            || { echec "title \"$(titre)\" instead of \"$attendu\" after the $nom flag"; return 1; }
    done

    ETAPE="help with F1, Esc in it stops nothing"
    etape "$ETAPE"
    xdotool windowfocus "$WID" key F1
    attend 20 trouve_aide || { echec "F1 does not open the help"; return 1; }
    xdotool windowfocus "$AIDE" key Escape
    attend 10 aide_fermee || { echec "Esc does not close the help window"; return 1; }
    # Closed by the key: the key has been handled, and it went no further.
    journal_contient "Partie interrompue" && { echec "Esc in the help window stopped the play"; return 1; }

    ETAPE="open and save with Ctrl+O and Ctrl+S"
    etape "$ETAPE"
    xdotool windowfocus "$WID" key ctrl+o
    attend 20 boite_ouverte "Ouvrir un fichier de personnalités" || { echec "Ctrl+O opens no file chooser"; return 1; }
    xdotool windowfocus "$(boite "Ouvrir un fichier de personnalités")" key Escape
    attend 10 boite_fermee "Ouvrir un fichier de personnalités" || { echec "the file chooser does not close"; return 1; }
    xdotool windowfocus "$WID" key ctrl+s
    attend 10 journal_contient "Personnalités enregistrées dans $TRAVAIL/maison/donnees/quelmor/default.qelmor" \
        || { echec "Ctrl+S does not save the profile: $(derniere_ligne)"; return 1; }

    ETAPE="personality card"
    etape "$ETAPE"
    outil personnalite
    attend 20 trouve_fiche || { echec "the personality card does not show"; return 1; }
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$FICHE")"
    # The player box lies at (5, 5), 190 x 25 pixels, in the card: type a
    # new name there and Enter creates the player; then the beginning of its
    # name drops down the players so named, Down highlights the first and
    # Enter picks it.
    xdotool windowfocus "$FICHE" mousemove $((X + 60)) $((Y + 17)) click 1 \
        key ctrl+a type --delay 20 "Corsaire"
    xdotool key Return
    sleep 0.3
    xdotool key ctrl+a type --delay 20 "Cors"
    sleep 0.5
    xdotool key Down
    sleep 0.3
    xdotool key Return
    attend 10 journal_contient "Bienvenue Corsaire" \
        || { echec "no \"Bienvenue Corsaire\" in the log after choosing the new player"; return 1; }
    # The main window stepped right to leave the card its place beside it:
    # its tools are where it stands now (the log's copy just read it).
    outil personnalite
    attend 10 fiche_cachee || { echec "the card does not hide"; return 1; }

    ETAPE="one game machine against machine, with Ctrl+N"
    etape "$ETAPE"
    choisit_mode 3
    xdotool windowfocus "$WID" key ctrl+n
    # Corsaire is chosen: the game asks first whose record the machines
    # teach; Enter plays under the house's Machine2.
    attend 20 boite_ouverte "Qui apprend \?" || { echec "no question whose record learns"; return 1; }
    xdotool windowfocus "$(boite "Qui apprend \?")" key Return
    attend 10 boite_fermee "Qui apprend \?" || { echec "the question does not close on Enter"; return 1; }
    attend 90 boite_ouverte "Fin de partie" || { echec "no \"Fin de partie\" box"; return 1; }
    ferme_boite "Fin de partie" || { echec "the \"Fin de partie\" box does not close"; return 1; }
    attend 10 journal_finit_par "* gagne" || { echec "the log does not end with a winner"; return 1; }

    ETAPE="series of 100 games: Esc in a menu closes it, Esc in the window stops"
    etape "$ETAPE"
    choisit_mode 2
    outil lance
    # The window plays at the game's own pace: on an idle machine a whole
    # series may be over before the screen is first read. Then only its end
    # is checked; the window tests stop series through the same handlers.
    attend 30 serie_en_jeu_ou_finie || { echec "the series does not seem to run"; return 1; }
    if en_jeu; then
        xdotool windowfocus "$WID" key F10
        sleep 0.5
        xdotool key Escape
        sleep 1.5
        en_jeu || journal_contient "Série terminée" \
            || { echec "Esc meant for the menu stopped the series"; return 1; }
        xdotool windowfocus "$WID" key Escape
        attend 60 au_repos || { echec "the series does not stop on Esc"; return 1; }
    fi
    attend 10 journal_contient "Série " || { echec "no closing line of the series"; return 1; }

    ETAPE="close during a series"
    etape "$ETAPE"
    outil lance
    sleep 0.3
    attend 30 serie_en_jeu_ou_finie || { echec "the series does not seem to run"; return 1; }
    en_jeu && ferme_fenetre
    attend 60 au_repos || { echec "the series does not stop on a close request"; return 1; }
    sleep 1
    # The series' learning is not saved yet: the title says so.
    if programme_fini || ! titre_est "*Bataille navale"; then
        echec "the window closed during a series"
        return 1
    fi
    ETAPE="close after the series: the learning is not lost without a word"
    etape "$ETAPE"
    local profil="$TRAVAIL/maison/donnees/quelmor/default.qelmor" avant
    avant=$(stat -c %Y.%s "$profil")
    ferme_fenetre
    attend 20 boite_ouverte Quitter || { echec "no question about the unsaved learning"; return 1; }
    xdotool windowfocus "$(boite Quitter)" key Escape
    attend 10 boite_fermee Quitter || { echec "the question does not close on Esc"; return 1; }
    sleep 0.5
    programme_fini && { echec "Cancel quit the program"; return 1; }
    xdotool windowfocus "$WID" key ctrl+q
    attend 20 boite_ouverte Quitter || { echec "Ctrl+Q asks nothing"; return 1; }
    xdotool windowfocus "$(boite Quitter)" key Return
    attend 20 programme_fini || { echec "the program still runs after Save"; return 1; }
    PID=""
    [ "$(stat -c %Y.%s "$profil")" != "$avant" ] || { echec "Save did not write the profile"; return 1; }
}

# Not a test: a picture of a game in progress, for the README, into the
# file named by QUELMOR_E2E_IMAGE (tools/ressources/capture_ecran.sh).
scenario_image() {
    lance_avec_flotte || return 1
    ETAPE="picture of a game"
    etape "$ETAPE"
    LIMITE_REPONSES=${QUELMOR_E2E_TOURS:-24}
    joue_partie reponse_vraie || return 1
    LIMITE_REPONSES=0
    # one click in the log leaves it without the selection of the last copy
    outil journal
    ecarte
    sleep 0.5
    import -silent -window "$WID" "${QUELMOR_E2E_IMAGE:-partie.png}" \
        || { echec "cannot save the picture"; return 1; }
    etape "  picture after $REPONSES answers: ${QUELMOR_E2E_IMAGE:-partie.png}"
}

# The expert level learns a player who keeps a fleet: the second game with
# the same fleet, it shoots only at its ships. Each game's row is in the
# history beside the profiles.
scenario_habitudes() {
    ETAPE="start at the expert level"
    etape "$ETAPE"
    mkdir -p "$TRAVAIL/maison/donnees/quelmor"
    echo expert >"$TRAVAIL/maison/donnees/quelmor/niveau"
    demarre fr_FR.UTF-8 || return 1
    local partie premiere=0
    for partie in 1 2; do
        lance_avec_flotte || return 1
        ETAPE="game $partie with the same fleet"
        etape "$ETAPE"
        joue_partie reponse_vraie || return 1
        [ "$FIN" = gagne ] || { echec "a message box opened during a game answered truthfully"; return 1; }
        etape "  the computer shot $REPONSES times: $(derniere_ligne)"
        [ "$partie" = 1 ] && premiere=$REPONSES
    done
    # Its 20 squares, and at most a miss or two to rule out nothing else.
    [ "$REPONSES" -le 22 ] && [[ "$(derniere_ligne)" == "Machine1 gagne" ]] \
        || { echec "the expert needed $REPONSES shots against the fleet it saw in the last game ($premiere then)"; return 1; }
    if [ -n "${QUELMOR_E2E_IMAGE:-}" ]; then import -silent -window "$WID" "$QUELMOR_E2E_IMAGE"; fi
    local base="$TRAVAIL/maison/donnees/quelmor/historique.sqlite" lignes
    lignes=$(sqlite3 "$base" "SELECT count(*) FROM parties WHERE mode = 0 AND niveau = 1" 2>&1)
    [ "$lignes" = 2 ] || { echec "the history holds \"$lignes\" games against the expert instead of 2"; return 1; }
}

AIDE=""
trouve_aide() {
    AIDE=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Aide' 2>/dev/null | head -1)
    [ -n "$AIDE" ]
}
aide_fermee() { ! trouve_aide; }

FICHE=""
trouve_fiche() {
    FICHE=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Personnalit' 2>/dev/null | head -1)
    [ -n "$FICHE" ]
}
fiche_cachee() { ! trouve_fiche; }

# Scenarios joined by "+" run in one program; each group starts its own.
SCENARIOS=${QUELMOR_E2E_SCENARIOS:-anglais francais+verite+mensonge+commandes habitudes}
for groupe in $SCENARIOS; do
    for s in ${groupe//+/ }; do
        "scenario_$s" || break
    done
    [ -n "${QUELMOR_E2E_PAUSE:-}" ] && [ "$ECHEC_NB" -gt 0 ] && break
    arrete_programme
done

etape "done: $ECHEC_NB failure(s)"
[ -n "${QUELMOR_E2E_PAUSE:-}" ] && [ "$ECHEC_NB" -gt 0 ] && { echo "DISPLAY=$DISPLAY"; sleep "$QUELMOR_E2E_PAUSE"; }
[ "$ECHEC_NB" -eq 0 ]
