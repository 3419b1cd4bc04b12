#!/bin/sh
# The package's maintainer, the AppStream metainfo and the About window name one project address.
# Usage: project_address_test.sh SOURCE_FOLDER
set -u
src=$1
maintainer=$(sed -n 's/^Maintainer: .*<\(.*\)>$/\1/p' "$src/debian/control")
metainfo=$(sed -n 's|.*<update_contact>\(.*\)</update_contact>.*|\1|p' \
    "$src"/packaging/*.metainfo.xml.in)
about=$(sed -n 's/.*kContact = "\(.*\)";/\1/p' "$src/ui/about_window.cpp")
echo "maintainer: $maintainer; metainfo: $metainfo; About window: $about"
[ -n "$maintainer" ] && [ "$maintainer" = "$metainfo" ] && [ "$maintainer" = "$about" ]
