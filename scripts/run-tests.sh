#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest (the README's second command, run by CI):
# in the normal build (build/) and again under the sanitizers (build-asan/). Both halves always
# run, so a failure in one hides nothing of the other; the end lists every failure of both, and
# the exit status is non-zero if there was any.
#
#   scripts/run-tests.sh           everything, both halves
#   scripts/run-tests.sh --quick   the normal build, built incrementally, and every test of it
#                                  but the end-to-end runs: the developer's loop
#
# The end-to-end runs spend their minutes waiting on the game's own pauses, so they run side by
# side, each on a desktop of its own, and start as soon as the programs they run are built; the
# rest of both builds and the other tests go on meanwhile at the lowest priority, so that the
# waiting runs get the processor the moment they need it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

quick=false
case "${1:-}" in
--quick) quick=true ;;
"") ;;
*)
    echo "usage: $0 [--quick]" >&2
    exit 2
    ;;
esac

zuk_install_missing "${ZUK_RUN_PACKAGES[@]}" "${ZUK_TEST_PACKAGES[@]}"

normal="$ZUK_ROOT/build"
asan="$ZUK_ROOT/build-asan"
failures=()
started=$SECONDS

# Records the failed tests a ctest run listed at its end ("  12 - name (Failed)") for its half.
# Several ctest runs share a build folder here, so its own record of the last failures is not
# theirs alone: each run's output is read instead.
record_failures() { # half log status
    local listed
    listed="$(sed -n '/^The following tests FAILED:/,$s/^[[:space:]]*[0-9]\+ - \(.*\) (.*)$/\1/p' "$2" 2>/dev/null || true)"
    if [ -n "$listed" ]; then
        while IFS= read -r test; do failures+=("$1: $test"); done <<<"$listed"
    elif [ "$3" -ne 0 ]; then
        failures+=("$1: ctest failed")
    fi
}

# Runs ctest in a build folder (further arguments go to ctest), its output to the terminal and
# to LOG, and records the tests that failed. Beside the end-to-end runs it runs at the lowest
# priority (low).
low=()
run_ctest() { # half folder log [ctest arguments...]
    local half=$1 folder=$2 log=$3 status=0
    shift 3
    mkdir -p "$(dirname "$log")"
    "${low[@]}" ctest --test-dir "$folder" --output-on-failure "$@" 2>&1 | tee "$log" || status=$?
    record_failures "$half" "$log" "$status"
}

# The same in the background, its output kept in LOG until wait_ctest shows it.
background=()
start_ctest() { # half folder log [ctest arguments...]
    local half=$1 folder=$2 log=$3
    shift 3
    mkdir -p "$(dirname "$log")"
    (ctest --test-dir "$folder" --output-on-failure "$@" >"$log" 2>&1) &
    background+=("$!|$half|$log")
}
wait_ctest() {
    local run pid half log status
    for run in "${background[@]}"; do
        IFS='|' read -r pid half log <<<"$run"
        status=0
        wait "$pid" || status=$?
        echo "=== $half: the end-to-end runs ($log)"
        cat "$log"
        record_failures "$half" "$log" "$status"
    done
}

finish() {
    echo "run-tests: done in $((SECONDS - started)) s"
    if [ ${#failures[@]} -gt 0 ]; then
        echo "run-tests: FAILED (${#failures[@]}):"
        printf '  %s\n' "${failures[@]}"
        exit 1
    fi
    if $quick; then
        echo "run-tests: every test but the end-to-end runs passed in the normal build"
    else
        echo "run-tests: every test passed in both builds"
    fi
    exit 0
}

if $quick; then
    if zuk_build -DZUK_BUILD_TESTS=ON; then
        run_ctest "normal build" "$normal" "$normal/Testing/quick.log" -LE e2e -j "$(nproc)"
    else
        failures+=("normal build: the build failed")
    fi
    finish
fi

# The sanitizer half: AddressSanitizer and UndefinedBehaviorSanitizer over the core, the windows,
# the tools and the whole game played end to end (not under Orca, whose own leaks and speed are
# not the game's), without the benchmarks, which it does not run. Any report fails the run;
# leak reports of third-party libraries only are suppressed, each one explained in
# tests/sanitizers/lsan.supp. The libstdc++ assertions add bounds checks inside the game's fixed
# tables, which the address checks cannot see into.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$ZUK_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

normal_ok=true
asan_ok=true
cmake -S "$ZUK_ROOT" -B "$normal" -G Ninja -DZUK_BUILD_TESTS=ON >/dev/null || normal_ok=false
cmake -S "$ZUK_ROOT" -B "$asan" -G Ninja -DZUK_CORE_ONLY=OFF -DZUK_BUILD_TESTS=ON \
    -DZUK_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$sanitize -D_GLIBCXX_ASSERTIONS" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null || asan_ok=false

# What the end-to-end runs need, first: the game and the probe that ends it.
e2e_programs=(zuk ending_probe)
e2e_runs=(-L e2e -j 12)
if $normal_ok && cmake --build "$normal" --target "${e2e_programs[@]}"; then
    start_ctest "normal build" "$normal" "$normal/Testing/e2e.log" "${e2e_runs[@]}"
else
    normal_ok=false
fi
echo "run-tests: normal build's end-to-end runs started at $((SECONDS - started)) s"
if $asan_ok && nice -n 19 cmake --build "$asan" --target "${e2e_programs[@]}"; then
    start_ctest "sanitizer build" "$asan" "$asan/Testing/e2e.log" "${e2e_runs[@]}" -LE orca
else
    asan_ok=false
fi
echo "run-tests: sanitizer build's end-to-end runs started at $((SECONDS - started)) s"

# The rest of each build and its other tests, at the lowest priority.
low=(nice -n 19)
if $normal_ok && nice -n 19 cmake --build "$normal"; then
    run_ctest "normal build" "$normal" "$normal/Testing/other.log" -LE e2e -j "$(nproc)"
else
    failures+=("normal build: the build failed")
fi
echo "run-tests: normal build's other tests done at $((SECONDS - started)) s"
if $asan_ok && nice -n 19 cmake --build "$asan"; then
    run_ctest "sanitizer build" "$asan" "$asan/Testing/other.log" -LE 'e2e|orca' -j "$(nproc)"
else
    failures+=("sanitizer build: the build failed")
fi
echo "run-tests: sanitizer build's other tests done at $((SECONDS - started)) s"

wait_ctest
finish
