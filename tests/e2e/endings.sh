#!/usr/bin/env bash
# Ends the game's program in every way a desktop ends programs, each under its own virtual X
# server in a scratch folder, and checks that what the game held reached sta.dat and that
# standard error said so:
#   ending:  SIGTERM (logout, "End Process"), SIGHUP (a closed terminal), SIGINT (Ctrl+C), or the
#            X server going away;
#   holding: a result kept from a failed save, or a finished game whose save waits for another
#            copy of the game, which holds the folder's lock and lets go a second after the end
#            began (or, in two rows, never: the end then keeps to its bound and says what is lost).
# Before the table, the wait itself: while the other copy holds the lock, the window answers
# the window manager's ping (ZUK_E2E_PING_SECONDS long, 5 by default), the longest answer is
# printed and must stay under a second.
#
#   endings.sh PROBE        (PROBE: the ending_probe program)
set -euo pipefail

probe="$(realpath "$1")"
here="$(dirname "$(realpath "$0")")"
ping_seconds="${ZUK_E2E_PING_SECONDS:-5}"
# The time bounds below are the game's own on a desktop; a slow or busy builder may stretch them
# by a whole factor (the package build does), and they still catch a game that hangs.
scale="${ZUK_E2E_TIME_SCALE:-1}"
[[ $scale =~ ^[1-9][0-9]*$ ]] || { echo "FAIL: ZUK_E2E_TIME_SCALE must be a whole number"; exit 1; }
source "$here/desktop.sh"
zuk_desktop_init Xvfb xdotool python3 dbus-daemon
work="$ZUK_WORK"
zuk_start_session_bus

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

zeros="0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/"
counted="0/0/0/0/0/0/0/0/0/50/1/1/0/0/0/0/0/0/" # the game, on Hard with bonus squares

# Starts a virtual X server, the other copy (holding the lock when asked) and the probe in a
# fresh folder; sets folder, xvfb, holder, game and window.
start() { # kept|waiting, hold|free
    folder="$(mktemp -d "$work/game.XXXXXX")"
    printf '%s' "$zeros" >"$folder/sta.dat"
    zuk_start_display || { fail "Xvfb did not start"; return 1; }
    xvfb=$ZUK_DISPLAY_PID
    holder=""
    if [ "$2" = hold ]; then
        python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(600)' "$folder" "$folder/.locked" &
        holder=$!
        zuk_track "$holder"
        until [ -e "$folder/.locked" ]; do sleep 0.05; done
    fi
    # A job started in the background ignores SIGINT unless told otherwise, as from a terminal.
    (cd "$folder" && exec env --default-signal=INT "$probe" "$1" \
        >"$folder/.out" 2>"$folder/.err") &
    game=$!
    zuk_track "$game"
    window="$(timeout 30 xdotool search --sync --onlyvisible --name '^  ZUK !!$' | head -1)" ||
        { fail "the window did not appear"; return 1; }
    # The finished game's save begins half a second after the window shows.
    [ "$1" = waiting ] && sleep 1.5
    return 0
}

stop() {
    zuk_stop "$holder" "$game" "$xvfb"
}

# Waits for the probe to end; sets tenths to how long that took in tenths of a second (300 when
# it does not end in 30 s, and it is killed then; times the scale) and status to its exit status.
wait_end() {
    tenths=0
    while kill -0 "$game" 2>/dev/null && [ "$tenths" -lt $((300 * scale)) ]; do
        sleep 0.1
        tenths=$((tenths + 1))
    done
    [ "$tenths" -lt $((300 * scale)) ] || kill -KILL "$game"
    status=0
    wait "$game" 2>/dev/null || status=$?
}

# The wait for another copy keeps the window answering.
start waiting hold
longest="$(cd "$here" && python3 wm_ping.py "$window" "$ping_seconds")"
echo "lock wait: the longest ping answer took $longest ms over $ping_seconds s"
[ "$longest" -lt $((1000 * scale)) ] || fail "the window went $longest ms without answering the ping"
kill "$holder"
for _ in $(seq 50); do [ "$(cat "$folder/sta.dat")" = "$counted" ] && break; sleep 0.1; done
[ "$(cat "$folder/sta.dat")" = "$counted" ] || fail "after the wait sta.dat holds $(cat "$folder/sta.dat")"
stop

printf '%-7s %-8s %-6s %-8s %-6s %s\n' ending holding holder "ended in" status "sta.dat after"
while read -r ending holding lets_go expected; do
    if [ "$holding" = kept ]; then start kept free; else start waiting hold; fi || { stop; continue; }
    if [ "$ending" = X ]; then kill "$xvfb"; else kill -s "$ending" "$game"; fi
    if [ "$lets_go" = yes ]; then (sleep 1 && kill "$holder") & fi
    wait_end
    got="$(cat "$folder/sta.dat")"
    printf '%-7s %-8s %-6s %5d.%d s %-6s %s\n' "$ending" "$holding" "$lets_go" \
        $((tenths / 10)) $((tenths % 10)) "$status" "$got"
    want_status=1
    case $ending in TERM) want_status=143 ;; HUP) want_status=129 ;; INT) want_status=130 ;; esac
    [ "$status" = "$want_status" ] || fail "$ending with $holding: status $status, not $want_status"
    [ "$tenths" -le $((80 * scale)) ] || fail "$ending with $holding: took $tenths tenths of a second to end"
    if [ "$expected" = saved ]; then
        [ "$got" = "$counted" ] || fail "$ending with $holding: sta.dat holds $got"
        grep -q "zuk: saved in sta.dat: 1 game on Hard with bonus squares, 1 won, best score 50." \
            "$folder/.err" || fail "$ending with $holding: nothing said: $(cat "$folder/.err")"
    else
        [ "$got" = "$zeros" ] || fail "$ending with $holding: sta.dat holds $got"
        grep -q "These results are lost: 1 game on Hard with bonus squares, 1 won, best score 50." \
            "$folder/.err" || fail "$ending with $holding: loss not said: $(cat "$folder/.err")"
    fi
    stop
done <<'TABLE'
TERM kept    -   saved
HUP  kept    -   saved
INT  kept    -   saved
X    kept    -   saved
TERM waiting yes saved
HUP  waiting yes saved
INT  waiting yes saved
X    waiting yes saved
TERM waiting no  lost
X    waiting no  lost
TABLE

[ "$failures" -eq 0 ] || { echo "FAIL: $failures failures"; exit 1; }
echo "PASS: every ending saved what the game held, or said what was lost"
