#!/usr/bin/env bash
# Machine games in the real window beside the same seeded games headless,
# in one run on a virtual display of its own:
#   - single games (seeds 1..N, default 10): mean wall and CPU time per game,
#   - a 100-game series (seed 1), played three times each way, in turns:
#     the median of each column, since a shared machine's spikes can double
#     one run,
#   - a 100-game series stopped by Esc one second in: how long the window took
#     to handle the key and to stop the run.
# The window's CPU is the game's process; the X server's CPU is shown apart.
# Each row also says whether both runs gave the same signature.
#
# Usage: tools/mesures/mesure_fenetre.sh [BUILD_DIR] [SINGLE_GAMES]
# Needs Xvfb and a build with quelmor-sim and quelmor-mesure-fenetre.
set -uo pipefail

CONSTRUCTION=${1:-build}
SEULES=${2:-10}
SIM="$CONSTRUCTION/tools/quelmor-sim"
FEN="$CONSTRUCTION/tools/quelmor-mesure-fenetre"
for p in "$SIM" "$FEN"; do [ -x "$p" ] || { echo "no program at $p" >&2; exit 2; }; done

TRAVAIL=$(mktemp -d "${TMPDIR:-/tmp}/quelmor-mesure.XXXXXX")
XVFB_PID=""
nettoie() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$TRAVAIL"
}
trap nettoie EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$TRAVAIL/affichage" >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$TRAVAIL/affichage" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$TRAVAIL/affichage")"
mkdir -p "$TRAVAIL/maison"
export HOME="$TRAVAIL/maison" XDG_CONFIG_HOME="$TRAVAIL/maison/config" XDG_CACHE_HOME="$TRAVAIL/maison/cache"

# Field of a "Total time: W s (CPU C s)" line: 1 wall, 2 CPU.
temps() { sed -n 's/^Total time: \([0-9.]*\) s (CPU \([0-9.]*\) s)$/\1 \2/p' "$1" | cut -d' ' -f"$2"; }
valeur() { sed -n "s/^$2: *\([-0-9.a-f]*\).*/\1/p" "$1"; }
somme() { awk '{ s += $1 } END { printf "%.4f", s }'; }

# One run of each kind; the outputs go to $TRAVAIL/<name>.{sim,fen}.
joue() {
    local nom=$1 parties=$2 graine=$3 echap=${4:-}
    "$SIM" --games "$parties" --seed "$graine" >"$TRAVAIL/$nom.sim" 2>/dev/null
    "$FEN" --games "$parties" --seed "$graine" --xpid "$XVFB_PID" ${echap:+--esc "$echap"} \
        >"$TRAVAIL/$nom.fen" 2>/dev/null
}

memes=0
for g in $(seq 1 "$SEULES"); do
    joue "seule$g" 1 "$g"
    [ "$(valeur "$TRAVAIL/seule$g.sim" Signature)" = "$(valeur "$TRAVAIL/seule$g.fen" Signature)" ] \
        && memes=$((memes + 1))
done
SERIES=3
for r in $(seq 1 $SERIES); do joue "serie$r" 100 1; done
joue echap 100 1 1000

moyenne() {  # extension, field, over the single games
    for g in $(seq 1 "$SEULES"); do temps "$TRAVAIL/seule$g.$1" "$2"; done | somme \
        | awk -v n="$SEULES" '{ printf "%.4f", $1 / n }'
}
serveurSeules=$(for g in $(seq 1 "$SEULES"); do valeur "$TRAVAIL/seule$g.fen" "X server CPU"; done | somme \
    | awk -v n="$SEULES" '{ printf "%.4f", $1 / n }')

ligne() {  # label, headless wall, headless CPU, window wall, window CPU, server CPU, signatures
    awk -v l="$1" -v hw="$2" -v hc="$3" -v fw="$4" -v fc="$5" -v xs="$6" -v s="$7" 'BEGIN {
        r = hw > 0 ? fw / hw : 0
        printf "%-22s %9.3f %9.3f   %9.3f %9.3f %9.3f   %6.1fx   %s\n", l, hw, hc, fw, fc, xs, r, s }'
}

echo "Seconds; window CPU is the game's process, X CPU the X server's."
printf "%-22s %9s %9s   %9s %9s %9s   %7s   %s\n" "" "headless" "" "window" "" "" "wall" ""
printf "%-22s %9s %9s   %9s %9s %9s   %7s   %s\n" "run" "wall" "CPU" "wall" "CPU" "X CPU" "ratio" "same signature"
ligne "one game (mean of $SEULES)" "$(moyenne sim 1)" "$(moyenne sim 2)" "$(moyenne fen 1)" "$(moyenne fen 2)" \
    "$serveurSeules" "$memes/$SEULES"
mediane() { sort -g | awk '{ v[NR] = $1 } END { printf "%.4f", v[int((NR + 1) / 2)] }'; }
serie() {  # extension, field of the time line; or "X" for the server's CPU
    for r in $(seq 1 $SERIES); do
        if [ "$1" = X ]; then valeur "$TRAVAIL/serie$r.fen" "X server CPU"; else temps "$TRAVAIL/serie$r.$1" "$2"; fi
    done | mediane
}
s=yes
for r in $(seq 1 $SERIES); do
    [ "$(valeur "$TRAVAIL/serie$r.sim" Signature)" = "$(valeur "$TRAVAIL/serie$r.fen" Signature)" ] || s=NO
done
ligne "series of 100 (median)" "$(serie sim 1)" "$(serie sim 2)" "$(serie fen 1)" "$(serie fen 2)" "$(serie X)" "$s"
echo "Esc 1 s into a series: handled after $(valeur "$TRAVAIL/echap.fen" "Esc handled after") ms," \
    "run stopped after $(valeur "$TRAVAIL/echap.fen" "Esc stopped the run after") ms" \
    "($(valeur "$TRAVAIL/echap.fen" Games) games played)"
