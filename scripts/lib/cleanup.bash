# shellcheck shell=bash
# What a script or a test starts in the background, stopped once it is done.
# The caller decides when: a script from its own EXIT trap, a bats file from
# teardown_file. Nothing here sets a trap.
#   cleanup_init DIR   records go into DIR (which the caller makes and removes)
#   track PID          PID is stopped by cleanup
#   cleanup            stops every tracked process, the last started first

cleanup_init() {
    CLEANUP_DIR=$1
    export CLEANUP_DIR
    : >>"$CLEANUP_DIR/pids"
}

track() {
    echo "$1" >>"$CLEANUP_DIR/pids"
}

# Asks each process to end, gives them two seconds, then kills what is left.
# A process already gone has been stopped too, so cleanup succeeds under a
# caller's errexit whatever it finds.
cleanup() {
    [ -n "${CLEANUP_DIR:-}" ] && [ -f "$CLEANUP_DIR/pids" ] || return 0
    local pids pid alive _
    mapfile -t pids < <(tac "$CLEANUP_DIR/pids")
    : >"$CLEANUP_DIR/pids"
    [ ${#pids[@]} -gt 0 ] || return 0
    kill "${pids[@]}" 2>/dev/null || true
    for _ in $(seq 20); do
        alive=no
        for pid in "${pids[@]}"; do
            kill -0 "$pid" 2>/dev/null && alive=yes
        done
        [ "$alive" = yes ] || break
        sleep 0.1
    done
    [ "$alive" = no ] || kill -KILL "${pids[@]}" 2>/dev/null || true
    # Collects those that are this shell's own children; the others are not.
    wait "${pids[@]}" 2>/dev/null || true
}
