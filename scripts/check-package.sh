#!/usr/bin/env bash
# Checks the Debian package on a freshly made Debian system of one release, as a sponsor and a
# player meet it:
#   1. builds the package (source and binary) of the committed HEAD on a clean system of that
#      release that has only the build dependencies debian/control declares (the package build
#      runs the project's tests), then runs that release's lintian (-I -E --pedantic) on it: any
#      tag that is not overridden fails the check;
#   2. installs the built package on a second clean system with apt-get, starts the game for an
#      ordinary user with a fresh HOME under a virtual X server (screenshot saved), runs
#      zuk-check-words, runs the package's autopkgtests with the null runner, purges the
#      package and checks that nothing of it is left;
#   3. runs piuparts (install, remove and purge on its own system).
#
#   scripts/check-package.sh RELEASE [OUT_FOLDER]
#
# RELEASE is bookworm, trixie or sid. OUT_FOLDER (default shots/) receives, named after the
# release: package-build-RELEASE.log, lintian-RELEASE.txt, lintian-verdict-RELEASE.txt,
# package-check-RELEASE.log (with the autopkgtest summary), package-check-RELEASE.png,
# autopkgtest-RELEASE/ and the built packages.
# Needs root, mmdebstrap and network access to a Debian mirror (ZUK_MIRROR, default
# http://deb.debian.org/debian). The downloaded packages and piuparts' base system are kept in
# ZUK_CHECK_CACHE (default ~/.cache/zuk-check-package) so that a second run is quicker; the
# systems themselves are made anew every time. Takes many minutes; not part of
# scripts/run-tests.sh.
set -euo pipefail
# The whole script is read before it runs, so editing it while a check runs changes nothing.
{
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MIRROR="${ZUK_MIRROR:-http://deb.debian.org/debian}"
CACHE="${ZUK_CHECK_CACHE:-$HOME/.cache/zuk-check-package}"

release="${1:-}"
case $release in
bookworm | trixie | sid) ;;
*)
    echo "usage: check-package.sh bookworm|trixie|sid [OUT_FOLDER]" >&2
    exit 2
    ;;
esac
out="${2:-$ROOT/shots}"
[ "$(id -u)" -eq 0 ] || {
    echo "check-package: run as root (mmdebstrap and piuparts need it)" >&2
    exit 2
}
command -v mmdebstrap >/dev/null || {
    echo "check-package: mmdebstrap is missing (apt-get install mmdebstrap)" >&2
    exit 2
}
mkdir -p "$out" "$CACHE/archives-$release"
out="$(readlink -f -- "$out")"
work="$(mktemp -d)"
trap 'rm -rf -- "$work"' EXIT

# A fresh system of the release, thrown away after its hooks ran (/dev/null as the target); its
# downloaded packages are taken from and added to the cache. A snapshot mirror's release files
# may be past their Valid-Until date, so apt does not check it. In the hooks mmdebstrap sets $1
# to the new system's folder.
fresh_system() { # variant, hook options...
    local variant=$1
    shift
    # shellcheck disable=SC2016
    mmdebstrap --variant="$variant" --mode=root --quiet \
        --aptopt='Acquire::Check-Valid-Until "false"' --skip=essential/unlink \
        --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
        --setup-hook="sync-in $CACHE/archives-$release /var/cache/apt/archives" \
        "$@" \
        --customize-hook="sync-out /var/cache/apt/archives $CACHE/archives-$release" \
        "$release" /dev/null "$MIRROR"
}

echo "check-package: building $(git -C "$ROOT" rev-parse --short HEAD) on a fresh $release"
mkdir "$work/src" "$work/built"
git -C "$ROOT" archive --prefix=zuk/ HEAD | tar -x -C "$work/src"
cat >"$work/build.sh" <<'BUILD'
#!/bin/sh
# Runs inside the fresh build system, as root.
set -eu
export DEBIAN_FRONTEND=noninteractive
apt-get build-dep -y -q /build/zuk >/dev/null
cd /build/zuk
dpkg-buildpackage -us -uc
cd /build
ls -l /build/*.deb
apt-get install -y -q --no-install-recommends lintian >/dev/null
lintian --version
# Every tag counts, down to the pedantic and experimental ones; overridden tags stay silent.
# Lintian runs as an ordinary user, as it asks to.
runuser -u nobody -- env HOME=/tmp lintian -I -E --pedantic /build/zuk_*.changes \
    >/build/lintian.txt 2>&1 || :
# What the hardening check finds in each program, for the record.
if [ -s /build/hardening-check ]; then
    dpkg-deb -x /build/zuk_*.deb /build/unpacked
    for program in usr/libexec/zuk/zuk usr/games/zuk-check-words; do
        perl /build/hardening-check --verbose "/build/unpacked/$program" || :
    done
fi
mkdir /build/out
mv /build/zuk_* /build/lintian.txt /build/out/
BUILD
cp /usr/bin/hardening-check "$work/hardening-check" 2>/dev/null || : >"$work/hardening-check"
# shellcheck disable=SC2016
fresh_system buildd \
    --customize-hook='mkdir "$1/build"' \
    --customize-hook="copy-in $work/src/zuk $work/build.sh /build" \
    --customize-hook="copy-in $work/hardening-check /build" \
    --customize-hook='chroot "$1" sh /build/build.sh' \
    --customize-hook="sync-out /build/out $work/built" \
    >"$out/package-build-$release.log" 2>&1 || {
    tail -n 60 "$out/package-build-$release.log"
    echo "check-package: the build on $release failed (log: $out/package-build-$release.log)"
    exit 1
}
cp -- "$work"/built/zuk_* "$out/"
cp -- "$work/built/lintian.txt" "$out/lintian-$release.txt"
deb="$(echo "$work"/built/zuk_*.deb)"
echo "check-package: built $(basename "$deb") (log: $out/package-build-$release.log)"
# Qt's private classes tie the package to one Qt release; only a Qt that does not follow a late
# screen reader by itself should need them. What the program links of them, and what that makes
# the package depend on, for the record.
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
echo "check-package: Qt private symbols the game links: $(objdump -T "$work/unpacked/usr/libexec/zuk/zuk" |
    grep -c 'Qt_6_PRIVATE_API' || :)"
echo "check-package: depends on: $(dpkg-deb -f "$deb" Depends)"
grep -E '^[0-9]+% tests passed|^Total Test time|^end-to-end tests skipped' \
    "$out/package-build-$release.log" || :
echo "check-package: lintian of $release said:"
if [ -s "$out/lintian-$release.txt" ]; then
    sed 's/^/  /' "$out/lintian-$release.txt"
else
    echo "  (nothing)"
fi
# Only the tags the committed list expects on this release, each for its reason, may appear,
# and every one listed must still appear. The other checks still run, so one run shows every
# finding.
lintian_clean=true
sh "$work/src/zuk/scripts/lintian-verdict.sh" "$release" "$out/lintian-$release.txt" \
    "$work/src/zuk/scripts/check-package-expected-tags" >"$out/lintian-verdict-$release.txt" ||
    lintian_clean=false
sed 's/^/  /' "$out/lintian-verdict-$release.txt"
cp -- "$deb" "$work/zuk.deb"
cp -r -- "$work/src/zuk" "$work/source"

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
apt-get install -y -q --no-install-recommends passwd xvfb xauth x11-apps x11-utils \
    >/dev/null 2>&1
useradd --create-home --shell /bin/sh player
echo "fonts: $(fc-match 'Comic Neue'); $(fc-match 'Liberation Sans'); $(fc-match 'Liberation Sans Narrow'); $(fc-match 'Liberation Mono')"

# A login shell gives the player the PATH an ordinary user has, with /usr/games on it.
su - player -c 'sh /tmp/as-player.sh'

# The package's own tests, on the installed package, with the null runner: this system is
# the test bed.
apt-get install -y -q --no-install-recommends autopkgtest >/dev/null 2>&1
status=0
autopkgtest --output-dir /tmp/autopkgtest /tmp/zuk.deb /tmp/source -- null \
    >/tmp/autopkgtest.log 2>&1 || status=$?
echo "autopkgtest summary (exit status $status):"
cat /tmp/autopkgtest/summary
[ "$status" -eq 0 ] || { tail -n 60 /tmp/autopkgtest.log; exit 1; }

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
# A desktop session has a UTF-8 locale; the bare system has none, and Qt would say so.
export LANG=C.UTF-8
echo "zuk on the player's PATH: $(command -v zuk)"
# Starts the game on a virtual X server for ten seconds and saves the screen as
# /tmp/shot$1.xwd and what it said on stderr as /tmp/zuk$1.err; further arguments are settings
# of its environment.
start_game() {
    name=$1
    shift
    xvfb-run -a -s "-screen 0 1024x768x24" env "$@" NAME="$name" sh -c '
        zuk 2>/tmp/zuk$NAME.err &
        game=$!
        sleep 10
        # The window class the desktop entry names in StartupWMClass.
        for id in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
            xprop -id "$id" WM_CLASS 2>/dev/null | grep "=" || :
        done | sort -u
        xwd -root -silent >/tmp/shot$NAME.xwd
        kill "$game"
        wait "$game" 2>/dev/null || :
    '
}
start_game "" LANG=C.UTF-8
echo "zuk said on stderr: $(cat /tmp/zuk.err)"
# And once more on a German desktop: the game's own catalogue and help, and Qt's.
start_game -de LANGUAGE=de
echo "zuk in German said on stderr: $(cat /tmp/zuk-de.err)"
echo "the player's folder: $(ls -A ~/.local/share/zuk | tr '\n' ' ')"
zuk-check-words
EOF

echo "check-package: $(basename "$deb") on a fresh $release from $MIRROR"
# shellcheck disable=SC2016
fresh_system apt \
    --customize-hook="copy-in $work/zuk.deb $work/inside.sh $work/as-player.sh $work/source /tmp" \
    --customize-hook='chroot "$1" sh /tmp/inside.sh' \
    --customize-hook="copy-out /tmp/shot.xwd /tmp/shot-de.xwd /tmp/autopkgtest $work" \
    2>&1 | tee "$out/package-check-$release.log"
convert "xwd:$work/shot.xwd" "$out/package-check-$release.png"
convert "xwd:$work/shot-de.xwd" "$out/package-check-$release-de.png"
rm -rf -- "$out/autopkgtest-$release"
cp -r -- "$work/autopkgtest" "$out/autopkgtest-$release"
echo "screenshot: $out/package-check-$release.png"

if command -v piuparts >/dev/null; then
    echo "check-package: piuparts"
    base="$CACHE/piuparts-$release.tar.gz"
    # A base system a week old is made anew, so piuparts starts from the release as it is.
    if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
        mmdebstrap --variant=minbase --quiet --aptopt='Acquire::Check-Valid-Until "false"' \
            "$release" "$base.new.tar.gz" "$MIRROR"
        mv -- "$base.new.tar.gz" "$base"
    fi
    # Debian 13's debconf keeps the folder it unpacks any package's templates into (the
    # dependencies have some); it is debconf's, not the package's.
    piuparts --distribution="$release" --mirror="$MIRROR" --basetgz="$base" \
        --ignore=/var/cache/debconf/tmp.ci/ "$deb" >"$work/piuparts.log" 2>&1 || {
        tail -n 40 "$work/piuparts.log"
        exit 1
    }
    grep -E 'PASS:|FAIL:' "$work/piuparts.log" | tee -a "$out/package-check-$release.log"
else
    echo "check-package: piuparts not installed; skipped" | tee -a "$out/package-check-$release.log"
fi
if ! $lintian_clean; then
    echo "check-package: failed on $release: lintian's tags are not the expected ones (see above)"
    exit 1
fi
echo "check-package: passed on $release"
exit
}
