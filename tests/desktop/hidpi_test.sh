#!/usr/bin/env bash
# The window on screens of four densities, set as desktops set them (Xft.dpi,
# and under Wine the display scaling of Windows' settings, LogPixels): 96,
# 120, 144 and 192 dpi, scales 1, 1.25, 1.5 and 2. Fractional scales are
# drawn at the nearest whole one, so the window is always 1x or 2x the design
# in device pixels, its outlines whole pixels, its picture drawn 1:1 from the
# raster made for that scale, and no seam between the picture and its outline.
#   hidpi_test.sh TYRE_PNG TYRE_2X_PNG COMMAND...
# With WINEPREFIX set, the command is a Windows program in that prefix.
set -uo pipefail
tyre1x=$1
tyre2x=$2
shift 2
program=("$@")
. "$(dirname "$0")/xsession.sh"

xs_start_display 1600x1000 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

for setting in "96 1" "120 1" "144 2" "192 2"; do
    set -- $setting
    dpi=$1 scale=$2
    tyre=$([ "$scale" = 2 ] && echo "$tyre2x" || echo "$tyre1x")
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    if [ -n "${WINEPREFIX:-}" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    fi
    check "at $dpi dpi the window appears" xs_launch "Rolvant v1.0" "${program[@]}" || { finish; exit 1; }
    check "at $dpi dpi the window takes the focus and stays put" xs_wait_ready
    xs_client_geometry
    check "at $dpi dpi the client area is ${scale}x the design (${WIN_W}x${WIN_H})" \
        test "${WIN_W}x${WIN_H}" = "$((522 * scale))x$((344 * scale))"

    shot="$XS_DIR/screen-$dpi.png"
    xs_screenshot "$shot"
    px() { xs_pixel "$shot" $((WIN_X + $1 * scale)) $((WIN_Y + $2 * scale)); }
    check "at $dpi dpi Shape1's corner is a whole pixel of ink" test "$(px 8 8)" = 000000
    check "at $dpi dpi inside Shape1's line is the window's ground" \
        test "$(xs_pixel "$shot" $((WIN_X + 9 * scale)) $((WIN_Y + 9 * scale)))" != 000000
    # The rows and columns just inside Shape4 belong to the picture, 1:1 from its raster.
    sharp=yes
    for p in "0 0" "84 0" "0 128" "0 256" "84 256" "168 256"; do
        set -- $p
        dx=$(($1 * scale)) dy=$(($2 * scale))
        [ "$(xs_pixel "$shot" $((WIN_X + 345 * scale + dx)) $((WIN_Y + 9 * scale + dy)))" \
            = "$(xs_pixel "$tyre" "$dx" "$dy")" ] || sharp=no
    done
    check "at $dpi dpi the picture meets its outline and is drawn 1:1 from its raster" test "$sharp" = yes
    check "at $dpi dpi Shape4's bottom line is right under the picture" test "$(px 445 266)" = 000000

    kill "$APP_PID"
    xs_wait_exit 10
done
# Windows keeps its scaling in the prefix: give it back as it was.
[ -z "${WINEPREFIX:-}" ] || wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
finish
