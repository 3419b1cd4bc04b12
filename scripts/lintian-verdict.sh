#!/bin/sh
# Judges lintian's output for one release against the committed list of tags expected there.
#   lintian-verdict.sh RELEASE LINTIAN_OUTPUT EXPECTED_LIST
# EXPECTED_LIST holds lines "release | pattern | reason" (# starts a comment); a pattern is an
# extended regular expression matched against a whole line of lintian's output. Every line that
# a pattern of the release matches is printed as "expected on RELEASE: LINE (reason)"; any other
# line, and any listed pattern that matches no line (the list must stay true), fails the verdict.
# Exit status: 0 when lintian said only what is expected, 1 otherwise, 2 on bad usage.
set -u
if [ $# -ne 3 ] || [ ! -r "$2" ] || [ ! -r "$3" ]; then
    echo "usage: lintian-verdict.sh RELEASE LINTIAN_OUTPUT EXPECTED_LIST" >&2
    exit 2
fi
release=$1
output=$2
list=$3
tab=$(printf '\t')

# The list's entries for this release, one "pattern<TAB>reason" a line.
# A pattern may hold "|" itself: the reason is what follows the last one.
entries=$(awk -v r="$release" '
    /^[[:space:]]*(#|$)/ { next }
    {
        first = index($0, "|")
        last = first
        while ((n = index(substr($0, last + 1), "|")) > 0) last += n
        if (first == last) next
        name = substr($0, 1, first - 1)
        pattern = substr($0, first + 1, last - first - 1)
        reason = substr($0, last + 1)
        gsub(/^[[:space:]]+|[[:space:]]+$/, "", name)
        gsub(/^[[:space:]]+|[[:space:]]+$/, "", pattern)
        gsub(/^[[:space:]]+|[[:space:]]+$/, "", reason)
        if (name == r && pattern != "") print pattern "\t" reason
    }' "$list")

status=0
while IFS= read -r line; do
    [ -n "$line" ] || continue
    reason=""
    while IFS="$tab" read -r pattern why; do
        [ -n "$pattern" ] || continue
        if printf '%s\n' "$line" | grep -Eq -- "$pattern"; then
            reason=$why
            break
        fi
    done <<ENTRIES
$entries
ENTRIES
    if [ -n "$reason" ]; then
        echo "expected on $release: $line ($reason)"
    else
        echo "not expected on $release: $line"
        status=1
    fi
done <"$output"

while IFS="$tab" read -r pattern why; do
    [ -n "$pattern" ] || continue
    if ! grep -Eq -- "$pattern" "$output"; then
        echo "listed for $release but not reported: $pattern ($why)"
        status=1
    fi
done <<ENTRIES
$entries
ENTRIES
exit "$status"
