#!/bin/sh
# The installed menu entry starts the installed launcher by its full path, so it works where the
# session's PATH lacks the launcher's folder (Debian's /usr/games): desktops hide an entry whose
# TryExec or Exec program they cannot find. Installs the packaging folder into a temporary root.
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
[ "$failures" -eq 0 ] && echo "the entry starts $program"
