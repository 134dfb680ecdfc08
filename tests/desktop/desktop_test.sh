#!/usr/bin/env bash
# Starts the real program on a real display under metacity, uses it as a
# person would, and checks what the screen shows.
#   desktop_test.sh ROLVANT TYRE_BITMAP [SCREENSHOT_OUT]
set -uo pipefail
rolvant=$1
tyre=$2
screenshot_out=${3:-}
. "$(dirname "$0")/xsession.sh"

xs_start_display 1024x768 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
check "the window appears" xs_launch "Rolvant v1.0" "$rolvant" || { cat "$XS_DIR/app.log"; finish; exit 1; }
sleep 0.5

# The frame: fixed size, no title-bar buttons, centred on the screen.
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
check "minimum and maximum size are both 522 by 344" \
    bash -c "grep -q 'minimum size: 522 by 344' <<<'$hints' && grep -q 'maximum size: 522 by 344' <<<'$hints'"
motif=$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(cut -d, -f2 <<<"$motif" | tr -d ' ')
# MWM functions: minimise 0x8, maximise 0x10, close 0x20, resize 0x2.
check "the window manager is offered no minimise, maximise or close ($motif)" \
    test $((functions & 0x38)) -eq 0
xs_client_geometry
check "the client area is 522 by 344 (${WIN_W}x${WIN_H})" test "${WIN_W}x${WIN_H}" = 522x344
check "the window is centred (at $WIN_X,$WIN_Y)" \
    test $((WIN_X - 251)) -le 1 -a $((251 - WIN_X)) -le 1 -a $((WIN_Y - 212)) -le 1 -a $((212 - WIN_Y)) -le 1

# Type a width as a user would and read the results back through the clipboard.
xs_click 150 81 # Text3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "185"
check "Text7 follows the typed width" test "$(xs_read_box 150 161)" = "589,2"
check "Text9 shows the new difference" test "$(xs_read_box 210 185)" = "-37"
check "Text13 shows the new speed" test "$(xs_read_box 176 313)" = "139,95"
xs_click 150 81
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "165"
check "retyping the start-up width restores Text10" test "$(xs_read_box 176 241)" = "-1,63"

# What the screen shows: the outlines and the clipped picture.
xs_click 150 57 # focus back in Text1, as at start
sleep 0.3
shot="$XS_DIR/screen.png"
xs_screenshot "$shot"
px() { xs_pixel "$shot" $((WIN_X + $1)) $((WIN_Y + $2)); }
check "Shape1's outline is drawn" test "$(px 8 8)$(px 336 128)" = "000000000000"
check "Shape2's outline is drawn" test "$(px 8 136)$(px 336 208)" = "000000000000"
check "Shape3's outline is drawn" test "$(px 8 216)$(px 336 336)" = "000000000000"
check "Shape4 frames the picture" test "$(px 344 8)$(px 515 266)" = "000000000000"
for p in "0 0" "84 128" "168 256" "20 240"; do
    set -- $p
    check "the picture shows its pixel $1,$2" test "$(px $((345 + $1)) $((9 + $2)))" = "$(xs_pixel "$tyre" "$1" "$2")"
done
ground=$(px 520 100)
check "the picture is cut off at the box's right edge" test "$(px 514 100)" = "$ground"

if [ -n "$screenshot_out" ]; then
    frame=$(xwininfo -id "$WIN" -frame)
    fx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$frame")
    fy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$frame")
    top=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
    left=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f1 | tr -d ' ')
    convert "$shot" -crop "$((WIN_W + 2 * left))x$((WIN_H + top + left))+$((WIN_X - left))+$((WIN_Y - top))" +repage "$screenshot_out"
    echo "screenshot saved to $screenshot_out"
fi

# "Zamknij" ends the program at once, with status 0.
xs_click 429 305
xs_wait_exit 10
check "Zamknij ends the program with status 0 (status $APP_STATUS)" test "$APP_STATUS" = 0

finish
