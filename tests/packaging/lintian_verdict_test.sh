#!/bin/sh
# The package check's lintian verdict: the tags listed for a release, and only those, pass;
# an unlisted tag or a listed tag that lintian no longer reports fails, with the line named.
# Usage: lintian_verdict_test.sh VERDICT_SCRIPT
set -u
verdict=$(readlink -f -- "$1")
tmp=$(mktemp -d)
trap 'rm -rf -- "$tmp"' EXIT
failures=0

cat >"$tmp/list" <<'LIST'
# comment | not | an entry
old | ^W: pkg source: newer-standards-version 9\.9 \(current is 1\.0\)$ | newer policy
old | ^E: pkg: alien-tag (foo|bar)-check | old lintian
new | ^P: pkg source: old-compat 13$ | kept for old
LIST

# case name | release | lintian output (\n between lines) | expected status | text the
# verdict must print
while IFS='|' read -r name release output want text; do
    # shellcheck disable=SC2059 # the table writes its line breaks as \n
    printf "$output" >"$tmp/output"
    sh "$verdict" "$release" "$tmp/output" "$tmp/list" >"$tmp/said" 2>&1
    status=$?
    if [ "$status" -ne "$want" ] || { [ -n "$text" ] && ! grep -qF -- "$text" "$tmp/said"; }; then
        echo "FAILED: $name: status $status (want $want); it said:" >&2
        sed 's/^/    /' "$tmp/said" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
all listed tags, nothing else|old|W: pkg source: newer-standards-version 9.9 (current is 1.0)\nE: pkg: alien-tag bar-check [x:3]\n|0|expected on old: E: pkg: alien-tag bar-check [x:3] (old lintian)
a tag of another release|old|W: pkg source: newer-standards-version 9.9 (current is 1.0)\nE: pkg: alien-tag foo-check\nP: pkg source: old-compat 13\n|1|not expected on old: P: pkg source: old-compat 13
a listed tag no longer reported|old|W: pkg source: newer-standards-version 9.9 (current is 1.0)\n|1|listed for old but not reported: ^E: pkg: alien-tag (foo|bar)-check (old lintian)
a listed tag with other details|old|W: pkg source: newer-standards-version 9.9 (current is 2.0)\nE: pkg: alien-tag foo-check\n|1|not expected on old: W: pkg source: newer-standards-version 9.9 (current is 2.0)
another release's entries not demanded|new|P: pkg source: old-compat 13\n|0|expected on new: P: pkg source: old-compat 13 (kept for old)
no entries and no tags|none||0|
no entries but a tag|none|I: pkg: something\n|1|not expected on none: I: pkg: something
CASES

if sh "$verdict" old "$tmp/missing" "$tmp/list" >/dev/null 2>&1; then
    echo "FAILED: a missing lintian output passed" >&2
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
