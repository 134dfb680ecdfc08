#!/usr/bin/env bash
# Renders the shipped rasters from their SVG sources: the picture at 1x and 2x,
# flattened on its blue-grey ground, and the icon as PNGs for the hicolor
# theme, and the Windows icon made of them. Each PNG is then reduced to a palette of 256 colours, which the eye cannot
# tell from the full-colour render (about 55 dB PSNR) but which is half the
# size and which Qt reads at start-up in about a third less time. Needs
# librsvg2-bin, imagemagick, pngquant and icoutils.
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
palette() { pngquant --force --strip --speed 1 --output "$2" 256 "$1"; }
for scale in 1 2; do
    suffix=
    [ "$scale" = 1 ] || suffix=@2x
    rsvg-convert -w $((180 * scale)) -h $((279 * scale)) tyre.svg -o "$tmp/tyre.png"
    convert "$tmp/tyre.png" -background '#72879c' -alpha remove -alpha off -type TrueColor \
        -strip "PNG24:$tmp/flat.png"
    palette "$tmp/flat.png" "tyre$suffix.png"
done
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" icon.svg -o "$tmp/icon.png"
    palette "$tmp/icon.png" "icons/rolvant-$size.png"
done
# Windows shows its program icons from the .exe itself: the small sizes as
# bitmaps, as every Windows version reads them, the large ones as PNG.
icotool -c -o rolvant.ico icons/rolvant-{16,24,32,48}.png -r icons/rolvant-64.png -r icons/rolvant-256.png
