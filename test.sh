#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test:
#  1. the core tests and the window tests, under a virtual display;
#  2. the same tests again, built with AddressSanitizer and
#     UndefinedBehaviorSanitizer;
#  3. the end-to-end test: the installed program played with real X input.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/dependances.sh
installe_paquets "${PAQUETS_CONSTRUCTION[@]}" "${PAQUETS_TESTS[@]}"

jobs=$(nproc)
# The window tests run side by side on one virtual display; without
# -noreset the server resets whenever its last client leaves, and a test
# connecting just then finds no display.
ecran=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# Tests never touch the player's own profiles.
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
prefixe=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME" "$prefixe"' EXIT

# Each pass says how long it took, so that the slowest is plain to see.
debut=$SECONDS
duree() { echo "-- $1: $((SECONDS - debut)) s"; debut=$SECONDS; }

echo "== Build and tests"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Release -DQUELMOR_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
duree "build"
(cd build-test && "${ecran[@]}" ctest --output-on-failure -j"$jobs")
duree "tests"

echo "== Every test again, under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUELMOR_SANITIZE=ON -DQUELMOR_BENCH=OFF -DQUELMOR_WERROR=ON \
    -DQUELMOR_GUI=ON >/dev/null
cmake --build build-asan -j"$jobs"
duree "sanitizer build"
# Leaks are looked for in the core tests only (set on them by the build):
# the toolkit keeps allocations of its own until the program ends.
(cd build-asan &&
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "${ecran[@]}" ctest --output-on-failure -j"$jobs")
duree "sanitizer tests"

echo "== End to end, with real input on the installed program"
cmake --install build-test --prefix "$prefixe" >/dev/null
tests/e2e/e2e.sh "$prefixe/bin/quelmor"
duree "end to end"
