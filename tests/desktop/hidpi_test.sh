#!/usr/bin/env bash
# The window on a screen at twice the density (QT_SCALE_FACTOR=2): twice as
# large in device pixels, the same proportions, and the picture drawn from
# its 2x raster, so it stays sharp.
#   hidpi_test.sh ROLVANT TYRE_2X_BITMAP [SCREENSHOT_OUT]
set -uo pipefail
rolvant=$1
tyre2x=$2
screenshot_out=${3:-}
. "$(dirname "$0")/xsession.sh"

xs_start_display 1600x1000 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8 QT_SCALE_FACTOR=2
check "the window appears" xs_launch "Rolvant v1.0" "$rolvant" || { finish; exit 1; }
sleep 0.8
xs_client_geometry
check "the client area is 1044 by 688 device pixels (${WIN_W}x${WIN_H})" test "${WIN_W}x${WIN_H}" = 1044x688

shot="$XS_DIR/screen.png"
xs_screenshot "$shot"
px() { xs_pixel "$shot" $((WIN_X + $1)) $((WIN_Y + $2)); }
# Shape1's corner at twice its place, its line twice as thick.
check "Shape1's line is two device pixels wide at (16,16)" \
    test "$(px 16 16)$(px 17 17)" = "000000000000"
check "inside Shape1's line is the window's ground" test "$(px 18 18)" != "000000"
check "Shape3's far corner is at twice its place" test "$(px 673 673)$(px 672 672)" = "000000000000"
check "Shape4's right edge is at twice its place" test "$(px 1031 300)$(px 1030 300)" = "000000000000"
# The picture, pixel for pixel from the 2x raster: not an enlarged 1x one.
sharp=yes
for p in "1 1" "168 256" "169 257" "41 480" "300 100" "337 513"; do
    set -- $p
    [ "$(px $((690 + $1)) $((18 + $2)))" = "$(xs_pixel "$tyre2x" "$1" "$2")" ] || sharp=no
done
check "the picture is drawn 1:1 from its 2x raster" test "$sharp" = yes
check "the picture is cut at twice the box's width" test "$(px 1028 100)" = "$(px 1036 100)"

if [ -n "$screenshot_out" ]; then
    convert "$shot" -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage "$screenshot_out"
fi
finish
