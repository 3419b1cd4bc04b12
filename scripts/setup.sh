#!/usr/bin/env bash
# Shared set-up of the two commands: installs the Debian packages that are missing, then
# configures the build folder build/ at the top of the repository.
set -euo pipefail

ZUK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZUK_ROOT

# Packages to build and run the game.
# qt6-base-private-dev: before Qt 6.8 a screen reader started after the game needs Qt's bridge
# asked again; with any Qt some window tests reach into Qt's private accessibility classes.
ZUK_RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev libgl-dev
    fonts-comic-neue fonts-liberation fonts-dejavu-core)
# Packages for the tests and benchmarks on top of those.
ZUK_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
    dbus-daemon at-spi2-core python3-pyatspi dpkg-dev)
# The manual pages, the desktop entry and the AppStream metainfo are checked by the tools that
# read them on a player's system (their tests are left out where a tool is missing).
ZUK_TEST_PACKAGES+=(man-db desktop-file-utils appstream)
# The message line is tested with the faces a desktop gives in place of a missing narrow sans.
ZUK_TEST_PACKAGES+=(fontconfig fonts-dejavu-extra fonts-urw-base35)
# A game played with the screen reader Orca, whose speech is read from speech-dispatcher's log.
ZUK_TEST_PACKAGES+=(orca speech-dispatcher)

# Runs apt-get as root, through sudo for anyone else. sudo resets the environment, so the
# setting that keeps debconf from asking goes on its command line, where it reaches apt-get.
zuk_apt_get() {
    local run=(env)
    [ "$(id -u)" -ne 0 ] && run=(sudo)
    "${run[@]}" DEBIAN_FRONTEND=noninteractive apt-get "$@"
}

# Whether apt knows a package; a machine without package lists fetches them first.
zuk_apt_has() {
    if ! compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
        zuk_apt_get update -q >&2
    fi
    apt-cache show "$1" >/dev/null 2>&1
}

# From Debian 13 on the narrow sans of the message line is a package of its own; before, it
# comes with fonts-liberation.
if zuk_apt_has fonts-liberation-sans-narrow; then
    ZUK_RUN_PACKAGES+=(fonts-liberation-sans-narrow)
fi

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
    if ! zuk_apt_get install -y -q --no-install-recommends "${missing[@]}"; then
        # A fresh machine may not have package lists yet.
        zuk_apt_get update -q
        zuk_apt_get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# A compiler cache, where the machine has one, makes rebuilds of other checkouts quick.
if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

# Configures and builds build/ (extra cmake arguments may be given).
zuk_build() {
    cmake -S "$ZUK_ROOT" -B "$ZUK_ROOT/build" -G Ninja "$@" >/dev/null || return
    cmake --build "$ZUK_ROOT/build"
}
