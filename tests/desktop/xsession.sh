# Helpers for tests on a real display: a private Xvfb server with metacity as
# the window manager, and ways to drive and read the program as a user would.
# Source this file; everything it starts is stopped when the shell exits.

XS_PIDS=()
XS_DIR=$(mktemp -d)
xs_cleanup() {
    local pid
    for pid in "${XS_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$XS_DIR"
}
trap xs_cleanup EXIT

failures=0
passes=0
check() { # check DESCRIPTION COMMAND...; returns the command's success
    local what=$1
    shift
    if "$@"; then
        echo "ok - $what"
        passes=$((passes + 1))
    else
        echo "not ok - $what"
        failures=$((failures + 1))
        return 1
    fi
}
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}

# Starts Xvfb on a free display (it picks the number itself) and metacity on it.
xs_start_display() { # [WIDTHxHEIGHT]
    local size=${1:-1024x768}
    exec {fd}>"$XS_DIR/display"
    Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$XS_DIR/xvfb.log" 2>&1 &
    XS_PIDS+=($!)
    exec {fd}>&-
    local i
    for i in $(seq 100); do
        [ -s "$XS_DIR/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$XS_DIR/display")" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    metacity --replace >"$XS_DIR/metacity.log" 2>&1 &
    XS_PIDS+=($!)
    # metacity is ready once it owns the window manager selection.
    for i in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "metacity did not start" >&2
    return 1
}

# Starts a program in the background and waits for its window; sets APP_PID and WIN.
xs_launch() { # TITLE COMMAND...
    local title=$1
    shift
    "$@" >"$XS_DIR/app.log" 2>&1 &
    APP_PID=$!
    XS_PIDS+=("$APP_PID")
    WIN=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n1)
    [ -n "$WIN" ]
}

# Waits, up to 20 seconds, until the window has the input focus and has
# stayed put for three looks in a row: it is centred as it is first
# activated, and keystrokes go to the window that has the focus.
xs_wait_ready() {
    local i last="" now steady=0
    for i in $(seq 200); do
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ]; then
            now=$(xwininfo -id "$WIN" | awk '/Absolute upper-left|Width:|Height:/ {print $NF}')
            if [ "$now" = "$last" ]; then
                steady=$((steady + 1))
                [ "$steady" -ge 3 ] && return 0
            else
                steady=0
            fi
            last=$now
        fi
        sleep 0.1
    done
    return 1
}

# How many windows are visible on the screen, popup menus included.
xs_visible_windows() { xdotool search --onlyvisible --classname '' 2>/dev/null | wc -l; }

# Waits, up to 10 seconds, for more windows to be visible than BEFORE: a
# popup menu that a click has opened.
xs_wait_popup() { # BEFORE
    local i
    for i in $(seq 100); do
        [ "$(xs_visible_windows)" -gt "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The window's client area on the screen: sets WIN_X WIN_Y WIN_W WIN_H.
xs_client_geometry() {
    local info
    info=$(xwininfo -id "$WIN")
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $2}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Where each control sits, read from the form itself: XS_AT[NAME] is the
# centre of that control, "X Y" in the window's own pixels.
declare -A XS_AT
while read -r name x y; do
    XS_AT[$name]="$x $y"
done < <(/usr/bin/python3 - "$(dirname "${BASH_SOURCE[0]}")/../../window/form1.ui" <<'PY'
import sys
import xml.etree.ElementTree as ET
for widget in ET.parse(sys.argv[1]).getroot().iter("widget"):
    rect = widget.find("property[@name='geometry']/rect")
    if rect is not None and widget.get("name") != "Form1":
        g = {child.tag: int(child.text) for child in rect}
        print(widget.get("name"), g["x"] + g["width"] // 2, g["y"] + g["height"] // 2)
PY
)

# Clicks on a control (by its name in the form) with a mouse button, 1 unless told.
xs_click() { # NAME [BUTTON]
    local at=(${XS_AT[$1]})
    xdotool mousemove --window "$WIN" "${at[0]}" "${at[1]}" click "${2:-1}"
}

# Copies a box's whole text through the clipboard and prints it. The clipboard
# first holds a marker, so a copy the program has not made yet is never taken
# for the box's text, however slow the machine.
xs_read_box() { # NAME
    local marker="(nothing copied yet)" text i
    printf '%s' "$marker" | xclip -i -selection clipboard
    xs_click "$1"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    for i in $(seq 100); do
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
        if [ "$text" != "$marker" ]; then
            printf '%s\n' "$text"
            return
        fi
        sleep 0.1
    done
    echo "$marker"
}

# Screenshot of the whole screen, once it has settled: taken again until two
# in a row are the same (up to 50 more looks), so that no repaint is caught halfway.
xs_screenshot() { # FILE
    local i
    import -window root "$1"
    for i in $(seq 50); do
        import -window root "$1.next"
        cmp -s <(convert "$1" rgb:-) <(convert "$1.next" rgb:-) && break
        mv "$1.next" "$1"
    done
    rm -f "$1.next"
}

# The colour of one pixel of an image, as six hex digits.
xs_pixel() { # IMAGE X Y
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits for the program to end and sets APP_STATUS to its exit status, or to
# "running" if it did not end in time. It must run in the shell that started
# the program (not inside $(...)), since only that shell can collect the status.
xs_wait_exit() { # SECONDS
    local i
    APP_STATUS=running
    for i in $(seq $(($1 * 10))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            wait "$APP_PID"
            APP_STATUS=$?
            return
        fi
        sleep 0.1
    done
}
