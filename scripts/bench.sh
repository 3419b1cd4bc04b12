#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/) and prints how scoring through the word index
# compares with the plain scan of the word table. Extra arguments go to the benchmark program.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build-bench"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUK_CORE_ONLY=ON \
    -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_BENCH=ON >/dev/null
cmake --build "$BUILD" --target zuk_bench >/dev/null

json="$(mktemp)"
trap 'rm -f "$json"' EXIT
# Five runs of each, interleaved, and the median CPU time of those: steadier than one run on a
# busy machine, and the two ways of a pair meet the same conditions.
"$BUILD/bench/zuk_bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'PY'
import json, sys

# The median of the repetitions where there are some, else the one run.
runs = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    runs.setdefault(b["run_name"], b)
    if b.get("run_type") == "aggregate":
        runs[b["run_name"]] = b

def us(name):
    b = runs[name]
    return b["cpu_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]

def show(t):
    return f"{t:10.2f} us" if t < 1000 else f"{t / 1000:10.2f} ms"

trial = runs["OneTrial/index"]
print()
print(f"Half-filled boards, centre square: {trial['candidates']:.0f} candidates, "
      f"{trial['looked_up']:.1f} free of blanks and {trial['matches']:.1f} matches a trial on average.")
print(f"CPU time per run (median of the repetitions):")
print(f"{'':32} {'index':>13} {'plain':>13} {'ratio':>9}   target")
rows = [
    ("(a) one trial", "OneTrial/index", "OneTrial/scan", None),
    ("(b) 25 trials (Blue's choice)", "BlueChoice/index", "BlueChoice/scan", "ratio >= 200"),
    ("(c) load 50000 lines", "Load/index", "Load/table_only", "index load < 20 ms"),
]
for label, fast, plain, target in rows:
    a, b = us(fast), us(plain)
    ratio = b / a
    met = ""
    if target == "ratio >= 200":
        met = f"{target}: {'met' if ratio >= 200 else 'NOT MET'}"
    elif target:
        met = f"{target}: {'met' if a < 20000 else 'NOT MET'}"
    print(f"{label:32} {show(a)} {show(b)} {ratio:8.1f}x   {met}")
print("(c): 'plain' is the load without building the index; its ratio below 1 is the index's cost.")
PY
