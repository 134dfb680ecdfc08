#!/usr/bin/env bash
# The program's command line and its start without a display: --help and
# --version answer and exit 0 without any display, Qt's own options work, an
# option neither knows is one line and a failure, and where no window can be
# opened the program says why in one line and exits with status 1, not a crash.
#   command_line_test.sh ROLVANT
set -uo pipefail
rolvant=$1
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
failures=0
# run EXPECTED_STATUS STDOUT_PATTERN STDERR_LINES DESCRIPTION [VAR=VALUE...] -- ARGS...
# (an empty pattern takes any output)
run() {
    local status=$1 pattern=$2 lines=$3 what=$4
    shift 4
    local env=()
    while [ "$1" != -- ]; do env+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=pl_PL.UTF-8 "${env[@]}" timeout 10 "$rolvant" "$@" >"$out" 2>"$err"
    local got=$?
    local said
    said=$(grep -c '' "$err")
    if [ "$got" = "$status" ] && { [ -z "$pattern" ] || grep -Eq -- "$pattern" "$out"; } \
        && [ "$said" = "$lines" ]; then
        echo "ok - $what"
    else
        echo "not ok - $what (status $got, $said lines on stderr)"
        sed 's/^/  stdout: /' "$out"
        sed 's/^/  stderr: /' "$err"
        failures=$((failures + 1))
    fi
}
any=
run 0 '^Sposób użycia: .*\[opcje\]' 0 "--help answers in Polish without a display" -- --help
run 0 '--version +Wyświetla' 0 "-h lists the options" -- -h
run 0 '^rolvant 1\.0\.0$' 0 "--version answers without a display" -- --version
# said PATTERN DESCRIPTION: the last run's one line on stderr matches
said() {
    if grep -Eq -- "$1" "$err"; then
        echo "ok - $2"
    else
        echo "not ok - $2"
        sed 's/^/  stderr: /' "$err"
        failures=$((failures + 1))
    fi
}
run 1 "$any" 1 "no display at all is one line and status 1" QT_QPA_PLATFORM= --
said 'DISPLAY.*WAYLAND_DISPLAY' "the line names DISPLAY and WAYLAND_DISPLAY"
run 1 "$any" 1 "DISPLAY and WAYLAND_DISPLAY set but empty are one line and status 1" \
    QT_QPA_PLATFORM= DISPLAY= WAYLAND_DISPLAY= XDG_RUNTIME_DIR= --
said 'DISPLAY.*WAYLAND_DISPLAY' "the line names DISPLAY and WAYLAND_DISPLAY"
# A display number no server on this machine has taken.
n=500
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
run 1 "$any" 1 "a display with no server is one line and status 1" DISPLAY=":$n" QT_QPA_PLATFORM= --
run 1 "$any" 1 "a platform whose plugin is missing is one line and status 1" QT_QPA_PLATFORM=wayland-missing --
said '"wayland-missing"' "the line names the missing plugin, not the display"
run 1 "$any" 1 "-platform with a missing plugin is one line and status 1" QT_QPA_PLATFORM= -- -platform nosuch
said '"nosuch"' "the line names the missing plugin"

# Qt's own options pass: the window opens on the platform named, or on a real
# X display, and runs until stopped.
run 124 "$any" 0 "Qt's -platform and -style options work" QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$runtime" -- \
    -platform offscreen -style Fusion
. "$(dirname "$0")/xsession.sh"
xs_start_display 1024x768 || exit 1
x11=(QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$runtime" DISPLAY="$DISPLAY")
run 124 "$any" 0 "the X11 options -name and -visual work" "${x11[@]}" -- -name rolvant-test -visual 0x21
run 124 "$any" 0 "-qwindowtitle and -display work" "${x11[@]}" -- -qwindowtitle Opony -display "$DISPLAY"
run 1 "$any" 1 "an option neither Qt nor the program knows is one line and status 1" "${x11[@]}" -- --bogus
said '"bogus"' "the line names the unknown option"
echo "$failures failed"
[ "$failures" -eq 0 ]
