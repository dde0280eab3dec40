# Sourced by play.sh and test.sh: installs the Debian packages the game needs.
# Usage: installe_paquets pkg...
installe_paquets() {
    local manquants=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || manquants+=("$p")
    done
    [ ${#manquants[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
        echo "Installing: ${manquants[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq && apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null \
            || { echo "apt-get could not install: ${manquants[*]}" >&2; return 1; }
    else
        echo "Missing packages: ${manquants[*]}" >&2
        echo "Install them with: sudo apt-get install ${manquants[*]}" >&2
        return 1
    fi
}

PAQUETS_CONSTRUCTION=(build-essential cmake pkg-config libsqlite3-dev libwxgtk3.2-dev libcairo2-dev libglib2.0-dev wx3.2-i18n)
PAQUETS_TESTS=(libgtest-dev libbenchmark-dev sqlite3 xvfb xauth xdotool xclip imagemagick python3)
