#!/bin/sh
# Renders the PNG icons of the desktop's icon theme from the two drawings beside this
# script: zonemap-16.svg for 16 pixels, zonemap.svg for every larger size. The PNGs are
# kept in the repository, so a build needs no SVG renderer; run this again (it needs
# rsvg-convert, Debian package librsvg2-bin) only after changing a drawing.
set -eu
cd "$(dirname "$0")"
mkdir -p png
rsvg-convert -w 16 -h 16 zonemap-16.svg -o png/zonemap-16.png
for size in 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" zonemap.svg -o "png/zonemap-$size.png"
done
