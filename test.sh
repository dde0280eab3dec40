#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#  1. the core tests and the window tests, under a virtual display;
#  2. the end-to-end test: the installed program played with real X input;
#  3. the core and window tests again, built with AddressSanitizer and
#     UndefinedBehaviorSanitizer.
# The sanitizer build runs beside the first two; each pass prints its own time.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/dependances.sh
installe_paquets "${PAQUETS_CONSTRUCTION[@]}" "${PAQUETS_TESTS[@]}"

# JOBS=N ./test.sh keeps to N cores (every core by default), so that two
# runs on a shared machine do not each take them all.
jobs=${JOBS:-$(nproc)}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "test.sh: JOBS=$jobs is not a number of cores" >&2; exit 2; }
# The tests of a suite run in an order drawn from this seed, the sanitizer
# pass from the next one: a test that needs another before it fails.
# QUELMOR_GRAINE_ORDRE=N ./test.sh tries other orders.
graine_ordre=${QUELMOR_GRAINE_ORDRE:-1}
# The window tests run side by side on one virtual display; without
# -noreset the server resets whenever its last client leaves, and a test
# connecting just then finds no display.
ecran=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# Tests never touch the player's own profiles.
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
prefixe=$(mktemp -d)
journaux=$(mktemp -d)
# Each pass run in the background has a process group of its own, so that
# it goes whole (compilers, displays, programs) when the script stops early.
set -m
arrete_fonds() { for p in $(jobs -p); do kill -- -"$p" 2>/dev/null || true; done; }
trap 'arrete_fonds; rm -rf "$XDG_DATA_HOME" "$prefixe" "$journaux"' EXIT

# The window tests that read the screen's pixels or type on the keyboard run
# one at a time on a display of their own, beside the other tests (the
# rules are in tests/DureesFenetres.cmake).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$journaux/affichage" \
    >"$journaux/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$journaux/affichage" ] && break; sleep 0.1; done
[ -s "$journaux/affichage" ] || { cat "$journaux/xvfb.log" >&2; echo "test.sh: Xvfb did not start" >&2; exit 1; }
export QUELMOR_ECRAN_A_PART=":$(head -1 "$journaux/affichage")"
# The window tests spend part of their time waiting for the display: one
# test more than there are cores keeps the cores busy.
essais_a_la_fois=$((jobs + 1))

# Each pass says how long it took, so that the slowest is plain to see.
debut=$SECONDS
duree() { echo "-- $1: $((SECONDS - debut)) s"; debut=$SECONDS; }
# en_fond NAME LOG COMMAND...: a pass run beside the others; its output goes
# to LOG and ends with the pass's own time.
en_fond() {
    local nom=$1 journal=$2 depart=$SECONDS
    shift 2
    "$@" >"$journal" 2>&1
    echo "-- $nom: $((SECONDS - depart)) s" >>"$journal"
}
# attends_fond PID LOG: waits for a pass run beside the others and shows
# what it printed; fails as the pass did.
attends_fond() {
    local code=0
    wait "$1" || code=$?
    cat "$2"
    return "$code"
}

# The sanitizer build starts first, beside the build, the tests and then
# the end-to-end test: the build waits on its links and precompiled headers,
# the tests on the display, and the end-to-end test mostly on the screen. It
# runs at the lowest priority, so it takes only what they leave and they keep
# their pace.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUELMOR_SANITIZE=ON -DQUELMOR_BENCH=OFF -DQUELMOR_WERROR=ON \
    -DQUELMOR_GUI=ON >/dev/null
# Only what the tests run: the tools are built and checked in the plain build.
en_fond "sanitizer build" "$journaux/asan.log" nice -n 19 cmake --build build-asan -j"$jobs" --target quelmor_essais &
fond_asan=$!

echo "== Build"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DQUELMOR_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
duree "build"

echo "== Tests"
debut=$SECONDS
(cd build-test && QUELMOR_GRAINE_ORDRE=$graine_ordre "${ecran[@]}" ctest --output-on-failure -j"$essais_a_la_fois")
duree "tests"

echo "== End to end, with real input on the installed program"
cmake --install build-test --prefix "$prefixe" >/dev/null
tests/e2e/e2e.sh "$prefixe/bin/quelmor"
duree "end to end"

echo "== Every test again, under AddressSanitizer and UndefinedBehaviorSanitizer"
attends_fond "$fond_asan" "$journaux/asan.log"
debut=$SECONDS
# Leaks are looked for in the core tests only (set on them by the build):
# the toolkit keeps allocations of its own until the program ends.
(cd build-asan &&
    QUELMOR_GRAINE_ORDRE=$((graine_ordre % 99999 + 1)) \
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "${ecran[@]}" ctest --output-on-failure -j"$essais_a_la_fois")
duree "sanitizer tests"
echo "-- all: $SECONDS s"
