#!/usr/bin/env bash
# Starts the game in a working folder whose path is longer than the longest path the system
# opens (4096 bytes), under its own virtual X server: the word lists and the statistics must load
# as anywhere else, so no error box appears while the first game is dealt, and the game runs on.
#
#   deep_folder.sh PROGRAM DATA_FOLDER
set -euo pipefail

program="$(realpath "$1")"
data="$(realpath "$2")"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work="$(mktemp -d)"
game=""
xvfb=""
cleanup() {
    local pid
    for pid in $game $xvfb; do
        if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 30 number <"$work/displayfd" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$number"

# Twenty-five folders of 200 characters, entered one by one: no path names the deepest whole.
name="$(printf 'f%.0s' $(seq 200))"
(
    cd "$work"
    for _ in $(seq 25); do mkdir "$name" && cd "$name"; done
    cp "$data"/L[3-7].wri "$data"/ZukHelp .
    printf '0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/' >sta.dat
    echo "working folder path: $(pwd | wc -c) bytes"
    QT_QPA_PLATFORM=xcb exec "$program" >"$work/game.log" 2>&1
) &
game=$!

window="$(timeout 30 xdotool search --sync --onlyvisible --name '^  ZUK !!$' | head -1)" ||
    { echo "FAIL: the game window did not appear"; exit 1; }
# The first game is dealt and its lists read while the square first roams.
for _ in $(seq 40); do
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        if [ "$id" != "$window" ]; then
            echo "FAIL: a box appeared: '$(xdotool getwindowname "$id")'"
            exit 1
        fi
    done
    kill -0 "$game" 2>/dev/null || { echo "FAIL: the game ended: $(cat "$work/game.log")"; exit 1; }
    sleep 0.25
done
echo "PASS: the game loaded its files in a folder deeper than 4096 bytes"
