#!/usr/bin/env bash
# Start-up cost of the game against the least Qt Widgets window that shows text (a menu bar and a
# label: the reference of the goal) and, as a second reference, a minimal window that draws no
# text at all, all under the same virtual X server in the same run, alternating: the time from the
# program's start to its first window being mapped (watched on the X server, nothing added to the
# game), and the peak memory (maximum resident set size, by GNU time) over the start and a settle
# time after it, which covers the game's word-list load and first roaming square. Prints the
# verdict: both medians at most 1.05 times the text window's.
#
#   scripts/bench-startup.sh [runs] [build folder] [settle seconds]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-10}"
BUILD="$(realpath "${2:-$ROOT/build}")"
SETTLE="${3:-4}"

for tool in Xvfb xev /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb x11-utils time)"; exit 1; }
done
cmake --build "$BUILD" --target zuk zuk_minimal_window zuk_text_window >/dev/null
game="$BUILD/zuk"
minimal="$BUILD/bench/startup/zuk_minimal_window"
text="$BUILD/bench/startup/zuk_text_window"
for program in "$game" "$minimal" "$text"; do
    [ -x "$program" ] || { echo "$program not found"; exit 1; }
done

work="$(mktemp -d)"
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" 2>/dev/null &
pids+=($!)
read -r -t 30 number <"$work/displayfd"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

# Every window mapped on the screen, stamped as its event arrives.
: >"$work/maps"
(xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
    [[ "$line" == MapNotify* ]] && echo "$EPOCHREALTIME" >>"$work/maps"
done) &
pids+=($!)
sleep 0.5

mkdir "$work/play"
cp "$ROOT"/data/L[3-7].wri "$ROOT"/data/ZukHelp "$work/play"/

# run PROGRAM: prints "milliseconds-to-first-window peak-kilobytes cpu-milliseconds-to-it". The
# processor time the program used until its window showed (all its threads, from the kernel's
# scheduler statistics) varies far less than the wall time on a machine busy with other work.
run() {
    local before start now timer child cpu
    printf '0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/' >"$work/play/sta.dat"
    before="$(wc -l <"$work/maps")"
    start="$EPOCHREALTIME"
    (cd "$work/play" && exec /usr/bin/time -f %M -o "$work/peak" "$1" >/dev/null 2>&1) &
    timer=$!
    until [ "$(wc -l <"$work/maps")" -gt "$before" ]; do
        sleep 0.005
        [ "${EPOCHREALTIME%.*}" -lt "$((${start%.*} + 60))" ] || { echo "no window from $1" >&2; exit 1; }
    done
    now="$(sed -n "$((before + 1))p" "$work/maps")"
    child="$(pgrep -P "$timer")"
    cpu="$(cat /proc/"$child"/task/*/schedstat | awk '{ ns += $1 } END { printf "%.1f", ns / 1e6 }')"
    sleep "$SETTLE"
    kill "$child"
    wait "$timer" || true
    awk -v a="$start" -v b="$now" -v kb="$(tail -1 "$work/peak")" -v cpu="$cpu" \
        'BEGIN { printf "%.1f %d %s\n", (b - a) * 1000, kb, cpu }'
}

run "$game" >/dev/null # warm the caches (fonts, libraries) for all three
run "$minimal" >/dev/null
run "$text" >/dev/null
: >"$work/game.txt"
: >"$work/minimal.txt"
: >"$work/text.txt"
for i in $(seq 1 "$RUNS"); do
    run "$game" >>"$work/game.txt"
    run "$minimal" >>"$work/minimal.txt"
    run "$text" >>"$work/text.txt"
    echo "run $i: game $(tail -1 "$work/game.txt"), minimal $(tail -1 "$work/minimal.txt")," \
        "text $(tail -1 "$work/text.txt")" >&2
done

# stats FILE COLUMN: median min max
stats() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}
echo
echo "$RUNS runs each, alternating; peak memory over the start and ${SETTLE} s after the first window"
printf '%-32s %10s %10s %10s\n' "" median min max
declare -A median
for name in game minimal text; do
    read -r t_med t_min t_max < <(stats "$work/$name.txt" 1)
    read -r m_med m_min m_max < <(stats "$work/$name.txt" 2)
    read -r c_med c_min c_max < <(stats "$work/$name.txt" 3)
    median[$name.t]=$t_med
    median[$name.m]=$m_med
    median[$name.c]=$c_med
    printf '%-32s %10.1f %10.1f %10.1f\n' "$name start-up (ms)" "$t_med" "$t_min" "$t_max"
    printf '%-32s %10.1f %10.1f %10.1f\n' "$name CPU until shown (ms)" "$c_med" "$c_min" "$c_max"
    printf '%-32s %10.0f %10.0f %10.0f\n' "$name peak memory (KiB)" "$m_med" "$m_min" "$m_max"
done
awk -v t="${median[game.t]}" -v m="${median[game.m]}" \
    -v tm="${median[minimal.t]}" -v mm="${median[minimal.m]}" \
    -v tt="${median[text.t]}" -v mt="${median[text.m]}" \
    -v c="${median[game.c]}" -v ct="${median[text.c]}" 'BEGIN {
    goal = 1.05
    printf "ratio game/text window (medians): start-up %.3fx, peak memory %.3fx (goal: %.2fx or less each)\n",
        t / tt, m / mt, goal
    printf "ratio game/text window (medians): processor time until shown %.3fx\n", c / ct
    printf "ratio game/minimal (medians): start-up %.2fx, peak memory %.2fx\n", t / tm, m / mm
    printf "ratio text window/minimal (medians): start-up %.2fx, peak memory %.2fx\n", tt / tm, mt / mm
    printf "verdict: %s\n", t / tt <= goal && m / mt <= goal ? "goal met" : "goal not met" }'
