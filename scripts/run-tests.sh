#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest (the README's second command, run by CI).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zuk_install_missing "${ZUK_RUN_PACKAGES[@]}" "${ZUK_TEST_PACKAGES[@]}"
zuk_build -DZUK_BUILD_TESTS=ON
ctest --test-dir "$ZUK_ROOT/build" --output-on-failure -j "$(nproc)"
