#!/bin/sh
# The installed menu entry starts the installed launcher by its full path, so it works where the
# session's PATH lacks the launcher's folder (Debian's /usr/games): desktops hide an entry whose
# TryExec or Exec program they cannot find. The entry, the metainfo and the help speak each
# language the game speaks. Installs the packaging folder into a temporary root.
# Usage: desktop_entry_test.sh CMAKE PACKAGING_BUILD_FOLDER
set -u
cmake=$1
packaging=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf -- "$work"' EXIT
# From the temporary folder, so the install's manifest lands there too.
(cd "$work" && DESTDIR="$work/root" "$cmake" -P "$packaging/cmake_install.cmake") >"$work/log" 2>&1 ||
    { cat "$work/log"; exit 1; }
entries=$(find "$work/root" -path '*/share/applications/zuk.desktop')
[ "$(printf '%s\n' "$entries" | grep -c .)" -eq 1 ] || { echo "FAILED: entries: $entries"; exit 1; }
failures=0
for key in TryExec Exec; do
    program=$(sed -n "s/^$key=//p" "$entries")
    case $program in
    /*/zuk) ;;
    *)
        echo "FAILED: $key=$program is not the launcher's full path"
        failures=$((failures + 1))
        continue
        ;;
    esac
    if [ ! -f "$work/root$program" ] || [ ! -x "$work/root$program" ]; then
        echo "FAILED: $key=$program is not an installed program"
        failures=$((failures + 1))
    elif ! cmp -s "$work/root$program" "$packaging/zuk"; then
        echo "FAILED: $key=$program is not the launcher"
        failures=$((failures + 1))
    fi
done
metainfo=$(find "$work/root" -path '*/share/metainfo/*.metainfo.xml')
grep -q '<translation type="qt">zuk</translation>' "$metainfo" ||
    { echo "FAILED: the metainfo names no Qt catalogue"; failures=$((failures + 1)); }
for lang in de fr; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$entries" ||
            { echo "FAILED: the entry has no $key[$lang]"; failures=$((failures + 1)); }
    done
    for tag in summary p li; do
        grep -q "<$tag xml:lang=\"$lang\">" "$metainfo" ||
            { echo "FAILED: the metainfo has no $tag in $lang"; failures=$((failures + 1)); }
    done
    [ -n "$(find "$work/root" -path "*/zuk/ZukHelp.$lang" -type f)" ] ||
        { echo "FAILED: no ZukHelp.$lang installed"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo "the entry starts $program"
