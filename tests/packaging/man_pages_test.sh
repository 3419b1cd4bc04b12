#!/bin/sh
# The manual pages format without a warning from man and groff (as lintian checks them).
# Usage: man_pages_test.sh PAGE...
set -u
failures=0
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAILED: $page"
        printf '%s\n' "$warnings"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
