#!/usr/bin/env bats
# Starts the real program on a real display under metacity, uses it as a
# person would, and checks what the screen shows. The checks run in order,
# on the one window, as a user goes from one step to the next.
#   ROLVANT=PROGRAM TYRE_PNG=PICTURE ICON_SIZES="16 24 ..." [SCREENSHOT_OUT=FILE.png] bats desktop.bats
# ICON_SIZES are the sizes of the icon the window is built with.

load ../harness
load window

setup_file() {
    window_setup_file pl_PL.UTF-8
}

@test "the window appears" {
    [ -n "$WIN" ]
}

@test "the window takes the focus and stays put" {
    xs_wait_ready
}

# The frame: fixed size, no title-bar buttons, centred on the screen.
@test "minimum and maximum size are both 522 by 344" {
    run xprop -id "$WIN" WM_NORMAL_HINTS
    assert_line --partial 'minimum size: 522 by 344'
    assert_line --partial 'maximum size: 522 by 344'
}

@test "the window manager is offered no minimise, maximise or close" {
    local motif functions
    motif=$(xprop -id "$WIN" _MOTIF_WM_HINTS | sed 's/.*= //')
    functions=$(cut -d, -f2 <<<"$motif" | tr -d ' ')
    # MWM functions: minimise 0x8, maximise 0x10, close 0x20, resize 0x2.
    [ $((functions & 0x38)) -eq 0 ] || fail "the hints are $motif"
}

@test "the client area is 522 by 344" {
    xs_client_geometry
    assert_equal "${WIN_W}x${WIN_H}" 522x344
}

# The whole frame, title bar included, is centred on the 1024x768 screen.
@test "the frame is centred" {
    local frame fx fy extents left right top bottom fw fh dx dy
    xs_client_geometry
    frame=$(xs_window_info -frame)
    fx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$frame")
    fy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$frame")
    extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    fw=$((WIN_W + left + right)) fh=$((WIN_H + top + bottom))
    dx=$((2 * (fx - left) + fw - 1024)) dy=$((2 * (fy - top) + fh - 768))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && [ "$top" -gt 0 ] \
        || fail "frame ${fw}x${fh} at $((fx - left)),$((fy - top))"
}

@test "the window offers its icon at every size it is built with" {
    local size expected=""
    for size in $ICON_SIZES; do expected+="Icon ($size x $size)"$'\n'; done
    run bash -c "xprop -id $WIN _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -V"
    assert_output "$(sort -V <<<"${expected%$'\n'}")"
}

# Type a width as a user would and read the results back through the clipboard.
@test "the results follow a typed width" {
    xs_type_into Text3 185
    assert_equal "$(xs_read_box Text7)" 589,2
    assert_equal "$(xs_read_box Text9)" -37
    assert_equal "$(xs_read_box Text13)" 139,95
}

@test "retyping the start-up width restores the speed difference" {
    xs_type_into Text3 165
    assert_equal "$(xs_read_box Text10)" -1,63
}
# Qt's Polish texts in the context menu: keystrokes.bats, for this build and
# the Windows one.

@test "the keypad's decimal key types a comma, and the results follow" {
    xs_type_into Text5 55
    xdotool key --clearmodifiers KP_Decimal
    xdotool type --delay 30 5
    assert_equal "$(xs_read_box Text5)" 55,5
    assert_equal "$(xs_read_box Text7)" 513,35
    xs_type_into Text5 70
}

# A size selected in another program, pasted with the middle button, fills
# its tyre's three boxes.
@test "a tyre size pasted with the middle button fills the reference's boxes" {
    printf '%s' "205/55 R16 91V" | xclip -i -selection primary
    xs_click Text3 2
    assert_equal "$(xs_read_box Text1) $(xs_read_box Text3) $(xs_read_box Text5)" "16 205 55"
    xs_type_into Text1 13
    xs_type_into Text3 165
    xs_type_into Text5 70
    assert_equal "$(xs_read_box Text7)" 561,2
}

# What the screen shows: the outlines and the clipped picture, with the focus
# back in Text1, as at start.
@test "the outlines are drawn and the picture is shown, cut off at its box" {
    local shot=$BATS_FILE_TMPDIR/screen.png p
    xs_click Text1
    xs_screenshot "$shot"
    xs_client_geometry
    px() { xs_pixel "$shot" $((WIN_X + $1)) $((WIN_Y + $2)); }
    assert_equal "Shape1 $(px 8 8)$(px 336 128)" "Shape1 000000000000"
    assert_equal "Shape2 $(px 8 136)$(px 336 208)" "Shape2 000000000000"
    assert_equal "Shape3 $(px 8 216)$(px 336 336)" "Shape3 000000000000"
    assert_equal "Shape4 $(px 344 8)$(px 515 266)" "Shape4 000000000000"
    for p in "0 0" "84 128" "168 256" "20 240"; do
        read -r x y <<<"$p"
        assert_equal "picture $p: $(px $((345 + x)) $((9 + y)))" "picture $p: $(xs_pixel "$TYRE_PNG" "$x" "$y")"
    done
    assert_equal "right of the picture: $(px 514 100)" "right of the picture: $(px 520 100)"
    if [ -n "${SCREENSHOT_OUT:-}" ]; then
        local extents left top
        extents=$(xprop -id "$WIN" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')
        IFS=, read -r left _ top _ <<<"$extents"
        convert "$shot" -crop "$((WIN_W + 2 * left))x$((WIN_H + top + left))+$((WIN_X - left))+$((WIN_Y - top))" \
            +repage "$SCREENSHOT_OUT"
    fi
}

# Return on the focused "Zamknij" ends the program at once, with status 0.
@test "Return on Zamknij ends the program with status 0" {
    xs_click Text13 # the last box before the button
    xdotool key --clearmodifiers Tab Return
    xs_wait_exit 10
    assert_equal "$APP_STATUS" 0
}
