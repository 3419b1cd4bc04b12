#!/bin/sh
# The catalogues are complete and current: lupdate run over the sources into a copy of each
# changes nothing (no text added, none gone), and no entry is unfinished, vanished or obsolete.
#   catalogues_test.sh LUPDATE SOURCE_DIR CATALOGUE...
set -eu
lupdate="$1"
src="$2"
shift 2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none "$src"/ui/*.cpp "$src"/reader/*.cpp -ts "$copy" >/dev/null
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts: not current with the sources (cmake --build build --target update_translations):"
        diff "$ts" "$copy" | head -20
        status=1
    fi
    if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
        echo "$ts: entries above are not translated or no longer used"
        status=1
    fi
done
exit $status
