#!/usr/bin/env bash
# Builds the libFuzzer targets in build-fuzz/ with clang and runs each for a fixed time.
#   scripts/fuzz.sh [seconds per target, default 600] [target ...]
# Targets: word_lists, stats_file, help_text (all by default), run one after the other. The grown
# corpus, the log and any finding (crash-*, leak-*, timeout-*, oom-*) of a target stay in
# fuzz-out/<target>/; the exit status is 1 when any target found something.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(word_lists stats_file help_text)

zuk_install_missing cmake ninja-build clang libclang-rt-14-dev
build="$ZUK_ROOT/build-fuzz"
cmake -S "$ZUK_ROOT" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DZUK_CORE_ONLY=ON \
    -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_BENCH=OFF -DZUK_BUILD_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

# The targets rewrite their files at every run: a memory-backed folder keeps the disk out of it.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

failed=()
for t in "${targets[@]}"; do
    out="$ZUK_ROOT/fuzz-out/$t"
    mkdir -p "$out/corpus"
    echo "Fuzzing $t for ${seconds}s (log: $out/log.txt)"
    if ! "$build/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$out/" "$out/corpus" "$ZUK_ROOT/fuzz/corpus/$t" >"$out/log.txt" 2>&1
    then
        failed+=("$t")
        grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$out/log.txt" || true
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done )' "$out/log.txt" || true
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Findings in: ${failed[*]}" >&2
    exit 1
fi
echo "No findings."
