# The end-to-end shell tests' private desktop, sourced by each (desktop.py is the same for the
# Python tests). Every test gets a folder of its own that holds its home, runtime and scratch
# folders, and starts its own X server and session bus, so that several tests run side by side
# and none touches the desktop of the user who runs them.
#
#   zuk_desktop_init TOOL...       make the folder ($ZUK_WORK), check that each TOOL is installed,
#                                  and end everything started when the script exits
#   zuk_start_display [OPTION...]  an X server on a free display (its number chosen by Xvfb),
#                                  exported as DISPLAY; its process in ZUK_DISPLAY_PID
#   zuk_start_session_bus          a session bus of the desktop's own, exported
#   zuk_seed_game_folder FOLDER DATA  the shipped word lists and help, and an all-zero sta.dat
#   zuk_track PID...               ends these processes too at the exit
#   zuk_stop PID...                ends the processes now (a stopped one is woken to end; a
#                                  tracked one that has ended is left alone)

zuk_pids=()

zuk_desktop_init() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
    done
    ZUK_WORK="$(mktemp -d "${TMPDIR:-/tmp}/zuk-e2e-XXXXXX")"
    mkdir -m 700 "$ZUK_WORK/home" "$ZUK_WORK/run"
    # Nothing of the caller's desktop: the game and the tools find only this one.
    export HOME="$ZUK_WORK/home" XDG_RUNTIME_DIR="$ZUK_WORK/run"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER
    export LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
    trap zuk_desktop_end EXIT
    trap 'exit 1' INT TERM
}

# A process's start time, in clock ticks since boot (field 22 of /proc/PID/stat; the name in
# field 2 may hold blanks, so the fields are counted after its closing parenthesis).
zuk_start_time() {
    local stat
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 0
    stat="${stat##*) }"
    # shellcheck disable=SC2086
    set -- $stat
    echo "${20}"
}

# Process numbers are reused (only 32768 of them on many machines), so a tracked process that
# has ended is known by its start time and never taken for the new process of that number.
declare -A zuk_started=()
zuk_track() {
    local pid
    for pid in "$@"; do
        zuk_started[$pid]="$(zuk_start_time "$pid")"
    done
    zuk_pids+=("$@")
}

zuk_stop() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        if [ -n "${zuk_started[$pid]:-}" ] && [ "$(zuk_start_time "$pid")" != "${zuk_started[$pid]}" ]; then
            continue # ended; the number is another process's now, or nobody's
        fi
        if kill "$pid" 2>/dev/null; then
            kill -CONT "$pid" 2>/dev/null || true # a stopped one ends as it wakes
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# Ends what was started, last first, and removes the folder.
zuk_desktop_end() {
    local i
    for ((i = ${#zuk_pids[@]} - 1; i >= 0; i--)); do
        zuk_stop "${zuk_pids[i]}"
    done
    [ -n "${ZUK_WORK:-}" ] && rm -rf "$ZUK_WORK"
}

# As in desktop.py, the server never resets (a bare one does each time its last client leaves,
# and may turn away a client that connects meanwhile), and one that says it is ready but lets no
# client in is replaced, twice at most.
zuk_start_display() {
    local fifo number try
    command -v xdpyinfo >/dev/null || { echo "FAIL: xdpyinfo is not installed"; return 1; }
    for try in 1 2 3; do
        fifo="$(mktemp -u "$ZUK_WORK/displayfd.XXXXXX")"
        mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset "$@" 3>"$fifo" \
            2>"$fifo.log" &
        ZUK_DISPLAY_PID=$!
        zuk_track "$ZUK_DISPLAY_PID"
        number=""
        read -r -t 30 number <"$fifo" || :
        rm -f "$fifo"
        if [ -n "$number" ] && xdpyinfo -display ":$number" >/dev/null 2>&1; then
            export DISPLAY=":$number"
            return 0
        fi
        echo "note: Xvfb on :$number let no client in; starting another"
        zuk_stop "$ZUK_DISPLAY_PID"
    done
    echo "FAIL: Xvfb did not start: $(cat "$fifo.log")"
    return 1
}

zuk_start_session_bus() {
    local address
    address="$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)" ||
        { echo "FAIL: the session bus did not start"; return 1; }
    export DBUS_SESSION_BUS_ADDRESS="${address%%$'\n'*}"
    zuk_track "${address##*$'\n'}"
}

zuk_seed_game_folder() { # folder data
    cp "$2"/L[3-7].wri "$2"/ZukHelp "$1"/
    printf '0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/' >"$1/sta.dat"
}
