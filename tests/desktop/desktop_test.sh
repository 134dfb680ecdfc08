#!/usr/bin/env bash
# Starts the real program on a real display under metacity, uses it as a
# person would, and checks what the screen shows.
#   desktop_test.sh ROLVANT TYRE_PNG [SCREENSHOT_OUT]
set -uo pipefail
rolvant=$1
tyre=$2
screenshot_out=${3:-}
. "$(dirname "$0")/xsession.sh"

xs_start_display 1024x768 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
check "the window appears" xs_launch "Rolvant v1.0" "$rolvant" || { cat "$XS_DIR/app.log"; finish; exit 1; }
check "the window takes the focus and stays put" xs_wait_ready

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
# The whole frame, title bar included, is centred on the 1024x768 screen.
frame=$(xwininfo -id "$WIN" -frame)
fx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$frame")
fy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$frame")
extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')
IFS=, read -r left right top bottom <<<"$extents"
fw=$((WIN_W + left + right)) fh=$((WIN_H + top + bottom))
dx=$((2 * (fx - left) + fw - 1024)) dy=$((2 * (fy - top) + fh - 768))
check "the frame is centred (frame ${fw}x${fh} at $((fx - left)),$((fy - top)))" \
    test "${dx#-}" -le 2 -a "${dy#-}" -le 2 -a "$top" -gt 0
icons=$(xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
check "the window offers its icon at every size shipped ($icons)" \
    test "$icons" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) "

# Type a width as a user would and read the results back through the clipboard.
xs_click Text3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "185"
check "Text7 follows the typed width" test "$(xs_read_box Text7)" = "589,2"
check "Text9 shows the new difference" test "$(xs_read_box Text9)" = "-37"
check "Text13 shows the new speed" test "$(xs_read_box Text13)" = "139,95"
xs_click Text3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "165"
check "retyping the start-up width restores Text10" test "$(xs_read_box Text10)" = "-1,63"
# Qt's Polish texts in the context menu: keystrokes_test.sh, for this build
# and the Windows one.

# The keypad's decimal key types the Polish comma.
xs_click Text5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "55"
xdotool key --clearmodifiers KP_Decimal
xdotool type --delay 30 "5"
check "the keypad's decimal key types a comma" test "$(xs_read_box Text5)" = "55,5"
check "Text7 follows the profile typed with it" test "$(xs_read_box Text7)" = "513,35"
xs_click Text5
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 30 "70"

# What the screen shows: the outlines and the clipped picture.
xs_click Text1 # focus back in Text1, as at start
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
    convert "$shot" -crop "$((WIN_W + 2 * left))x$((WIN_H + top + left))+$((WIN_X - left))+$((WIN_Y - top))" +repage "$screenshot_out"
    echo "screenshot saved to $screenshot_out"
fi

# Return on the focused "Zamknij" ends the program at once, with status 0.
xs_click Text13 # the last box before the button
xdotool key --clearmodifiers Tab Return
xs_wait_exit 10
check "Return on Zamknij ends the program with status 0 (status $APP_STATUS)" test "$APP_STATUS" = 0

finish
