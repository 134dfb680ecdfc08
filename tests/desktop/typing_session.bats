#!/usr/bin/env bats
# A long, random typing session on a real display: keystrokes, pastes and
# undos into all six input boxes, then a known pair of tyres typed in and all
# seven figures read back. The program must still be alive, its memory must
# not have grown past a bound, and the figures must be right.
#   ROLVANT=PROGRAM [KEYSTROKES=800] [SECONDS_AT_MOST=120] [SEED=N] [MAX_GROWTH_KIB=8192] \
#       bats typing_session.bats
# It stops after KEYSTROKES keystrokes or SECONDS_AT_MOST seconds, whichever is first.

load ../harness
load window

setup_file() {
    window_setup_file pl_PL.UTF-8
}

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"; }

@test "the window appears" {
    [ -n "$WIN" ]
}

@test "the window takes the focus and stays put" {
    xs_wait_ready
}

@test "the program lives through the session, and its memory stays within the bound" {
    local keystrokes=${KEYSTROKES:-800} seconds=${SECONDS_AT_MOST:-120} seed=${SEED:-$RANDOM}
    local max_growth_kib=${MAX_GROWTH_KIB:-8192} paste_text rss_before rss_after
    # A 10,000-character text on the clipboard, to paste now and then.
    paste_text=$(for _ in $(seq 1000); do printf '12,5x 7.-9'; done)
    printf '%s' "$paste_text" | xclip -i -selection clipboard
    assert_equal "$(timeout 5 xclip -o -selection clipboard | wc -c)" 10000

    # Warm up once (a paste, a retype) so that first-use allocations count as "before".
    xs_click Text1
    xdotool key --clearmodifiers ctrl+a ctrl+v ctrl+a && xdotool type -- "13"
    # A copy through the clipboard answers only once every key before it is handled.
    xs_read_box Text1 >/dev/null
    rss_before=$(rss_kib)

    RANDOM=$seed
    local alphabet='0123456789,.+- aZx' typed=0 pastes=0 start=$SECONDS text
    while [ "$typed" -lt "$keystrokes" ] && [ $((SECONDS - start)) -lt "$seconds" ]; do
        xs_click "Text$((RANDOM % 6 + 1))"
        case $((RANDOM % 12)) in
        0 | 1 | 2 | 3 | 4)
            text=''
            for _ in $(seq $((1 + RANDOM % 8))); do text+=${alphabet:$((RANDOM % ${#alphabet})):1}; done
            xdotool type --delay 1 -- "$text"
            typed=$((typed + ${#text}))
            ;;
        5) xdotool key BackSpace BackSpace BackSpace; typed=$((typed + 3)) ;;
        6) xdotool key Home Delete End BackSpace; typed=$((typed + 4)) ;;
        7) xdotool key ctrl+z ctrl+z; typed=$((typed + 2)) ;;
        8) xdotool key ctrl+z ctrl+shift+z; typed=$((typed + 2)) ;;
        9) xdotool key ctrl+v; typed=$((typed + 1)); pastes=$((pastes + 1)) ;;
        10) xdotool key ctrl+a ctrl+v; typed=$((typed + 2)); pastes=$((pastes + 1)) ;;
        11) xdotool key ctrl+a && xdotool type --delay 1 -- "$((RANDOM % 300))"; typed=$((typed + 4)) ;;
        esac
        kill -0 "$APP_PID" 2>/dev/null || break
    done
    echo "$typed keystrokes and $pastes pastes in $((SECONDS - start)) s (seed $seed)"
    kill -0 "$APP_PID" || fail "the program died (seed $seed)"
    xs_read_box Text1 >/dev/null
    rss_after=$(rss_kib)
    echo "memory (VmRSS): $rss_before KiB before, $rss_after KiB after"
    [ $((rss_after - rss_before)) -le "$max_growth_kib" ] \
        || fail "memory grew by $((rss_after - rss_before)) KiB, more than $max_growth_kib KiB"
}

# A known pair: reference 14/185/70 against candidate 15/195/65.
@test "after it, a known pair of tyres gives its figures" {
    local pair=(14 15 185 195 70 65) expected=("614,6" "634,5" "19,9" "3,14" "51,57" "103,14" "154,7") i shown=()
    for i in 0 1 2 3 4 5; do xs_type_into "Text$((i + 1))" "${pair[$i]}"; done
    for i in 0 1 2 3 4 5 6; do shown+=("$(xs_read_box "Text$((i + 7))")"); done
    assert_equal "${shown[*]}" "${expected[*]}"
}

@test "Zamknij still ends the program with status 0" {
    xs_click Command1
    xs_wait_exit 10
    assert_equal "$APP_STATUS" 0
}
