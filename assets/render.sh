#!/usr/bin/env bash
# Renders the shipped rasters from their SVG sources: the picture as 24-bit
# PNGs at 1x and 2x, flattened on its blue-grey ground, and the icon as PNGs
# for the hicolor theme. Needs librsvg2-bin and imagemagick.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for scale in 1 2; do
    suffix=$([ "$scale" = 2 ] && echo @2x || true)
    rsvg-convert -w $((180 * scale)) -h $((279 * scale)) tyre.svg -o "$tmp/tyre.png"
    convert "$tmp/tyre.png" -background '#72879c' -alpha remove -alpha off -type TrueColor \
        -strip "PNG24:tyre$suffix.png"
done
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" icon.svg -o "icons/rolvant-$size.png"
done
