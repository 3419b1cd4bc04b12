#!/bin/sh
# Renders the game's icon from packaging/icons/zuk.svg into the PNG sizes of the hicolor theme
# (packaging/icons/zuk-SIZE.png); the windows take 16, 32 and 48 from there (ui/resources.qrc).
# Needs rsvg-convert (Debian package librsvg2-bin). The PNGs are kept in the repository, so a
# build does not need this script; run it again after changing the SVG.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
svg="$here/icons/zuk.svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "make_icons.sh: rsvg-convert not found (apt-get install librsvg2-bin)" >&2
    exit 1
fi

for size in 16 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        --output "$here/icons/zuk-$size.png" "$svg"
done
