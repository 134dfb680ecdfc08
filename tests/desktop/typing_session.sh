#!/usr/bin/env bash
# A long, random typing session on a real display: keystrokes, pastes and
# undos into all six input boxes, then a known pair of tyres typed in and all
# seven figures read back. The program must still be alive, its memory must
# not have grown past a bound, and the figures must be right.
#   typing_session.sh ROLVANT [KEYSTROKES [SECONDS [SEED [MAX_GROWTH_KIB]]]]
# It stops after KEYSTROKES keystrokes or SECONDS seconds, whichever is first.
set -uo pipefail
rolvant=$1
keystrokes=${2:-800}
seconds=${3:-120}
seed=${4:-$RANDOM}
max_growth_kib=${5:-8192}
. "$(dirname "$0")/xsession.sh"

xs_start_display 1024x768 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
check "the window appears" xs_launch "Rolvant v1.0" "$rolvant" || { finish; exit 1; }
check "the window takes the focus and stays put" xs_wait_ready

rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$APP_PID/status"; }

# A 10,000-character text on the clipboard, to paste now and then.
paste_text=$(for i in $(seq 1000); do printf '12,5x 7.-9'; done)
printf '%s' "$paste_text" | xclip -i -selection clipboard
check "the clipboard holds a 10000-character text" \
    test "$(timeout 5 xclip -o -selection clipboard | wc -c)" -eq 10000

# Warm up once (a paste, a retype) so that first-use allocations count as "before".
xs_click Text1
xdotool key --clearmodifiers ctrl+a ctrl+v ctrl+a && xdotool type -- "13"
# A copy through the clipboard answers only once every key before it is handled.
xs_read_box Text1 >/dev/null
rss_before=$(rss_kib)

RANDOM=$seed
alphabet='0123456789,.+- aZx'
typed=0
pastes=0
start=$SECONDS
while [ "$typed" -lt "$keystrokes" ] && [ $((SECONDS - start)) -lt "$seconds" ]; do
    box=$((RANDOM % 6))
    xs_click "Text$((box + 1))"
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
elapsed=$((SECONDS - start))
check "the program is alive after $typed keystrokes and $pastes pastes in ${elapsed}s (seed $seed)" \
    kill -0 "$APP_PID"
xs_read_box Text1 >/dev/null
rss_after=$(rss_kib)
echo "memory (VmRSS): ${rss_before} KiB before, ${rss_after} KiB after"
check "memory grew by at most ${max_growth_kib} KiB ($((rss_after - rss_before)) KiB)" \
    test $((rss_after - rss_before)) -le "$max_growth_kib"

# A known pair: reference 14/185/70 against candidate 15/195/65.
pair=(14 15 185 195 70 65)
for i in 0 1 2 3 4 5; do
    xs_click "Text$((i + 1))"
    xdotool key --clearmodifiers ctrl+a && xdotool type -- "${pair[$i]}"
done
expected=(614,6 634,5 19,9 3,14 51,57 103,14 154,7)
for i in 0 1 2 3 4 5 6; do
    got=$(xs_read_box "Text$((i + 7))")
    check "Text$((i + 7)) reads ${expected[$i]} (got $got)" test "$got" = "${expected[$i]}"
done

xs_click Command1
xs_wait_exit 10
check "Zamknij still ends the program with status 0 (status $APP_STATUS)" test "$APP_STATUS" = 0
finish
