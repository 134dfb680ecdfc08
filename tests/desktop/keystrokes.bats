#!/usr/bin/env bats
# Types each row of keystrokes.tsv into the real window on a real display
# (Xvfb with metacity) with xdotool, and reads every box back through the
# clipboard, as a user would copy it. The same table serves the Linux program
# and the installed Windows one under Wine, so both show the same texts; last,
# a paste through the Polish context menu.
#   ROLVANT=PROGRAM [ROLVANT_WINEPREFIX=PREFIX] bats keystrokes.bats
# The locale comes from LC_ALL: a Polish one types and reads commas, any other dots.

load ../harness
load window

setup_file() {
    window_setup_file
}

# The table's text as this locale writes it.
local_text() {
    case ${LC_ALL:-} in
    pl_*) cat ;;
    *) tr ',.' '.,' ;;
    esac
}

# Selects a box's text and types the keys into it, '<' as Backspace.
type_keys() { # BOX KEYS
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

@test "the window appears" {
    [ -n "$WIN" ]
}

@test "the window takes the focus and stays put" {
    xs_wait_ready
}

@test "typing at once replaces the first figure, which starts selected" {
    xdotool type --delay 30 14
    assert_equal "$(xs_read_box Text1)" 14
    xs_type_into Text1 13
}

# Each row starts from the figures the window starts with, and gives its box
# its start-up figure back.
@test "every row of the keystroke table shows what it should in every box" {
    local -A start_up
    local n name box keys expected shown failed=()
    for n in 1 2 3 4 5 6; do start_up[Text$n]=$(xs_read_box "Text$n"); done
    while IFS=$'\t' read -r name box keys expected; do
        case $name in '#'* | '') continue ;; esac
        keys=$(local_text <<<"$keys")
        expected=$(local_text <<<"$expected")
        type_keys "$box" "$keys"
        shown=()
        for n in $(seq 13); do shown+=("$(xs_read_box "Text$n")"); done
        if [ "${shown[*]}" = "$expected" ]; then
            echo "ok: $name"
        else
            echo "not ok: $name"$'\n'"  shown:    ${shown[*]}"$'\n'"  expected: $expected"
            failed+=("$name")
        fi
        type_keys "$box" "${start_up[$box]}"
    done <"$BATS_TEST_DIRNAME/keystrokes.tsv"
    [ ${#failed[@]} -eq 0 ] || fail "$(printf 'row "%s" failed\n' "${failed[@]}")"
}

# Qt's own texts are Polish too, whatever the regional settings: in a box's
# context menu "Wklej" (paste) answers to its Polish access key, W.
@test "the context menu opens, and its Polish \"Wklej\" pastes" {
    local windows
    printf '%s' 195 | xclip -i -selection clipboard
    xs_click Text3
    xdotool key --clearmodifiers ctrl+a
    windows=$(xs_visible_windows)
    xs_click Text3 3
    xs_wait_popup "$windows" || fail "no context menu"
    xdotool key --clearmodifiers w
    assert_equal "$(xs_read_box Text3)" 195
}
