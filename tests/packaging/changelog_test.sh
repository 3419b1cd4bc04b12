#!/bin/sh
# The build reads its version, date and release notes from debian/changelog: each case is a
# changelog and what the build must read from it, or that it must refuse it. Where dpkg's own
# parser is installed, it must read the same version and date from each good changelog.
# Usage: changelog_test.sh CMAKE READER
set -u
cmake=$1
reader=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# check NAME: reads $work/changelog and compares with $work/expected.
check() {
    if ! "$cmake" -DCHANGELOG="$work/changelog" -DOUTPUT="$work/read" -P "$reader" \
        >"$work/log" 2>&1; then
        fail "$1: refused"
        cat "$work/log"
        return
    fi
    diff -u "$work/expected" "$work/read" || fail "$1: read differently"
    if command -v dpkg-parsechangelog >/dev/null; then
        version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
        # The day as written, in the entry's own time zone.
        day=$(dpkg-parsechangelog -l "$work/changelog" -S Date | awk '{print $2, $3, $4}')
        dpkg="ZUK_VERSION=${version#*:} ZUK_RELEASE_DATE=$(date -u -d "$day" +%F)"
        ours="$(grep '^ZUK_VERSION=' "$work/read") $(grep '^ZUK_RELEASE_DATE=' "$work/read")"
        [ "$dpkg" = "$ours" ] || fail "$1: dpkg reads $dpkg"
    fi
}

# refused NAME MESSAGE: reading $work/changelog must fail and say MESSAGE.
refused() {
    if "$cmake" -DCHANGELOG="$work/changelog" -DOUTPUT="$work/read" -P "$reader" \
        >"$work/log" 2>&1; then
        fail "$1: accepted"
    elif ! grep -q "$2" "$work/log"; then
        fail "$1: no '$2' in"
        cat "$work/log"
    fi
}

entry() { # version, date line, change lines...
    printf 'zuk (%s) unstable; urgency=medium\n\n' "$1"
    date=$2
    shift 2
    printf '%s\n' "$@"
    printf '\n -- The Zuk developers <zuk-game@example.org>  %s\n' "$date"
}

# Two entries: the newest one is the build's; every entry is a release, with its changes.
{
    entry 1.1.0 'Mon,  1 Mar 2027 10:00:00 +0100' '  [ A. Player ]' \
        '  * Scores <25> & "more"; shown [at once].' '  * A change that runs' \
        '    over two lines.'
    echo
    entry 1.0.0 'Thu, 17 Dec 2026 08:00:00 +0000' '  * Initial release.'
} >"$work/changelog"
cat >"$work/expected" <<'END'
ZUK_VERSION=1.1.0
ZUK_VERSION_NUMBERS=1.1.0
ZUK_RELEASE_DATE=2027-03-01
    <release version="1.1.0" date="2027-03-01">
      <description>
        <ul>
          <li>Scores &lt;25&gt; &amp; &quot;more&quot;; shown [at once].</li>
          <li>A change that runs over two lines.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2026-12-17">
      <description>
        <ul>
          <li>Initial release.</li>
        </ul>
      </description>
    </release>
END
check "two entries"

# An epoch is no part of the version shown; a Debian revision and a pre-release mark are, but
# CMake's project version takes the numbers only.
for case in "2:1.4.0-1 1.4.0-1 1.4.0" "1.1.0~rc1 1.1.0~rc1 1.1.0" "3 3 3"; do
    set -- $case
    entry "$1" 'Wed, 31 Dec 2025 23:59:59 -0100' '  * Changed.' >"$work/changelog"
    cat >"$work/expected" <<END
ZUK_VERSION=$2
ZUK_VERSION_NUMBERS=$3
ZUK_RELEASE_DATE=2025-12-31
    <release version="$2" date="2025-12-31">
      <description>
        <ul>
          <li>Changed.</li>
        </ul>
      </description>
    </release>
END
    check "version $1"
done

entry 1.0.0 'Thu, 17 Dec 2026 08:00:00 +0000' '  * Initial release.' | head -n 3 >"$work/changelog"
refused "an entry without its closing line" "has no closing line"
: >"$work/changelog"
refused "an empty changelog" "holds no entry"
entry v1.0 'Thu, 17 Dec 2026 08:00:00 +0000' '  * Initial release.' >"$work/changelog"
refused "a version that is not a number" "not start with"
rm "$work/changelog"
refused "no changelog" "is missing"

[ "$failures" -eq 0 ] && echo "all changelog cases read as expected"
