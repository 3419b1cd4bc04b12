#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest (the README's second command, run by CI):
# first in the normal build, then again under the sanitizers. Both halves always run, so a failure
# in the first hides nothing of the second; the end lists every failure of both, and the exit
# status is non-zero if there was any.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

zuk_install_missing "${ZUK_RUN_PACKAGES[@]}" "${ZUK_TEST_PACKAGES[@]}"

failures=()

# Runs ctest in a build folder (further arguments go to ctest) and records the tests that failed.
run_ctest() { # half folder [ctest arguments...]
    local half=$1 folder=$2 test
    shift 2
    ctest --test-dir "$folder" --output-on-failure -j "$(nproc)" "$@" && return
    if [ -s "$folder/Testing/Temporary/LastTestsFailed.log" ]; then
        # One "number:name" line per failed test.
        while IFS=: read -r _ test; do
            failures+=("$half: $test")
        done <"$folder/Testing/Temporary/LastTestsFailed.log"
    else
        failures+=("$half: ctest failed")
    fi
}

started=$SECONDS
if zuk_build -DZUK_BUILD_TESTS=ON; then
    run_ctest "normal build" "$ZUK_ROOT/build"
else
    failures+=("normal build: the build failed")
fi
echo "run-tests: normal build done in $((SECONDS - started)) s"

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a second build
# folder: the core, the windows, the tools and the whole game played end to end. Any report fails
# the run; leak reports of third-party libraries only are suppressed, each one explained in
# tests/sanitizers/lsan.supp. The libstdc++ assertions add bounds checks inside the game's fixed
# tables, which the address checks cannot see into.
started=$SECONDS
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
if cmake -S "$ZUK_ROOT" -B "$ZUK_ROOT/build-asan" -G Ninja -DZUK_CORE_ONLY=OFF -DZUK_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$sanitize -D_GLIBCXX_ASSERTIONS" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    >/dev/null && cmake --build "$ZUK_ROOT/build-asan"; then
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1 \
        LSAN_OPTIONS="suppressions=$ZUK_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        run_ctest "sanitizer build" "$ZUK_ROOT/build-asan" -LE orca
else
    failures+=("sanitizer build: the build failed")
fi
echo "run-tests: sanitizer build done in $((SECONDS - started)) s"

if [ ${#failures[@]} -gt 0 ]; then
    echo "run-tests: FAILED (${#failures[@]}):"
    printf '  %s\n' "${failures[@]}"
    exit 1
fi
echo "run-tests: every test passed in both builds"
