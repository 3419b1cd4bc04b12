#!/bin/sh
# Runs the launcher against a temporary HOME with a stand-in for the game that records the folder
# it was started in and its arguments.
# Usage: launcher_test.sh CONFIGURED_LAUNCHER SOURCE_LAUNCHER BIN_TO_PROGRAM BIN_TO_DATA
# (the last two: where the installed launcher looks for the program and the data, relative to
# its own folder).
set -u

launcher=$(readlink -f -- "$1")
source_launcher=$(readlink -f -- "$2")
bin_to_program=$3
bin_to_data=$4

tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
failures=0
checks=0

check() { # description, then a command that must succeed
    what=$1
    shift
    checks=$((checks + 1))
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}
same() { cmp -s -- "$1" "$2"; }
holds() { [ "$(cat -- "$1")" = "$2" ]; }

# Data as installed, each file with its own text so a mix-up shows.
data="$tmp/installed data"
mkdir -p "$data"
write_data() { # version
    for f in L3.wri L4.wri L5.wri L6.wri L7.wri ZukHelp sta.dat; do
        printf '%s %s\n' "$f" "$1" >"$data/$f"
    done
}
write_data v1

# The stand-in game: writes its working folder and its arguments, exits with $FAKE_STATUS.
program_dir="$tmp/program dir"
mkdir -p "$program_dir"
program="$program_dir/fake game"
cat >"$program" <<'EOF'
#!/bin/sh
pwd >"$FAKE_OUT"
for a in "$@"; do printf '[%s]' "$a" >>"$FAKE_OUT"; done
exit "${FAKE_STATUS:-0}"
EOF
chmod +x "$program"

export FAKE_OUT="$tmp/out"
home="$tmp/home with blanks"
mkdir -p "$home"

run() { # runs the configured launcher with the test's program and data; extra arguments pass on
    env -u XDG_DATA_HOME HOME="$home" ZUK_PROGRAM="$program" ZUK_DATA="$data" "$@"
}
started_in() { [ "$(head -n 1 "$FAKE_OUT")" = "$1" ]; }

# First start: the folder is made and filled, and the game runs in it.
folder="$home/.local/share/zuk"
check "first start succeeds" run "$launcher"
check "game started in the player's folder" started_in "$folder"
for f in L3.wri L4.wri L5.wri L6.wri L7.wri ZukHelp sta.dat; do
    check "$f copied" same "$data/$f" "$folder/$f"
done
check "no temporary files left" [ -z "$(find "$folder" -name '.*' -type f)" ]

# Second start after a game and an update: lists and help refreshed, results kept.
printf '0/0/0/0/0/0/0/0/0/57/1/1/0/0/0/0/0/0/' >"$folder/sta.dat"
write_data v2
check "second start succeeds" run "$launcher"
for f in L3.wri L4.wri L5.wri L6.wri L7.wri ZukHelp; do
    check "$f refreshed" same "$data/$f" "$folder/$f"
done
check "sta.dat not overwritten" holds "$folder/sta.dat" "0/0/0/0/0/0/0/0/0/57/1/1/0/0/0/0/0/0/"

# An empty sta.dat is the player's too.
: >"$folder/sta.dat"
check "start with an empty sta.dat" run "$launcher"
check "empty sta.dat kept" [ ! -s "$folder/sta.dat" ]

# Links in the player's folder are replaced or left alone, never written through.
printf 'outside\n' >"$tmp/outside"
rm -f "$folder/L3.wri" "$folder/sta.dat"
ln -s "$tmp/outside" "$folder/L3.wri"
ln -s "$tmp/nowhere" "$folder/sta.dat"
check "start with links in the folder" run "$launcher"
check "file behind a list link untouched" holds "$tmp/outside" "outside"
check "list link replaced by the list" same "$data/L3.wri" "$folder/L3.wri"
check "list is a plain file now" [ ! -L "$folder/L3.wri" ]
check "nothing created through a broken sta.dat link" [ ! -e "$tmp/nowhere" ]

# XDG_DATA_HOME, when absolute, chooses the base folder; a relative one is ignored.
xdg="$tmp/xdg data"
chmod 444 "$data/sta.dat"
check "start with XDG_DATA_HOME" run XDG_DATA_HOME="$xdg" "$launcher"
check "game started under XDG_DATA_HOME" started_in "$xdg/zuk"
check "sta.dat created under XDG_DATA_HOME" same "$data/sta.dat" "$xdg/zuk/sta.dat"
check "sta.dat writable though installed read-only" [ "$(stat -c %a "$xdg/zuk/sta.dat")" = 644 ]
(cd "$tmp" && run XDG_DATA_HOME="relative" "$launcher")
check "relative XDG_DATA_HOME ignored" started_in "$folder"
check "nothing made under a relative XDG_DATA_HOME" [ ! -e "$tmp/relative" ]

# Arguments reach the game untouched, and its exit status comes back.
# shellcheck disable=SC2016 # the dollar is meant literally
check "arguments passed on" run "$launcher" "two words" '$HOME' '*'
# shellcheck disable=SC2016
check "arguments arrive as given" [ "$(sed -n 2p "$FAKE_OUT")" = '[two words][$HOME][*]' ]
run FAKE_STATUS=3 "$launcher"
check "exit status of the game returned" [ $? -eq 3 ]

# Relative ZUK_PROGRAM and ZUK_DATA are taken from the folder the launcher is started in.
(cd "$tmp" && env -u XDG_DATA_HOME HOME="$home" ZUK_PROGRAM="program dir/fake game" \
    ZUK_DATA="installed data" "$launcher")
check "relative ZUK_PROGRAM and ZUK_DATA" started_in "$folder"

# Without the variables the installed launcher finds the program and data beside itself, also
# when it is called through a link on the PATH.
inst="$tmp/prefix"
mkdir -p "$inst/bin" "$tmp/path"
cp "$launcher" "$inst/bin/zuk"
mkdir -p "$(dirname "$inst/bin/$bin_to_program")"
cp "$program" "$inst/bin/$bin_to_program"
mkdir -p "$inst/bin/$bin_to_data"
cp "$data"/* "$inst/bin/$bin_to_data/"
ln -s "$inst/bin/zuk" "$tmp/path/zuk"
rm -rf "$home/.local"
env -u XDG_DATA_HOME -u ZUK_PROGRAM -u ZUK_DATA HOME="$home" PATH="$tmp/path:$PATH" zuk
check "installed launcher runs from the PATH" [ $? -eq 0 ]
check "installed launcher starts the game in the folder" started_in "$folder"
check "installed launcher copies the installed data" same "$data/ZukHelp" "$folder/ZukHelp"

# The script from the source tree runs with the two variables and refuses without them.
check "source launcher with the variables" run sh "$source_launcher"
env -u ZUK_PROGRAM -u ZUK_DATA HOME="$home" sh "$source_launcher" 2>"$tmp/err"
check "source launcher without the variables refused" [ $? -ne 0 ]
check "refusal names the variables" grep -q ZUK_PROGRAM "$tmp/err"

# Failures stop before the game runs.
rm -f "$FAKE_OUT"
env -u XDG_DATA_HOME HOME="$home" ZUK_PROGRAM="$tmp/no program" ZUK_DATA="$data" \
    "$launcher" 2>/dev/null
check "missing program refused" [ $? -ne 0 ]
env -u XDG_DATA_HOME -u HOME ZUK_PROGRAM="$program" ZUK_DATA="$data" "$launcher" 2>/dev/null
check "missing HOME refused" [ $? -ne 0 ]
printf 'a file\n' >"$tmp/blocked"
run XDG_DATA_HOME="$tmp/blocked" "$launcher" 2>/dev/null
check "a file in place of the base folder refused" [ $? -ne 0 ]
check "the game never ran after a refusal" [ ! -e "$FAKE_OUT" ]

echo "launcher: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
