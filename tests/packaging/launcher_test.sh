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

# Data as installed, each file with its own text so a mix-up shows: the word lists, the help in
# each language, the results.
lists="L3.wri L4.wri L5.wri L6.wri L7.wri"
helps="ZukHelp ZukHelp.de ZukHelp.fr"
data="$tmp/installed data"
mkdir -p "$data"
write_data() { # version
    for f in $lists $helps sta.dat; do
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
for f in $lists $helps sta.dat; do
    check "$f copied" same "$data/$f" "$folder/$f"
done
leftovers() { find "$folder" -name '.*' ! -name .installed.sha256 ! -name .kept.sha256; }
check "no temporary files left" [ -z "$(leftovers)" ]

# Second start after a game and an update: untouched lists and help refreshed, results kept,
# and nothing said about the player's own files.
printf '0/0/0/0/0/0/0/0/0/57/1/1/0/0/0/0/0/0/' >"$folder/sta.dat"
write_data v2
check "second start succeeds" run "$launcher" 2>"$tmp/err"
for f in $lists $helps; do
    check "$f refreshed" same "$data/$f" "$folder/$f"
done
check "sta.dat not overwritten" holds "$folder/sta.dat" "0/0/0/0/0/0/0/0/0/57/1/1/0/0/0/0/0/0/"
check "nothing said when nothing was edited" [ ! -s "$tmp/err" ]

# An empty sta.dat is the player's too.
: >"$folder/sta.dat"
check "start with an empty sta.dat" run "$launcher"
check "empty sta.dat kept" [ ! -s "$folder/sta.dat" ]

# The player edits a list and the help in two languages; an update comes: the edits are kept and
# said once, the untouched files are refreshed, and deleting an edited file brings the installed
# one back.
edited_helps="ZukHelp ZukHelp.fr"
printf 'MY\nOWN\n' >"$folder/L4.wri"
for f in $edited_helps; do
    printf 'my %s\n' "$f" >"$folder/$f"
done
write_data v3
check "start after edits and an update" run "$launcher" 2>"$tmp/err"
check "edited list kept" holds "$folder/L4.wri" "MY
OWN"
for f in $edited_helps; do
    check "edited $f kept" holds "$folder/$f" "my $f"
    check "notice names $f" grep -q "using your own $f in" "$tmp/err"
done
for f in L3.wri L5.wri L6.wri L7.wri ZukHelp.de; do
    check "untouched $f refreshed beside the edits" same "$data/$f" "$folder/$f"
done
check "one line for each kept file" [ "$(wc -l <"$tmp/err")" -eq 3 ]
check "notice names the list and the way back" \
    grep -q "using your own L4.wri in $folder; delete it" "$tmp/err"
write_data v4
check "next start" run "$launcher" 2>"$tmp/err"
for f in $edited_helps; do
    check "edited $f still kept after another update" holds "$folder/$f" "my $f"
done
check "the notice is not repeated" [ ! -s "$tmp/err" ]
printf 'MY\nOWN\nWORDS\n' >"$folder/L4.wri"
check "start after a second edit" run "$launcher" 2>"$tmp/err"
check "a new edit is said again" grep -q "using your own L4.wri" "$tmp/err"
check "but not the unchanged help" [ "$(wc -l <"$tmp/err")" -eq 1 ]
rm "$folder/L4.wri"
for f in $edited_helps; do
    rm "$folder/$f"
done
check "start after deleting the edited files" run "$launcher" 2>"$tmp/err"
check "deleted list back from the installed one" same "$data/L4.wri" "$folder/L4.wri"
for f in $edited_helps; do
    check "deleted $f back from the installed one" same "$data/$f" "$folder/$f"
done
check "no notice for the restored files" [ ! -s "$tmp/err" ]
write_data v5
check "start after one more update" run "$launcher"
check "restored list follows updates again" same "$data/L4.wri" "$folder/L4.wri"
check "no temporary files left after the updates" [ -z "$(leftovers)" ]

# A folder from before the records (the launcher once overwrote the lists at every start): a
# copy equal to the installed one is taken as installed, and follows the next update; a copy
# that differs may hold edits and is kept.
rm -f "$folder/.installed.sha256" "$folder/.kept.sha256"
printf 'EDITED\n' >"$folder/L6.wri"
check "start without records" run "$launcher" 2>"$tmp/err"
check "differing copy kept without a record" holds "$folder/L6.wri" "EDITED"
check "and said" grep -q "using your own L6.wri" "$tmp/err"
write_data v6
check "start after an update, records now made" run "$launcher"
check "copy equal to the installed one followed the update" same "$data/L3.wri" "$folder/L3.wri"
check "differing copy still kept" holds "$folder/L6.wri" "EDITED"
rm "$folder/L6.wri"

# Links in the player's folder are replaced or left alone, never written through: a link to a
# copy of the installed file becomes the refreshed file; a link to the player's own list is the
# player's choice and stays; a broken link is replaced.
cp "$data/L3.wri" "$tmp/copy of installed"
printf 'outside\n' >"$tmp/outside"
rm -f "$folder/L3.wri" "$folder/L5.wri" "$folder/L7.wri" "$folder/sta.dat"
ln -s "$tmp/copy of installed" "$folder/L3.wri"
ln -s "$tmp/outside" "$folder/L5.wri"
ln -s "$tmp/nowhere" "$folder/L7.wri"
ln -s "$tmp/nowhere" "$folder/sta.dat"
write_data v7
check "start with links in the folder" run "$launcher" 2>/dev/null
check "file behind an installed-copy link untouched" [ "$(cat "$tmp/copy of installed")" = "L3.wri v6" ]
check "link to an installed copy replaced by the list" same "$data/L3.wri" "$folder/L3.wri"
check "list is a plain file now" [ ! -L "$folder/L3.wri" ]
check "link to the player's own list kept" [ -L "$folder/L5.wri" ]
check "file behind the player's link untouched" holds "$tmp/outside" "outside"
check "broken list link replaced by the list" same "$data/L7.wri" "$folder/L7.wri"
check "nothing created through a broken sta.dat link" [ ! -e "$tmp/nowhere" ]
rm -f "$folder/L5.wri"

# A word list or help text that is no file to read, or larger than the game reads, is left for
# the game to report: the start neither reads it nor waits for it.
# A help text just over its bound is one the game refuses, so it is not read either, and nothing
# is said of it as of a player's copy.
for case in fifo zero sparse; do
    rm -f "$FAKE_OUT"
    for f in L4.wri $helps; do
        rm -f "$folder/$f"
    done
    for f in $helps; do
        case $case in
        fifo) mkfifo "$folder/$f" ;;
        zero) ln -s /dev/zero "$folder/$f" ;;
        sparse) truncate -s 65537 "$folder/$f" ;;
        esac
    done
    case $case in
    fifo) mkfifo "$folder/L4.wri" ;;
    zero) ln -s /dev/zero "$folder/L4.wri" ;;
    sparse) truncate -s 64G "$folder/L4.wri" ;;
    esac
    timeout 20 env -u XDG_DATA_HOME HOME="$home" ZUK_PROGRAM="$program" ZUK_DATA="$data" \
        "$launcher" 2>"$tmp/err"
    check "start with a $case list and help" [ $? -eq 0 ]
    check "nothing said of a $case help" [ -z "$(grep ZukHelp "$tmp/err")" ]
    check "the game ran with a $case list and help" started_in "$folder"
    check "the $case list left in place" [ -e "$folder/L4.wri" ] || [ -L "$folder/L4.wri" ]
done
for f in L4.wri $helps; do
    rm -f "$folder/$f"
done

# A record that cannot be replaced stops the start with a message, before the game runs and
# without leaving temporary files.
rm -f "$folder/.kept.sha256"
mkdir "$folder/.kept.sha256"
rm -f "$FAKE_OUT"
run "$launcher" 2>"$tmp/err"
check "a record that cannot be written fails the start" [ $? -ne 0 ]
check "and says which" grep -q "cannot write $folder/.kept.sha256" "$tmp/err"
check "the game did not run" [ ! -e "$FAKE_OUT" ]
rmdir "$folder/.kept.sha256"
check "no temporary files left after the failure" [ -z "$(leftovers)" ]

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
for f in $helps; do
    check "installed launcher copies the installed $f" same "$data/$f" "$folder/$f"
done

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
