#!/usr/bin/env bash
# Shared set-up of the two commands: installs the Debian packages that are missing, then
# configures the build folder build/ at the top of the repository.
set -euo pipefail

ZUK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZUK_ROOT

# Packages to build and run the game.
ZUK_RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev
    fonts-comic-neue fonts-liberation fonts-dejavu-core)
# Packages for the tests and benchmarks on top of those.
ZUK_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
    dbus-daemon at-spi2-core python3-pyatspi orca speech-dispatcher)
# The window tests switch Qt's accessibility on without a screen reader (a private Qt interface).
ZUK_TEST_PACKAGES+=(qt6-base-private-dev)

# Installs each named package that is not installed yet.
zuk_install_missing() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        # A fresh machine may not have package lists yet.
        "${sudo[@]}" apt-get update -q
        "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# A compiler cache, where the machine has one, makes rebuilds of other checkouts quick.
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

# Configures and builds build/ (extra cmake arguments may be given).
zuk_build() {
    cmake -S "$ZUK_ROOT" -B "$ZUK_ROOT/build" -G Ninja "$@" >/dev/null
    cmake --build "$ZUK_ROOT/build"
}
