#!/usr/bin/env bash
# Plays one whole game through the real window: starts the program under its own virtual X
# server in a scratch folder seeded with the shipped data and an all-zero sta.dat, clicks Red's
# rack cell by cell whenever Red may move, and checks at the end that sta.dat counts exactly one
# game on Hard with bonus squares, agreeing with the result on the screen, and that no error box
# ever appeared. Then it ends the X server and, with it, the game, which must end without any
# sanitizer report (when built with them).
#
# With "kept", another copy of the game seems to hang in the middle of its save all game long,
# so the save at the game's end gives up with an error box and keeps the result; then that copy
# goes away and the window is closed as the player closes it: closing saves the kept result, and
# the game ends by itself. With "kept-term" the game is then ended by SIGTERM instead, as a logout
# or the window manager's "End Process" ends it: it saves the kept result and says so.
#
#   play_whole_game.sh PROGRAM DATA_FOLDER [kept|kept-term]
#
# ZUK_E2E_SCREENSHOT=file.png keeps a screenshot of the final screen; a failure always keeps one.
set -euo pipefail

program="$(realpath "$1")"
data="$(realpath "$2")"
mode="${3:-}"
here="$(dirname "$(realpath "$0")")"
shot="${ZUK_E2E_SCREENSHOT:-}"
deadline=$((SECONDS + 840)) # the whole game takes 3 to 7 minutes; ctest allows 900 s

source "$here/desktop.sh"
zuk_desktop_init Xvfb xdotool xwininfo import dbus-daemon python3
work="$ZUK_WORK/game"
mkdir "$work"
game=""
holder=""

fail() {
    local keep
    keep="$(mktemp --suffix=.png "${TMPDIR:-/tmp}/zuk-e2e-fail-XXXXXX")"
    timeout 10 import -window root "$keep" 2>/dev/null || true
    echo "FAIL: $*"
    echo "screen kept in $keep"
    exit 1
}

check_time() {
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end in time ($1)"
}

zuk_start_display
xvfb=$ZUK_DISPLAY_PID
zuk_start_session_bus
zuk_seed_game_folder "$work" "$data"
(cd "$work" && exec "$program" >"$work/game.log" 2>&1) &
game=$!
zuk_track "$game"

window="$(timeout 60 xdotool search --sync --onlyvisible --name '^  ZUK !!$' | head -1)" \
    || fail "the game window did not appear"
started=$SECONDS

# The client area lies below the menu bar: the window is the 435 by 576 client plus the bar.
geometry="$(xwininfo -id "$window")"
value() { sed -n "s/^ *$1: *\\([0-9-]*\\).*/\\1/p" <<<"$geometry"; }
width="$(value Width)"
height="$(value Height)"
[ "$width" -eq 435 ] || fail "window is $width pixels wide, not 435"
menu=$((height - 576))
left="$(value 'Absolute upper-left X')"
top="$(($(value 'Absolute upper-left Y') + menu))"

# Grabs of the game window alone (twice as fast as of the screen), at client coordinates.
grab() { # width height x y format
    timeout 10 import -window "$window" -crop "$1x$2+$3+$((menu + $4))" -depth 8 "$5:-"
}
# Colour of one pixel of the client area, as #RRGGBB.
pixel() { grab 1 1 "$1" "$2" txt | grep -o '#[0-9A-F]\{6\}' | head -1; }
# How many pixels of a client rectangle have exactly the given colour.
count_colour() { grab "$3" "$4" "$1" "$2" txt | grep -c "$5" || true; }
board_hash() { grab 413 413 10 8 rgb | md5sum; }

# Red's turn marker at 136, 425 (31 by 38) shows dark red exactly while Red may move; every
# exchange hides it until the roaming square has settled for Red's next move.
red_marker_shown() { [ "$(pixel 151 444)" = "#AD0300" ]; }

# Any other visible window with a name is an error box.
extra_window() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        [ "$id" = "$window" ] || { echo "$id"; return; }
    done
}
no_error_box() {
    local id
    id="$(extra_window)"
    [ -z "$id" ] || fail "an extra window appeared: '$(xdotool getwindowname "$id")'"
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$work/game.log")"
}

# Before the first move no exchange marks the end of the roaming: wait until the board has
# changed (the square roams) and then stayed the same for 1.5 s (it moves every 250 ms).
wait_first_roaming() {
    local before now changes=0 still=$SECONDS
    before="$(board_hash)"
    while :; do
        check_time "first roaming"
        no_error_box
        sleep 0.25
        now="$(board_hash)"
        if [ "$now" != "$before" ]; then
            changes=$((changes + 1))
            before="$now"
            still=$SECONDS
        elif [ $((SECONDS - still)) -ge 2 ] && { [ "$changes" -gt 0 ] || [ $((SECONDS - started)) -ge 10 ]; }; then
            return
        fi
    done
}

wait_marker() { # shown|hidden, what
    while :; do
        check_time "$2"
        no_error_box
        local now=hidden
        red_marker_shown && now=shown
        [ "$now" = "$1" ] && return
        sleep 0.2
    done
}

stats() { cat "$work/sta.dat" 2>/dev/null || true; }

# Waits up to a minute for the game to end (how, for the message) and checks its exit status and
# that no sanitizer reported a fault on its output.
game_ends() { # how status
    local status=0
    for _ in $(seq 300); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$game" 2>/dev/null && fail "the game did not end $1"
    wait "$game" || status=$?
    game=""
    if grep -E 'ERROR: [A-Za-z]+Sanitizer|runtime error:' "$work/game.log"; then
        echo "FAIL: the sanitizers reported a fault:"
        cat "$work/game.log"
        exit 1
    fi
    [ "$status" -eq "$2" ] || { echo "FAIL: the game ended with status $status:"; cat "$work/game.log"; exit 1; }
}

if [ "$mode" != "" ]; then
    # The other copy: it takes the folder's save lock and stops, as if frozen while saving. It
    # stays frozen when woken: the kernel wakes every stopped process of a group left without
    # its shell (this test run in the background of a shell that ended), with a hang-up first.
    python3 -c 'import fcntl, os, signal, sys
signal.signal(signal.SIGHUP, signal.SIG_IGN)
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX)
while True:
    os.kill(os.getpid(), signal.SIGSTOP)' "$work" &
    holder=$!
    zuk_track "$holder"
fi

wait_first_roaming
echo "window $window at $left,$top; first roaming done after $((SECONDS - started)) s"

for cell in $(seq 0 24); do
    col=$((cell % 5))
    row=$((cell / 5))
    # RedGrid at 8, 424 with a 1-pixel frame; cells 23 pixels plus a 1-pixel grid line.
    x=$((left + 8 + 1 + col * 24 + 11))
    y=$((top + 424 + 1 + row * 24 + 11))
    no_error_box
    timeout 10 xdotool mousemove --sync "$x" "$y" click 1
    if [ "$cell" -lt 24 ]; then
        wait_marker hidden "exchange $((cell + 1)) to start"
        wait_marker shown "exchange $((cell + 1)) to end"
    fi
    echo "exchange $((cell + 1)) done at $((SECONDS - started)) s"
done

zeros="0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
if [ "$mode" != "" ]; then
    # The save at the game's end gives up on the stopped copy: the box tells, the file stays.
    box=""
    until [ -n "$box" ]; do
        check_time "the box of the failed save"
        kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$work/game.log")"
        sleep 0.2
        box="$(extra_window)"
    done
    [ "$(xdotool getwindowname "$box")" = "Zuk !!" ] \
        || fail "the box is '$(xdotool getwindowname "$box")'"
    [ "$(stats)" = "$zeros" ] || fail "sta.dat was written although the save failed: $(stats)"
    timeout 10 xdotool windowfocus --sync "$box" key Return
    while [ -n "$(extra_window)" ]; do
        check_time "the box to close"
        sleep 0.2
    done
else
    # The last exchange ends the game and rewrites sta.dat.
    until [ "$(stats)" != "$zeros" ]; do
        check_time "sta.dat to be rewritten"
        no_error_box
        sleep 0.2
    done
fi
sleep 1 # let the last paint settle before reading the screen
no_error_box
[ -n "$shot" ] && timeout 10 import -window root "$shot"

# The result on the screen: a tie leaves Blue's marker (264, 425) shown; a win hides both
# markers and raises the winner's cry at 133, 464.
if [ "$(pixel 280 444)" = "#0000FF" ]; then
    result="TIE"
    won=0
elif [ "$(count_colour 133 464 166 80 '#AD0300')" -gt 50 ]; then
    result="Red Wins"
    won=1
elif [ "$(count_colour 133 464 166 80 '#0000FF')" -gt 50 ]; then
    result="Blue Wins"
    won=0
else
    fail "no result shown on the screen"
fi

if [ "$mode" != "" ]; then
    # The other copy goes away; the player closes the window, which saves the kept result.
    kill -KILL "$holder"
    wait "$holder" 2>/dev/null || true
    holder=""
    if [ "$mode" = kept-term ]; then
        kill -TERM "$game"
        game_ends "on SIGTERM" 143
        grep -q '^zuk: saved in sta.dat: 1 game on Hard with bonus squares' "$work/game.log" ||
            fail "nothing said of the save: $(cat "$work/game.log")"
    else
        python3 "$here/close_window.py" "$window" || fail "the window could not be asked to close"
        game_ends "when its window was closed" 0
    fi
fi

content="$(stats)"
echo "sta.dat: $content ($(wc -c <"$work/sta.dat") bytes)"
[[ "$content" =~ ^([0-9]+/){18}$ ]] || fail "sta.dat is not eighteen numbers each followed by /"
[ "$(tr -cd / <"$work/sta.dat" | wc -c)" -eq 18 ] || fail "sta.dat does not hold 18 '/'"
[ "$(tr -cd '\n\r' <"$work/sta.dat" | wc -c)" -eq 0 ] || fail "sta.dat holds a line end"
IFS=/ read -r -a n <<<"$content"
for i in 0 1 2 3 4 5 6 7 8 12 13 14 15 16 17; do
    [ "${n[$i]}" -eq 0 ] || fail "position $((i + 1)) of sta.dat changed: $content"
done
[ "${n[10]}" -eq 1 ] || fail "sta.dat does not count one game on Hard with bonus squares"

# The result on the screen must agree with the games-won counter.
[ "${n[11]}" -eq "$won" ] || fail "screen shows $result but sta.dat counts ${n[11]} won"
[ "$result" = "TIE" ] || [ "${n[9]}" -gt 0 ] || [ "$won" -eq 0 ] \
    || fail "Red won with a high score of 0"

if [ "$mode" != "" ]; then
    how="the window closed"
    [ "$mode" = kept-term ] && how="SIGTERM ended the game"
    echo "PASS: $result, kept at the game's end and saved when $how, in $((SECONDS - started)) s"
    exit 0
fi

# The game ends with its X server, through its ordinary exit: built with the sanitizers it then
# checks for leaks, and any sanitizer report on its output (a fault during the game would have
# ended it early) fails the test. Qt ends a program whose X connection broke with status 1.
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=""
game_ends "with its X server" 1
echo "PASS: $result, one game counted on Hard with bonus squares in $((SECONDS - started)) s"
