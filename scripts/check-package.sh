#!/usr/bin/env bash
# Installs the built Debian package on a freshly made minimal Debian 12 and checks it as a
# player meets it: apt-get install ./zuk_*.deb pulls what it needs, the game starts under a
# virtual X server for an ordinary user with a fresh HOME (screenshot saved), zuk-check-words
# finds the player's lists clean, and a purge leaves nothing of the package behind. Then
# piuparts, where installed, runs its own install, remove and purge checks.
#
#   scripts/check-package.sh [DEB | --build] [OUT_FOLDER]
#
# DEB defaults to the newest ../zuk_*.deb beside the repository (dpkg-buildpackage puts it
# there). --build first builds the package of the committed HEAD on another fresh Debian 12
# with only the build dependencies debian/control declares (apt-get build-dep), and checks that
# one. OUT_FOLDER (default shots/) receives package-check.png, package-check.log and, with
# --build, the built package.
# Needs root, mmdebstrap and network access to a Debian mirror (ZUK_MIRROR, default
# http://deb.debian.org/debian). Takes several minutes; not part of scripts/run-tests.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MIRROR="${ZUK_MIRROR:-http://deb.debian.org/debian}"

deb="${1:-}"
build=false
if [ "$deb" = --build ]; then
    build=true
    deb=
elif [ -z "$deb" ]; then
    for candidate in "$ROOT"/../zuk_*.deb; do
        [ -f "$candidate" ] && { [ -z "$deb" ] || [ "$candidate" -nt "$deb" ]; } && deb=$candidate
    done
fi
out="${2:-$ROOT/shots}"
if ! $build && { [ -z "$deb" ] || [ ! -f "$deb" ]; }; then
    echo "check-package: no .deb given or found; build one with dpkg-buildpackage -us -uc -b" >&2
    exit 2
fi
[ "$(id -u)" -eq 0 ] || {
    echo "check-package: run as root (mmdebstrap and piuparts need it)" >&2
    exit 2
}
command -v mmdebstrap >/dev/null || {
    echo "check-package: mmdebstrap is missing (apt-get install mmdebstrap)" >&2
    exit 2
}
mkdir -p "$out"
out="$(readlink -f -- "$out")"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

if $build; then
    echo "check-package: building $(git -C "$ROOT" rev-parse --short HEAD) on a fresh Debian 12"
    mkdir "$work/src" "$work/built"
    git -C "$ROOT" archive --prefix=zuk/ HEAD | tar -x -C "$work/src"
    # shellcheck disable=SC2016 # $1 is the new system's folder, set by mmdebstrap
    mmdebstrap --variant=buildd --mode=root --quiet \
        --customize-hook='mkdir "$1/build"' \
        --customize-hook="copy-in $work/src/zuk /build" \
        --customize-hook='chroot "$1" apt-get build-dep -y -q /build/zuk >/dev/null' \
        --customize-hook='chroot "$1" sh -c "cd /build/zuk && dpkg-buildpackage -us -uc -b"' \
        --customize-hook='chroot "$1" sh -c "ls -l /build/*.deb"' \
        --customize-hook="sync-out /build $work/built" \
        bookworm /dev/null "$MIRROR" >"$out/package-build.log" 2>&1 || {
        tail -n 40 "$out/package-build.log"
        exit 1
    }
    for candidate in "$work"/built/zuk_*.deb; do deb=$candidate; done
    cp -- "$deb" "$out/"
    echo "check-package: built $(basename "$deb") (log: $out/package-build.log)"
fi
deb="$(readlink -f -- "$deb")"
cp -- "$deb" "$work/zuk.deb"

# Everything inside the new system runs as hooks of mmdebstrap, which mounts /proc, /sys and
# /dev for them; the system itself is thrown away (/dev/null as the target).
cat >"$work/inside.sh" <<'EOF'
#!/bin/sh
# Runs inside the fresh system, as root.
set -eu
export DEBIAN_FRONTEND=noninteractive
packages() { dpkg-query -W -f '${binary:Package}\n' | sort; }
used_kib() { du -sxk / 2>/dev/null | cut -f1; }

packages >/tmp/before.list
before_kib=$(used_kib)
apt-get install -y -q ./tmp/zuk.deb >/tmp/apt.log 2>&1 || { cat /tmp/apt.log; exit 1; }
packages >/tmp/after.list
after_kib=$(used_kib)
pulled=$(comm -13 /tmp/before.list /tmp/after.list | grep -vx zuk | wc -l)
echo "installed zuk $(dpkg-query -W -f '${Version}, Installed-Size ${Installed-Size} KiB' zuk)"
echo "packages pulled in besides zuk: $pulled ($(wc -l </tmp/before.list) in the base system)"
echo "disk used by the installation: $(((after_kib - before_kib) / 1024)) MiB"
dpkg -L zuk | sort >/tmp/zuk.files

# The tools for the screenshot come after the counting, so they are not counted.
apt-get install -y -q --no-install-recommends xvfb xauth x11-apps x11-utils >/dev/null 2>&1
useradd --create-home --shell /bin/sh player
echo "fonts: $(fc-match 'Comic Neue'); $(fc-match 'Liberation Sans'); $(fc-match 'Liberation Mono')"

# A login shell gives the player the PATH an ordinary user has, with /usr/games on it.
su - player -c 'sh /tmp/as-player.sh'

apt-get purge -y -q zuk >/tmp/purge.log 2>&1 || { cat /tmp/purge.log; exit 1; }
if dpkg-query -W -f '${db:Status-Abbrev}\n' zuk 2>/dev/null | grep -q .; then
    echo "zuk still known to dpkg after the purge: $(dpkg-query -W -f '${db:Status-Abbrev}' zuk)"
    exit 1
fi
left=0
while read -r path; do
    # Folders shared with other packages stay; every file of the package must be gone.
    if [ -e "$path" ] && [ ! -d "$path" ]; then
        echo "left after the purge: $path"
        left=1
    fi
done </tmp/zuk.files
for path in /usr/libexec/zuk /usr/share/games/zuk /usr/share/doc/zuk; do
    [ ! -e "$path" ] || { echo "left after the purge: $path"; left=1; }
done
[ "$left" -eq 0 ]
echo "purged: no file of the package left; the player's folder stays in the player's HOME"
EOF

cat >"$work/as-player.sh" <<'EOF'
#!/bin/sh
# Runs inside the fresh system as the player, in a login shell with a fresh HOME.
set -eu
echo "zuk on the player's PATH: $(command -v zuk)"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    zuk 2>/tmp/zuk.err &
    game=$!
    sleep 10
    # The window class the desktop entry names in StartupWMClass.
    for id in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
        xprop -id "$id" WM_CLASS 2>/dev/null | grep "=" || :
    done | sort -u
    xwd -root -silent >/tmp/shot.xwd
    kill "$game"
    wait "$game" 2>/dev/null || :
'
echo "zuk said on stderr: $(cat /tmp/zuk.err)"
echo "the player's folder: $(ls -A ~/.local/share/zuk | tr '\n' ' ')"
zuk-check-words
EOF

echo "check-package: $deb on a fresh Debian 12 (bookworm) from $MIRROR"
# In the hooks mmdebstrap sets $1 to the new system's folder.
# shellcheck disable=SC2016
mmdebstrap --variant=apt --mode=root --quiet \
    --customize-hook="copy-in $work/zuk.deb $work/inside.sh $work/as-player.sh /tmp" \
    --customize-hook='chroot "$1" sh /tmp/inside.sh' \
    --customize-hook="copy-out /tmp/shot.xwd $work" \
    bookworm /dev/null "$MIRROR" 2>&1 | tee "$out/package-check.log"
convert "xwd:$work/shot.xwd" "$out/package-check.png"
echo "screenshot: $out/package-check.png"

if command -v piuparts >/dev/null; then
    echo "check-package: piuparts"
    mmdebstrap --variant=minbase --quiet bookworm "$work/base.tar.gz" "$MIRROR"
    piuparts --distribution=bookworm --mirror="$MIRROR" --basetgz="$work/base.tar.gz" \
        "$deb" >"$work/piuparts.log" 2>&1 || {
        tail -n 40 "$work/piuparts.log"
        exit 1
    }
    grep -E 'PASS:|FAIL:' "$work/piuparts.log" | tee -a "$out/package-check.log"
else
    echo "check-package: piuparts not installed; skipped" | tee -a "$out/package-check.log"
fi
echo "check-package: passed"
