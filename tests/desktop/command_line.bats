#!/usr/bin/env bats
# shellcheck disable=SC2154 # stderr and stderr_lines come from bats's run
# The program's command line and its start without a display: --help and
# --version answer and exit 0 without any display, Qt's own options work, an
# option neither knows is one line and a failure, and where no window can be
# opened the program says why in one line on standard error and exits with
# status 1, not a crash.
#   ROLVANT=PROGRAM bats command_line.bats

load ../harness

setup_file() {
    harness_setup
    mkdir -m 700 "$BATS_FILE_TMPDIR/runtime"
}

# Runs the program for at most SECONDS under Polish settings, with no display
# but what the VAR=VALUE words give it; sets status, output and stderr.
start() { # SECONDS [VAR=VALUE...] -- ARGS...
    local seconds=$1 env=()
    shift
    while [ "$1" != -- ]; do
        env+=("$1")
        shift
    done
    shift
    run --separate-stderr env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=pl_PL.UTF-8 "${env[@]}" \
        timeout "$seconds" "$ROLVANT" "$@"
}

# The program said it cannot open its window in one line on standard error,
# nothing on standard output, and ended with status 1; the line matches PATTERN.
refused() { # PATTERN
    assert_equal "$status" 1
    assert_equal "$output" ""
    assert_equal "${#stderr_lines[@]}" 1
    [[ ${stderr_lines[0]} =~ $1 ]] || fail "the line does not match /$1/: ${stderr_lines[0]}"
}

# The program ran, with its window open, until it was stopped, and said nothing.
kept_running() {
    assert_equal "$status" 124
    assert_equal "$stderr" ""
}

no_session='^rolvant: .*brak sesji graficznej.*DISPLAY.*WAYLAND_DISPLAY'

@test "--help answers in Polish without a display" {
    start 10 -- --help
    assert_success
    assert_line --regexp '^Sposób użycia: .*\[opcje\]'
    assert_equal "$stderr" ""
}

@test "-h lists the options" {
    start 10 -- -h
    assert_success
    assert_line --regexp '--version +Wyświetla'
}

@test "--version answers without a display" {
    start 10 -- --version
    assert_success
    assert_output 'rolvant 1.0.0'
    assert_equal "$stderr" ""
}

@test "no display at all is one line naming DISPLAY and WAYLAND_DISPLAY, and status 1" {
    start 10 QT_QPA_PLATFORM= --
    refused "$no_session"
}

@test "DISPLAY and WAYLAND_DISPLAY set but empty are no session" {
    start 10 QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY= XDG_RUNTIME_DIR= --
    refused "$no_session"
}

@test "a display with no server is no session" {
    # A display number no server on this machine has taken.
    local n=500
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    start 10 DISPLAY=":$n" QT_QPA_PLATFORM= --
    refused "$no_session"
}

@test "a Wayland display that cannot be reached is no session" {
    start 10 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nosuch XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" --
    refused "$no_session"
}

@test "a platform whose plugin is missing is one line naming the plugin, and status 1" {
    start 10 QT_QPA_PLATFORM=wayland-missing --
    refused '^rolvant: .*"wayland-missing"'
}

@test "-platform with a missing plugin is one line naming the plugin" {
    start 10 QT_QPA_PLATFORM= -- -platform nosuch
    refused '^rolvant: .*"nosuch"'
}

# A platform that starts but finds no screen (here the framebuffer one, with
# no framebuffer): Qt says several things, and the first is the reason.
@test "a platform with no screen is one line giving the first thing Qt said, and status 1" {
    start 10 QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" -- \
        -platform linuxfb:fb=/nonexistent/fb9
    refused '^rolvant: nie można otworzyć okna: Failed to open framebuffer /nonexistent/fb9'
}

@test "Qt's -platform and -style options work" {
    start 5 QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" -- -platform offscreen -style Fusion
    kept_running
}

# A set but empty WAYLAND_DISPLAY counts as unset, so Wayland's own default
# display, wayland-0, is the one taken.
@test "an empty WAYLAND_DISPLAY is taken as unset: the default Wayland display is used" {
    local runtime=$BATS_FILE_TMPDIR/runtime
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-0 --idle-time=0 \
        >"$BATS_FILE_TMPDIR/weston.log" 2>&1 3>&- &
    track $!
    local _
    for _ in $(seq 100); do [ -S "$runtime/wayland-0" ] && break; sleep 0.1; done
    [ -S "$runtime/wayland-0" ] || fail "weston did not start: $(cat "$BATS_FILE_TMPDIR/weston.log")"
    start 5 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY= XDG_RUNTIME_DIR="$runtime" --
    kept_running
}

x11_display() {
    . "$BATS_TEST_DIRNAME/xsession.bash"
    xs_start_display 1024x768
}

@test "the X11 options -name and -visual work" {
    x11_display
    start 5 QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" DISPLAY="$DISPLAY" -- \
        -name rolvant-test -visual 0x21
    kept_running
}

@test "-qwindowtitle and -display work" {
    x11_display
    start 5 QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" DISPLAY="$DISPLAY" -- \
        -qwindowtitle Opony -display "$DISPLAY"
    kept_running
}

@test "an option neither Qt nor the program knows is one line naming it, and status 1" {
    x11_display
    start 10 QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$BATS_FILE_TMPDIR/runtime" DISPLAY="$DISPLAY" -- --bogus
    assert_equal "$status" 1
    assert_equal "${#stderr_lines[@]}" 1
    assert_equal "$output" ""
    [[ ${stderr_lines[0]} == *'"bogus"'* ]] || fail "the line does not name the option: $stderr"
}
