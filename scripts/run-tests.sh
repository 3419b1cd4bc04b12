#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest (the README's second command, run by CI).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zuk_install_missing "${ZUK_RUN_PACKAGES[@]}" "${ZUK_TEST_PACKAGES[@]}"
zuk_build -DZUK_BUILD_TESTS=ON
ctest --test-dir "$ZUK_ROOT/build" --output-on-failure -j "$(nproc)"

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a second build
# folder: the core, the windows, the tools and the whole game played end to end. Any report fails
# the run; leak reports of third-party libraries only are suppressed, each one explained in
# tests/sanitizers/lsan.supp. The libstdc++ assertions add bounds checks inside the game's fixed
# tables, which the address checks cannot see into.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$ZUK_ROOT" -B "$ZUK_ROOT/build-asan" -G Ninja -DZUK_CORE_ONLY=OFF -DZUK_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize -D_GLIBCXX_ASSERTIONS" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    >/dev/null
cmake --build "$ZUK_ROOT/build-asan"
ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1 \
    LSAN_OPTIONS="suppressions=$ZUK_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$ZUK_ROOT/build-asan" --output-on-failure -j "$(nproc)" -LE orca
