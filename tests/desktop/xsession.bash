# shellcheck shell=bash
# Helpers for tests on a real display: a private Xvfb server with metacity as
# the window manager, and ways to drive and read the program as a user would.
# Source it after scripts/lib/cleanup.bash, with cleanup_init called; what it
# starts is tracked there, and the caller stops it.

# shellcheck source=../../scripts/lib/display.bash
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/display.bash"
XS_FORM=$(dirname "${BASH_SOURCE[0]}")/../../window/form1.ui
# The title of Rolvant's window.
XS_TITLE="Rolvant v1.0"

# The program a test before this one started, and its window.
if [ -s "$CLEANUP_DIR/app.win" ]; then
    APP_PID=$(cat "$CLEANUP_DIR/app.pid")
    WIN=$(cat "$CLEANUP_DIR/app.win")
fi

# Starts Xvfb on a free display and metacity on it.
xs_start_display() { # [WIDTHxHEIGHT]
    display_start "${1:-1024x768}" || return 1
    export QT_QPA_PLATFORM=xcb
    metacity --replace >"$CLEANUP_DIR/metacity.log" 2>&1 3>&- &
    track $!
    # metacity is ready once it owns the window manager selection.
    local _
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "metacity did not start" >&2
    return 1
}

# A D-Bus session bus of the caller's own, started with the caller's
# environment (and so its XDG_RUNTIME_DIR), so that the accessibility bus it
# starts serves this caller alone; exports DBUS_SESSION_BUS_ADDRESS.
xs_start_session_bus() {
    local pid
    { read -r DBUS_SESSION_BUS_ADDRESS && read -r pid; } \
        < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 3>&- 2>/dev/null)
    [ -n "${pid:-}" ] || { echo "the session bus did not start" >&2; return 1; }
    track "$pid"
    export DBUS_SESSION_BUS_ADDRESS
}

# The visible windows with this exact title. A window can vanish while
# xdotool walks the tree (an X BadWindow error), so a failed search is asked again.
xs_find_window() { # TITLE
    local _ found
    for _ in $(seq 5); do
        if found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); then
            head -n1 <<<"$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits, up to SECONDS by the clock, for a visible window with this exact
# title, and prints its id; fails, printing nothing, if none comes.
xs_wait_window() { # TITLE SECONDS
    local found deadline=$((SECONDS + $2))
    until found=$(xs_find_window "$1") && [ -n "$found" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
    echo "$found"
}

# Starts a program in the background and waits for its window for as long as
# the program runs (a Wine start on a busy machine can take long), up to
# XS_LAUNCH_SECONDS (600) by the clock, within the test's own time-out;
# exports APP_PID and WIN. The program's exit status is kept in a
# file, so that xs_wait_exit works from any test of a bats file. A program
# started before and still running (its test failed) is stopped first, so
# that its window is never taken for the new one's.
xs_launch() { # TITLE COMMAND...
    local title=$1 _
    shift
    if [ -s "$CLEANUP_DIR/app.pid" ] && [ ! -s "$CLEANUP_DIR/app.status" ]; then
        kill "$(cat "$CLEANUP_DIR/app.pid")" 2>/dev/null || true
        xs_wait_exit 10
    fi
    rm -f "$CLEANUP_DIR/app.pid" "$CLEANUP_DIR/app.status" "$CLEANUP_DIR/app.win"
    # shellcheck disable=SC2016 # expanded by the inner shell
    bash -c '"$@" & echo $! >"$0.pid"; wait $!; echo $? >"$0.status"' "$CLEANUP_DIR/app" "$@" \
        >"$CLEANUP_DIR/app.log" 2>&1 3>&- &
    track $!
    for _ in $(seq 50); do
        [ -s "$CLEANUP_DIR/app.pid" ] && break
        sleep 0.1
    done
    APP_PID=$(cat "$CLEANUP_DIR/app.pid")
    track "$APP_PID"
    export APP_PID WIN=
    local deadline=$((SECONDS + ${XS_LAUNCH_SECONDS:-600}))
    until WIN=$(xs_find_window "$title") && [ -n "$WIN" ]; do
        if [ -s "$CLEANUP_DIR/app.status" ] || [ "$SECONDS" -ge "$deadline" ]; then
            WIN=
            break
        fi
        sleep 0.1
    done
    if [ -n "$WIN" ]; then
        echo "$WIN" >"$CLEANUP_DIR/app.win"
        return 0
    fi
    echo "no window titled \"$title\" appeared; the program said:" >&2
    cat "$CLEANUP_DIR/app.log" >&2
    return 1
}

# What xwininfo says of the window (its geometry with -stats, its frame's with
# -frame), asked again while the window manager is still reparenting it;
# fails if the window is gone.
xs_window_info() { # -stats | -frame
    local _ info
    for _ in $(seq 5); do
        info=$(xwininfo -id "$WIN" "$@" 2>/dev/null) && { printf '%s\n' "$info"; return 0; }
        sleep 0.1
    done
    return 1
}

# Waits, up to 20 seconds, until the window has the input focus and has
# stayed put for three looks in a row: it is centred as it is first
# activated, and keystrokes go to the window that has the focus.
xs_wait_ready() {
    local _ last="" now steady=0
    for _ in $(seq 200); do
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" ] \
            && now=$(xs_window_info -stats | awk '/Absolute upper-left|Width:|Height:/ {print $NF}'); then
            if [ -n "$now" ] && [ "$now" = "$last" ]; then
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
    local _
    for _ in $(seq 100); do
        [ "$(xs_visible_windows)" -gt "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# The window's client area on the screen: sets WIN_X WIN_Y WIN_W WIN_H.
# shellcheck disable=SC2034 # for the caller
xs_client_geometry() {
    local info
    info=$(xs_window_info -stats) || return 1
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIN_W=$(awk '/Width:/ {print $2}' <<<"$info")
    WIN_H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# The form's controls, as form_controls.py lists them.
xs_controls() {
    [ -s "$CLEANUP_DIR/controls" ] \
        || /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/form_controls.py" "$XS_FORM" \
            >"$CLEANUP_DIR/controls"
    cat "$CLEANUP_DIR/controls"
}

# Clicks on a control (by its name in the form) with a mouse button, 1 unless told.
xs_click() { # NAME [BUTTON]
    local x y
    read -r x y < <(xs_controls | awk -F'|' -v name="$1" '$1 == name {print $2, $3}')
    [ -n "$x" ] || { echo "xs_click: the form has no control $1" >&2; return 1; }
    xdotool mousemove --window "$WIN" "$x" "$y" click "${2:-1}"
}

# Copies a box's whole text through the clipboard and prints it. The clipboard
# first holds a marker, so a copy the program has not made yet is never taken
# for the box's text, however slow the machine.
xs_read_box() { # NAME
    local marker="(nothing copied yet)" text _
    printf '%s' "$marker" | xclip -i -selection clipboard
    xs_click "$1"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    for _ in $(seq 100); do
        text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
        if [ "$text" != "$marker" ]; then
            printf '%s\n' "$text"
            return
        fi
        sleep 0.1
    done
    echo "$marker"
}

# Selects a box's text and types the text into it.
xs_type_into() { # BOX TEXT
    xs_click "$1"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 30 -- "$2"
}

# Screenshot of the whole screen as a PNG, once it has settled: taken again
# until two in a row are the same (up to 50 more looks), so that no repaint is
# caught halfway. Each look is named as a PNG, so ImageMagick never guesses
# its format.
xs_screenshot() { # FILE.png
    local _ next=${1%.png}.next.png
    import -window root "png:$1" || return 1
    for _ in $(seq 50); do
        import -window root "png:$next" || return 1
        cmp -s <(convert "png:$1" rgb:-) <(convert "png:$next" rgb:-) && break
        mv "$next" "$1"
    done
    rm -f "$next"
}

# The colour of one pixel of an image, as six hex digits.
xs_pixel() { # IMAGE X Y
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}

# Waits for the program to end and sets APP_STATUS to its exit status, or to
# "running" if it did not end in time.
# shellcheck disable=SC2034 # for the caller
xs_wait_exit() { # SECONDS
    local _
    APP_STATUS=running
    for _ in $(seq $(($1 * 10))); do
        if [ -s "$CLEANUP_DIR/app.status" ]; then
            APP_STATUS=$(cat "$CLEANUP_DIR/app.status")
            return
        fi
        sleep 0.1
    done
}

# Starts Rolvant and waits for its window: the program ROLVANT names, or,
# with ROLVANT_WINEPREFIX set, the Windows program ROLVANT in that Wine prefix.
xs_launch_rolvant() {
    if [ -n "${ROLVANT_WINEPREFIX:-}" ]; then
        xs_launch "$XS_TITLE" bash "$(dirname "${BASH_SOURCE[0]}")/../windows/wine.sh" start \
            "$ROLVANT_WINEPREFIX" "$ROLVANT"
    else
        xs_launch "$XS_TITLE" "$ROLVANT"
    fi
}
