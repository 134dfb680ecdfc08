#!/usr/bin/env bash
# Types each row of keystrokes.tsv into the real window on a real display
# (Xvfb with metacity) with xdotool, and reads every box back through the
# clipboard, as a user would copy it. The same table serves the Linux program
# and the installed Windows one under Wine, so both show the same texts; last,
# a paste through the Polish context menu.
#   keystrokes_test.sh COMMAND...   the command that starts the program
# The locale comes from LC_ALL: a Polish one types and reads commas, any other dots.
set -uo pipefail
here=$(dirname "$0")
. "$here/xsession.sh"

case ${LC_ALL:-} in
pl_*) local_text() { cat; } ;;
*) local_text() { tr ',.' '.,'; } ;;
esac
declare -A start_up=([Text1]=13 [Text2]=13 [Text3]=165 [Text4]=185 [Text5]=70 [Text6]=60)

# Selects a box's text and types the keys into it, '<' as Backspace.
type_into() { # BOX KEYS
    local keys=$2 i c
    xs_click "$1"
    xdotool key --clearmodifiers ctrl+a
    for ((i = 0; i < ${#keys}; i++)); do
        c=${keys:i:1}
        if [ "$c" = "<" ]; then
            xdotool key --clearmodifiers BackSpace
        else
            xdotool type --delay 30 "$c"
        fi
    done
}

xs_start_display 1024x768 || exit 1
check "the window appears" xs_launch "Rolvant v1.0" "$@" || { cat "$XS_DIR/app.log"; finish; exit 1; }
check "the window takes the focus and stays put" xs_wait_ready

while IFS=$'\t' read -r name box keys expected; do
    case $name in '#'* | '') continue ;; esac
    keys=$(local_text <<<"$keys")
    expected=$(local_text <<<"$expected")
    type_into "$box" "$keys"
    shown=()
    for n in $(seq 13); do
        shown+=("$(xs_read_box "Text$n")")
    done
    check "$name: every box reads as expected" test "${shown[*]}" = "$expected" \
        || echo "#   shown:    ${shown[*]}"$'\n'"#   expected: $expected"
    type_into "$box" "${start_up[$box]}"
done <"$here/keystrokes.tsv"

# Qt's own texts are Polish too, whatever the regional settings: in a box's
# context menu "Wklej" (paste) answers to its Polish access key, W.
printf '%s' 195 | xclip -i -selection clipboard
xs_click Text3
xdotool key --clearmodifiers ctrl+a
windows=$(xs_visible_windows)
xs_click Text3 3
check "the context menu opens" xs_wait_popup "$windows"
xdotool key --clearmodifiers w
check "the context menu's Polish \"Wklej\" pastes" test "$(xs_read_box Text3)" = 195

finish
