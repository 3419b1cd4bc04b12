#!/bin/sh
# zuk-check-words over a table of small folders: each case starts from five clean lists, spoils
# one thing and expects the exact report (stdout) and exit status. Then the default folder, the
# options, and the shipped lists, which must come out clean.
#
#   check_word_lists_test.sh CHECKER DATA_FOLDER VERSION
set -u
checker="$(realpath "$1")"
data="$(realpath "$2")"
version=$3
work="$(mktemp -d)"
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
cases=0

# A fresh folder of clean lists, current directory inside it.
fresh() {
    rm -rf "$work/lists"
    mkdir "$work/lists"
    cd "$work/lists" || exit 1
    printf 'CAT\nDOG\n' >L3.wri
    printf 'ABLE\nBEAR\n' >L4.wri
    printf 'APPLE\nBREAD\n' >L5.wri
    printf 'ANIMAL\nBASKET\n' >L6.wri
    printf 'ABANDON\nBALANCE\n' >L7.wri
}

# The one line of clean lists in the table's folder.
clean="$work/lists: 5 lists, 10 words, no problems"

# expect NAME STATUS [REPORT]: runs the checker on the current folder and compares.
expect() {
    cases=$((cases + 1))
    "$checker" . >"$work/out" 2>"$work/err"
    status=$?
    printf '%s' "${3:-}" >"$work/want"
    [ -n "${3:-}" ] && printf '\n' >>"$work/want"
    if [ "$status" -ne "$2" ] || ! cmp -s "$work/out" "$work/want"; then
        failures=$((failures + 1))
        echo "FAIL $1: status $status (want $2)"
        echo "--- got:"; cat "$work/out"
        echo "--- want:"; cat "$work/want"
        echo "--- stderr:"; cat "$work/err"
    else
        echo "ok   $1"
    fi
}

# A sorted list of n different 7-letter words.
seven_letter_words() {
    awk -v n="$1" 'BEGIN { a = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (i = 0; i < n; i++) { w = ""; k = i;
            for (j = 0; j < 7; j++) { w = substr(a, k % 26 + 1, 1) w; k = int(k / 26) }
            print w } }'
}

fresh
expect "clean lists" 0 "$clean"

fresh; printf 'cat\ndog\n' >L3.wri
expect "lower case is upper-cased" 0 "$clean"

fresh; printf 'CAT\r\nDOG\r\n' >L3.wri
expect "CR LF line ends" 0 "$clean"

fresh; printf 'CAT\nDOG' >L3.wri
expect "no line end after the last word" 0 "$clean"

fresh; printf 'ABLE\nACHE\nABBY\nBEAR\n' >L4.wri
expect "unsorted" 1 "L4.wri:3: out of order: 'ABBY' sorts before 'ACHE' of line 2"

fresh; printf 'CAT\nDOGS\n' >L3.wri
expect "word too long for its list" 1 "L3.wri:2: 'DOGS' has 4 letters; this list holds words of 3 letters"

fresh; printf 'ANIMAL\nBASKET\nZOO\n' >L6.wri
expect "word too short for its list" 1 "L6.wri:3: 'ZOO' has 3 letters; this list holds words of 6 letters"

fresh; printf 'CAT\nC-T\n' >L3.wri
expect "punctuation" 1 "L3.wri:2: '-' at column 2 is not a letter A-Z
L3.wri:2: out of order: 'C-T' sorts before 'CAT' of line 1"

fresh; printf 'CAT \nDOG\n' >L3.wri
expect "trailing blank" 1 "L3.wri:1: trailing blank after 'CAT'"

fresh; printf 'ABLE\nBE R\n' >L4.wri
expect "blank inside" 1 "L4.wri:2: a blank at column 3 is not a letter A-Z"

fresh; printf 'CAT\nD\000G\n' >L3.wri
expect "NUL byte" 1 "L3.wri:2: byte 0x00 at column 2 is not a letter A-Z"

fresh; printf 'CAT\nD\303\226G\n' >L3.wri
# A line with a non-letter gets that message only, not one about its length too.
expect "high byte" 1 "L3.wri:2: byte 0xC3 at column 2 is not a letter A-Z"

# Editors' encodings: the byte-order mark is named once and the word after it judged as meant;
# a UTF-16 list is named once, not line by line.
bom="starts with a UTF-8 byte-order mark, which the game takes for part of the first word: save it as plain text without the mark"
utf16="UTF-16 text, in which the game finds no word: save it as plain text"
fresh; printf '\357\273\277CAT\nDOG\n' >L3.wri
expect "UTF-8 byte-order mark" 1 "L3.wri:1: $bom"

fresh; printf '\357\273\277ABANDON\r\nBALANCE\r\n' >L7.wri
expect "UTF-8 byte-order mark before a 7-letter word" 1 "L7.wri:1: $bom"

fresh; printf '\357\273\277CATS\nDOG\n' >L3.wri
expect "UTF-8 byte-order mark before a wrong word" 1 "L3.wri:1: $bom
L3.wri:1: 'CATS' has 4 letters; this list holds words of 3 letters"

fresh; printf '\377\376A\000B\000L\000E\000\r\000\n\000B\000E\000A\000R\000\r\000\n\000' >L4.wri
expect "UTF-16 little-endian with its mark" 1 "L4.wri:1: $utf16"

fresh; printf '\376\377\000A\000B\000L\000E\000\n\000B\000E\000A\000R\000\n' >L4.wri
expect "UTF-16 big-endian with its mark" 1 "L4.wri:1: $utf16"

fresh; printf 'A\000B\000L\000E\000\n\000B\000E\000A\000R\000\n\000' >L4.wri
expect "UTF-16 without a mark" 1 "L4.wri:1: $utf16"

# UTF-32 is named as such, with or without its mark; a blank first line does not hide UTF-16.
utf32="UTF-32 text, in which the game finds no word: save it as plain text"
fresh; printf '\377\376\000\000C\000\000\000A\000\000\000T\000\000\000\n\000\000\000' >L3.wri
expect "UTF-32 little-endian with its mark" 1 "L3.wri:1: $utf32"

fresh; printf '\000\000\376\377\000\000\000C\000\000\000A\000\000\000T\000\000\000\n' >L3.wri
expect "UTF-32 big-endian with its mark" 1 "L3.wri:1: $utf32"

fresh; printf 'C\000\000\000A\000\000\000T\000\000\000\n\000\000\000' >L3.wri
expect "UTF-32 without a mark" 1 "L3.wri:1: $utf32"

fresh; printf '\n\000A\000B\000L\000E\000\n\000B\000E\000A\000R\000\n\000' >L4.wri
expect "UTF-16 little-endian whose first line is blank" 1 "L4.wri:1: $utf16"

fresh; printf '\000\r\000\n\000A\000B\000L\000E\000\r\000\n' >L4.wri
expect "UTF-16 big-endian whose first line is blank" 1 "L4.wri:1: $utf16"

fresh; printf 'ABANDON\nABANDONED\nBALANCE\n' >L7.wri
expect "over-long line in the 7-letter list" 1 \
    "L7.wri:2: line longer than 7 characters: the game keeps only 'ABANDON'
L7.wri:2: 'ABANDON' is a duplicate of line 1"

fresh; printf 'CAT\nDOGGEDLY\n' >L3.wri
expect "over-long line in the 3-letter list" 1 \
    "L3.wri:2: line longer than 7 characters: the game keeps only 'DOGGEDL'; this list holds words of 3 letters"

fresh; printf 'CAT\nCAT\nDOG\n' >L3.wri
expect "adjacent duplicate" 1 "L3.wri:2: 'CAT' is a duplicate of line 1"

fresh; printf 'CAT\nDOG\ncat\n' >L3.wri
expect "duplicate after upper-casing" 1 "L3.wri:3: 'CAT' is a duplicate of line 1"

fresh; printf 'CAT\n\nDOG\n' >L3.wri
expect "blank line" 1 "L3.wri:2: blank line"

fresh; printf 'CAT\nDOG\n\n' >L3.wri
expect "blank last line" 1 "L3.wri:3: blank line"

fresh; printf 'CAT\r\nDOG\r\n\r\n' >L3.wri
expect "blank line with CR LF" 1 "L3.wri:3: blank line"

fresh; rm L5.wri
expect "missing list" 1 "L5.wri: File not found: the game stops loading the lists here"

fresh; rm L6.wri; mkdir L6.wri
expect "folder in place of a list" 1 "L6.wri: Access denied: the game stops loading the lists here"

fresh; truncate -s 33554433 L5.wri
expect "list past 32 MB" 1 "L5.wri: File too large: the game stops loading the lists here"

if [ "$(id -u)" -ne 0 ]; then
    fresh; chmod 000 L4.wri
    expect "unreadable list" 1 "L4.wri: Access denied: the game stops loading the lists here"
fi

fresh; : >L5.wri
expect "empty list is allowed" 0 "$work/lists: 5 lists, 8 words, no problems"

# The clean lists hold 8 lines before L7.wri.
fresh; seven_letter_words 49992 >L7.wri
expect "50000 lines in all" 0 "$work/lists: 5 lists, 50000 words, no problems"

fresh; seven_letter_words 49993 >L7.wri
expect "50001 lines in all" 1 \
    "L7.wri:49993: The word lists hold more than 50000 lines: the game stops loading the lists here"

fresh
cases=$((cases + 1))
if ! "$checker" "$work/lists/" >"$work/out" 2>&1 || [ "$(cat "$work/out")" != "$clean" ]; then
    failures=$((failures + 1)); echo "FAIL folder argument"; cat "$work/out"
fi
printf 'CAT\nDOGS\n' >L3.wri
cases=$((cases + 1))
"$checker" "$work/lists" >"$work/out" 2>/dev/null
if [ $? -ne 1 ] || ! grep -qx "$work/lists/L3.wri:2: 'DOGS' has 4 letters; this list holds words of 3 letters" "$work/out"; then
    failures=$((failures + 1)); echo "FAIL folder argument names the file in it"; cat "$work/out"
fi

# Without a folder: the game's own, $XDG_DATA_HOME/zuk when that is absolute, else
# $HOME/.local/share/zuk; the report names the folder checked.
# default NAME STATUS FIRST-LINE-OF-STDOUT ENV...: runs the checker without a folder.
default() {
    cases=$((cases + 1))
    name=$1 want_status=$2 want_line=$3
    shift 3
    (cd / && env -u XDG_DATA_HOME "$@" "$checker") >"$work/out" 2>"$work/err"
    status=$?
    if [ "$status" -ne "$want_status" ] || [ "$(head -n 1 "$work/out")" != "$want_line" ]; then
        failures=$((failures + 1))
        echo "FAIL $name: status $status (want $want_status)"
        echo "--- got:"; cat "$work/out"
        echo "--- want first line: $want_line"
        echo "--- stderr:"; cat "$work/err"
    else
        echo "ok   $name"
    fi
}
fresh
mkdir -p "$work/xdg" "$work/home/.local/share"
cp -r "$work/lists" "$work/xdg/zuk"
cp -r "$work/lists" "$work/home/.local/share/zuk"
printf 'CAT\nDOGS\n' >"$work/home/.local/share/zuk/L3.wri"
default "default folder under XDG_DATA_HOME" 0 "$work/xdg/zuk: 5 lists, 10 words, no problems" \
    HOME="$work/home" XDG_DATA_HOME="$work/xdg"
default "default folder under HOME, problems named with it" 1 \
    "$work/home/.local/share/zuk/L3.wri:2: 'DOGS' has 4 letters; this list holds words of 3 letters" \
    HOME="$work/home"
cases=$((cases + 1))
if ! grep -qx "zuk-check-words: 1 problem in the word lists of $work/home/.local/share/zuk" \
    "$work/err"; then
    failures=$((failures + 1)); echo "FAIL the summary names the default folder"; cat "$work/err"
fi
default "relative XDG_DATA_HOME ignored" 1 \
    "$work/home/.local/share/zuk/L3.wri:2: 'DOGS' has 4 letters; this list holds words of 3 letters" \
    HOME="$work/home" XDG_DATA_HOME=xdg
default "no game folder yet" 2 "" HOME="$work/xdg"
cases=$((cases + 1))
if ! grep -q "^zuk-check-words: $work/xdg/.local/share/zuk is not a folder" "$work/err"; then
    failures=$((failures + 1)); echo "FAIL a missing game folder is named"; cat "$work/err"
fi
default "no HOME" 2 "" -u HOME

# --help and --version answer on stdout and succeed.
for option in --help --version; do
    cases=$((cases + 1))
    case $option in
    --help) want="Usage: zuk-check-words [folder]" ;;
    *) want="zuk-check-words $version" ;;
    esac
    if ! "$checker" $option >"$work/out" 2>&1 || [ "$(head -n 1 "$work/out")" != "$want" ]; then
        failures=$((failures + 1)); echo "FAIL $option"; cat "$work/out"
    fi
done

for args in "a b" "--bogus" "--help extra" "$work/no-such-folder" "$work/lists/L3.wri"; do
    cases=$((cases + 1))
    # shellcheck disable=SC2086 # "a b" is two arguments on purpose
    "$checker" $args >/dev/null 2>&1
    status=$?
    [ "$status" -eq 2 ] || { failures=$((failures + 1)); echo "FAIL usage '$args': status $status"; }
done

cases=$((cases + 1))
if "$checker" "$data" >"$work/out" 2>&1; then
    echo "ok   shipped lists are clean"
else
    failures=$((failures + 1))
    echo "FAIL shipped lists:"; head -20 "$work/out"
fi

echo "$cases cases, $failures failed"
[ "$failures" -eq 0 ]
