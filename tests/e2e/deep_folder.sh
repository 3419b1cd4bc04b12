#!/usr/bin/env bash
# Starts the game in a working folder whose path is longer than the longest path the system
# opens (4096 bytes), under its own virtual X server: the word lists and the statistics must load
# as anywhere else, so no error box appears while the first game is dealt, and the game runs on.
#
#   deep_folder.sh PROGRAM DATA_FOLDER
set -euo pipefail

program="$(realpath "$1")"
data="$(realpath "$2")"
source "$(dirname "$(realpath "$0")")/desktop.sh"
zuk_desktop_init Xvfb xdotool dbus-daemon
zuk_start_display
zuk_start_session_bus
work="$ZUK_WORK/game"
mkdir "$work"

# Twenty-five folders of 200 characters, entered one by one: no path names the deepest whole.
name="$(printf 'f%.0s' $(seq 200))"
(
    cd "$work"
    for _ in $(seq 25); do mkdir "$name" && cd "$name"; done
    zuk_seed_game_folder . "$data"
    echo "working folder path: $(pwd | wc -c) bytes"
    exec "$program" >"$work/game.log" 2>&1
) &
game=$!
zuk_track "$game"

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
