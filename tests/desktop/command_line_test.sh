#!/usr/bin/env bash
# The program's command line and its start without a display: --help and
# --version answer and exit 0 without any display, an unknown option is one
# line and a failure, Qt's own options still work, and where no window can be
# opened the program says so in one line and exits with status 1, not a crash.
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
run 1 "$any" 1 "an unknown option is one line and status 1" -- --bogus
run 1 "$any" 1 "no display at all is one line and status 1" QT_QPA_PLATFORM= --
# A display number no server on this machine has taken.
n=500
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
run 1 "$any" 1 "a display with no server is one line and status 1" DISPLAY=":$n" QT_QPA_PLATFORM= --
run 1 "$any" 1 "a platform whose plugin is missing is one line and status 1" QT_QPA_PLATFORM=wayland-missing --
grep -q 'DISPLAY' "$err" && grep -q 'WAYLAND_DISPLAY' "$err"
[ $? = 0 ] && echo "ok - the line names DISPLAY and WAYLAND_DISPLAY" || { echo "not ok - the line names DISPLAY and WAYLAND_DISPLAY"; failures=$((failures + 1)); }
# Qt's own options pass: the window opens on the platform named and runs until stopped.
run 124 "$any" 0 "Qt's -platform and -style options still work" QT_QPA_PLATFORM= XDG_RUNTIME_DIR="$runtime" -- \
    -platform offscreen -style Fusion
echo "$failures failed"
[ "$failures" -eq 0 ]
