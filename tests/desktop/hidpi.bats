#!/usr/bin/env bats
# The window on screens of four densities, set as desktops set them (Xft.dpi,
# and under Wine the display scaling of Windows' settings, LogPixels): 96,
# 120, 144 and 192 dpi, scales 1, 1.25, 1.5 and 2. Fractional scales are
# drawn at the nearest whole one, so the window is always 1x or 2x the design
# in device pixels, its outlines whole pixels, its picture drawn 1:1 from the
# raster made for that scale, and no seam between the picture and its outline.
#   ROLVANT=PROGRAM [ROLVANT_WINEPREFIX=PREFIX] TYRE_PNG=1X TYRE_2X_PNG=2X bats hidpi.bats
# Under Wine the prefix's scaling is given back as it was, whatever happens.

load ../harness

setup_file() {
    harness_setup
    . "$BATS_TEST_DIRNAME/xsession.bash"
    xs_start_display 1600x1000
    export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
}

teardown_file() {
    harness_teardown
    [ -z "${ROLVANT_WINEPREFIX:-}" ] || set_windows_dpi 96
}

setup() {
    . "$BATS_TEST_DIRNAME/xsession.bash"
}

set_windows_dpi() { # DPI
    WINEPREFIX=$ROLVANT_WINEPREFIX wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels \
        /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Starts the program at DPI and checks that it is drawn at SCALE, sharp; then closes it.
drawn_at() { # DPI SCALE
    local dpi=$1 scale=$2 tyre=$TYRE_PNG shot p dx dy mismatched=()
    [ "$scale" = 2 ] && tyre=$TYRE_2X_PNG
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
    [ -z "${ROLVANT_WINEPREFIX:-}" ] || set_windows_dpi "$dpi"
    xs_launch_rolvant || fail "the window did not appear"
    xs_wait_ready || fail "the window did not take the focus and stay put"
    xs_client_geometry
    assert_equal "client area ${WIN_W}x${WIN_H}" "client area $((522 * scale))x$((344 * scale))"

    shot=$BATS_FILE_TMPDIR/screen-$dpi.png
    xs_screenshot "$shot"
    px() { xs_pixel "$shot" $((WIN_X + $1 * scale)) $((WIN_Y + $2 * scale)); }
    assert_equal "Shape1's corner $(px 8 8)" "Shape1's corner 000000"
    # Just inside Shape1's line is the window's ground.
    [ "$(xs_pixel "$shot" $((WIN_X + 9 * scale)) $((WIN_Y + 9 * scale)))" != 000000 ] \
        || fail "Shape1's line is more than one design pixel thick"
    # The rows and columns just inside Shape4 belong to the picture, 1:1 from its raster.
    for p in "0 0" "84 0" "0 128" "0 256" "84 256" "168 256"; do
        read -r dx dy <<<"$p"
        dx=$((dx * scale)) dy=$((dy * scale))
        [ "$(xs_pixel "$shot" $((WIN_X + 345 * scale + dx)) $((WIN_Y + 9 * scale + dy)))" \
            = "$(xs_pixel "$tyre" "$dx" "$dy")" ] || mismatched+=("$dx,$dy")
    done
    [ ${#mismatched[@]} -eq 0 ] || fail "the picture is not 1:1 from its raster at ${mismatched[*]}"
    assert_equal "under the picture $(px 445 266)" "under the picture 000000"

    kill "$APP_PID"
    xs_wait_exit 10
}

@test "at 96 dpi the window is drawn at 1x, sharp" {
    drawn_at 96 1
}

@test "at 120 dpi the window is drawn at 1x, sharp" {
    drawn_at 120 1
}

@test "at 144 dpi the window is drawn at 2x, sharp" {
    drawn_at 144 2
}

@test "at 192 dpi the window is drawn at 2x, sharp" {
    drawn_at 192 2
}
