#!/bin/sh
# The AppStream metainfo validates, pedantic hints included. The project has no public home yet,
# so it names no homepage: AppStream 1.0 and later warn about that, and that warning alone is
# taken as a hint; older validators do not know the check and run without the exception.
# Usage: metainfo_test.sh APPSTREAMCLI METAINFO
set -u
appstreamcli=$1
metainfo=$2
report=$("$appstreamcli" validate --pedantic --no-net --override=url-homepage-missing=info \
    "$metainfo" 2>&1)
status=$?
case $report in
*"'url-homepage-missing' is not recognized"*)
    exec "$appstreamcli" validate --pedantic --no-net "$metainfo"
    ;;
esac
printf '%s\n' "$report"
exit "$status"
