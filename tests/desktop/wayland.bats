#!/usr/bin/env bats
# Starts the program natively on Wayland, under weston's headless backend, and
# checks from the protocol it speaks (WAYLAND_DEBUG) that its window maps with
# its title and its fixed size of 522 by 344 (its smallest and largest size
# alike; the frame round it is the compositor's, or Qt's own where the
# compositor draws none, as weston does).
#   ROLVANT=PROGRAM bats wayland.bats

load ../harness
. "$BATS_TEST_DIRNAME/xsession.bash"

setup_file() {
    harness_setup
    export XDG_RUNTIME_DIR=$BATS_FILE_TMPDIR/runtime PROTOCOL=$BATS_FILE_TMPDIR/app.log
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY
    weston --backend=headless-backend.so --socket=rolvant-test --idle-time=0 \
        >"$BATS_FILE_TMPDIR/weston.log" 2>&1 3>&- &
    track $!
    local _
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/rolvant-test" ] && break; sleep 0.1; done
    LC_ALL=pl_PL.UTF-8 WAYLAND_DISPLAY=rolvant-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$ROLVANT" >"$PROTOCOL" 2>&1 3>&- &
    track $!
    for _ in $(seq 100); do mapped && break; sleep 0.1; done
}

# Mapped: the compositor configured the toplevel and a buffer was committed after it.
mapped() {
    grep -q 'xdg_surface@[0-9]*\.ack_configure' "$PROTOCOL" && grep -q 'wl_surface@[0-9]*\.commit' "$PROTOCOL"
}

# The program asked the compositor for this, in a request line of the protocol log.
requested() { # EXTENDED_REGEX
    grep -Eq "$1" "$PROTOCOL" \
        || fail "no request matches /$1/ in: $(grep -E 'set_|ack_configure|qt\.' "$PROTOCOL" | head -20)"
}

@test "weston's headless compositor is listening" {
    [ -S "$XDG_RUNTIME_DIR/rolvant-test" ] || fail "$(cat "$BATS_FILE_TMPDIR/weston.log")"
}

@test "the window maps natively on Wayland" {
    mapped || fail "$(head -40 "$PROTOCOL")"
}

@test "its title is Rolvant's" {
    requested "xdg_toplevel@[0-9]+\\.set_title\\(\"${XS_TITLE//./\\.}\"\\)"
}

# The compositor finds the desktop entry, and with it the name and icon, by the app id.
@test "its app id is the desktop file's name, org.rolvant.rolvant" {
    requested 'xdg_toplevel@[0-9]+\.set_app_id\("org\.rolvant\.rolvant"\)'
}

@test "its minimum size is 522 by 344" {
    requested 'xdg_toplevel@[0-9]+\.set_min_size\(522, 344\)'
}

@test "its maximum size is 522 by 344" {
    requested 'xdg_toplevel@[0-9]+\.set_max_size\(522, 344\)'
}

@test "Qt did not fall back to X11" {
    run ! grep -q xcb "$PROTOCOL"
}
