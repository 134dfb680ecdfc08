#!/usr/bin/env bats
# The shell helpers the tests and bench/run share, as a script under errexit
# uses them.
#   SOURCE_DIR=DIR bats scripts_lib.bats
# shellcheck disable=SC2016 # each check's lines are expanded by the shell that runs them

load harness

setup_file() {
    harness_setup
}

# Runs the lines given under errexit, with cleanup.bash and display.bash
# sourced and cleanup's records in this test's own folder, for 20 seconds at
# most.
strict() {
    run timeout 20 bash -euo pipefail -c ". '$SOURCE_DIR/scripts/lib/cleanup.bash'
        . '$SOURCE_DIR/scripts/lib/display.bash'
        cleanup_init '$BATS_TEST_TMPDIR'
        $1"
}

@test "cleanup succeeds under errexit when its processes are already gone" {
    strict 'sleep 0 & track $!
        true & track $!
        wait
        cleanup
        echo "after cleanup"'
    assert_success
    assert_output "after cleanup"
}

@test "cleanup kills a process that ignores the request to end" {
    strict 'bash -c "trap \"\" TERM; exec sleep 30" >/dev/null 2>&1 3>&- & pid=$!
        track $pid
        sleep 0.2
        cleanup
        if kill -0 $pid 2>/dev/null; then echo "still running"; kill -KILL $pid; fi
        echo done'
    assert_success
    assert_output "done"
}

@test "cleanup gives a process that takes a second to end on the request the time to end" {
    strict 'bash -c "trap \"sleep 1; echo ended >'"'"'$BATS_TEST_TMPDIR/said'"'"'; exit 0\" TERM
            while :; do sleep 0.1; done" >/dev/null 2>&1 3>&- & pid=$!
        track $pid
        sleep 0.2
        cleanup
        cat "$BATS_TEST_TMPDIR/said"'
    assert_success
    assert_output "ended"
}

@test "display_start points the programs it is for at its X display alone" {
    strict 'export WAYLAND_DISPLAY=wayland-elsewhere
        display_start
        echo "DISPLAY=$DISPLAY WAYLAND_DISPLAY=${WAYLAND_DISPLAY-unset}"
        xdpyinfo >/dev/null && echo "display answers"
        cleanup'
    assert_success
    assert_line --regexp '^DISPLAY=:[0-9]+ WAYLAND_DISPLAY=unset$'
    assert_line "display answers"
}
