#!/usr/bin/env bash
# Sets up, builds and starts the game in its per-user folder (the README's first command).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zuk_install_missing "${ZUK_RUN_PACKAGES[@]}"
zuk_build -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_BENCH=OFF

# The same launcher as the installed game, pointed at this tree's program and data.
ZUK_PROGRAM="$ZUK_ROOT/build/zuk" ZUK_DATA="$ZUK_ROOT/data" exec "$ZUK_ROOT/packaging/zuk.in" "$@"
