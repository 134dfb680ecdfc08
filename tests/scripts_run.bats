#!/usr/bin/env bats
# The README's run command, scripts/run, as a user starts it: in an X11
# session with only DISPLAY set, and in a Wayland session with only
# WAYLAND_DISPLAY set, it opens the window, which then closes. The command
# may have a build to do first, which takes as long as it takes on a busy
# machine: each check waits for the command to say it is built (bounded by
# the test's own time-out), then gives the window a minute.
#   SOURCE_DIR=DIR bats scripts_run.bats

load harness

setup_file() {
    harness_setup
}

setup() {
    . "$BATS_TEST_DIRNAME/desktop/xsession.bash"
}

# Waits until the command logging to LOG says it is built; fails at once if it
# ends before that.
built() { # LOG PID
    until grep -qF "run: built" "$1"; do
        kill -0 "$2" 2>/dev/null || fail "the run command ended before it was built: $(tail -20 "$1")"
        sleep 0.5
    done
}

@test "on an X11 display, with only DISPLAY set, it opens the window, which Zamknij closes" {
    xs_start_display 1024x768
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$DISPLAY" \
        "$SOURCE_DIR/scripts/run" >"$BATS_FILE_TMPDIR/x11.log" 2>&1 3>&- &
    local pid=$!
    track "$pid"
    built "$BATS_FILE_TMPDIR/x11.log" "$pid"
    local win deadline
    win=$(xs_wait_window "$XS_TITLE" 60) \
        || fail "no window titled \"$XS_TITLE\" within a minute of the build: $(cat "$BATS_FILE_TMPDIR/x11.log")"
    WIN=$win xs_click Command1
    deadline=$((SECONDS + 10))
    while [ -n "$(xs_find_window "$XS_TITLE")" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the window did not close on Zamknij within 10 s"
        sleep 0.1
    done
}

@test "on a Wayland display, with only WAYLAND_DISPLAY set, it opens the window" {
    local runtime=$BATS_FILE_TMPDIR/runtime log=$BATS_FILE_TMPDIR/wayland.log _
    mkdir -m 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=rolvant-run \
        --idle-time=0 >"$BATS_FILE_TMPDIR/weston.log" 2>&1 3>&- &
    track $!
    for _ in $(seq 100); do [ -S "$runtime/rolvant-run" ] && break; sleep 0.1; done
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=rolvant-run \
        WAYLAND_DEBUG=client "$SOURCE_DIR/scripts/run" >"$log" 2>&1 3>&- &
    local pid=$!
    track "$pid"
    built "$log" "$pid"
    local deadline=$((SECONDS + 60))
    until grep -qF "set_title(\"$XS_TITLE\")" "$log" \
        && grep -q 'xdg_surface@[0-9]*\.ack_configure' "$log"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no window within a minute of the build: $(tail -20 "$log")"
        sleep 0.1
    done
    kill "$pid"
}
