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
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok - $what"
        passes=$((passes + 1))
    else
        echo "not ok - $what"
        failures=$((failures + 1))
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

# The window's client area on the screen: sets WIN_X WIN_Y WIN_W WIN_H.
xs_client_geometry() {
    local info
    info=$(xwininfo -id "$WIN")
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $2}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Clicks at a point of the window's client area (in its own pixels).
xs_click() { xdotool mousemove --window "$WIN" "$1" "$2" click 1; }

# Copies a box's whole text through the clipboard and prints it. The clipboard
# first holds a marker, so a copy the program has not made yet is never taken
# for the box's text, however slow the machine.
xs_read_box() { # X Y
    local marker="(nothing copied yet)" text i
    printf '%s' "$marker" | xclip -i -selection clipboard
    xs_click "$1" "$2"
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

# Screenshot of the whole screen.
xs_screenshot() { import -window root "$1"; }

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
