#!/bin/sh
# The checker's --version, the manual pages and the metainfo's newest release carry the version
# and date of the newest debian/changelog entry, as dpkg reads it.
# Usage: version_test.sh CHANGELOG CHECKER METAINFO PAGE...
set -u
changelog=$1
checker=$2
metainfo=$3
shift 3
version=$(dpkg-parsechangelog -l "$changelog" -S Version) || exit 1
version=${version#*:}
# The day as written, in the entry's own time zone.
day=$(dpkg-parsechangelog -l "$changelog" -S Date | awk '{print $2, $3, $4}')
date=$(date -u -d "$day" +%F) || exit 1
echo "debian/changelog: $version of $date"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

said=$("$checker" --version)
[ "$said" = "zuk-check-words $version" ] || fail "the checker says '$said'"
for page in "$@"; do
    header=$(sed -n '1{/^\.TH /p}' "$page")
    case $header in
    *" $date \"Zuk !! $version\" "*) ;;
    *) fail "$page begins '$header'" ;;
    esac
done
release=$(grep -m1 '<release ' "$metainfo" | sed 's/^ *//')
[ "$release" = "<release version=\"$version\" date=\"$date\">" ] ||
    fail "the metainfo's newest release is '$release'"
[ "$failures" -eq 0 ]
