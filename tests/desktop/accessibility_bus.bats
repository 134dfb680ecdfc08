#!/usr/bin/env bats
# Starts the program on a real display with the accessibility bus running and
# checks, as a screen reader would see them, the names and states of the boxes
# and the button. The session bus, and with it the accessibility bus, are its
# own, with a runtime and a cache folder of their own.
#   ROLVANT=PROGRAM bats accessibility_bus.bats

load ../harness
load window

setup_file() {
    # The session bus first, so that the program finds its accessibility bus.
    export XDG_RUNTIME_DIR=$BATS_FILE_TMPDIR/runtime XDG_CACHE_HOME=$BATS_FILE_TMPDIR/cache
    mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
    cleanup_init "$BATS_FILE_TMPDIR"
    . "$BATS_TEST_DIRNAME/xsession.bash"
    xs_start_session_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
    window_setup_file pl_PL.UTF-8
    # What the bus shows once all thirteen boxes are on it.
    export TREE=$BATS_FILE_TMPDIR/tree
    /usr/bin/python3 "$BATS_TEST_DIRNAME/atspi_tree.py" rolvant 13 >"$TREE" 2>&1
}

# The states of the object with this role and name, one a line; fails if there is none.
states_of() { # ROLE NAME
    local line
    line=$(grep -F "$1|$2|" "$TREE" | head -n1)
    [ -n "$line" ] || return 1
    cut -d'|' -f3 <<<"$line" | tr ',' '\n'
}

# Checks every box of one kind in the form, and names each that fails.
# A box must have each state named and lack each named with a leading "!".
boxes_have() { # KIND STATE...
    local kind=$1 box name wrong=() states state
    shift
    while IFS='|' read -r box _ _ name _; do
        if ! states=$(states_of text "$name"); then
            wrong+=("$box \"$name\" is not a text box on the bus")
            continue
        fi
        for state in "$@"; do
            case $state in
            !*) ! grep -qx "${state#!}" <<<"$states" || wrong+=("$box \"$name\" is ${state#!}") ;;
            *) grep -qx "$state" <<<"$states" || wrong+=("$box \"$name\" is not $state") ;;
            esac
        done
    done < <(xs_controls | awk -F'|' -v kind="$kind" '$5 == kind')
    [ ${#wrong[@]} -eq 0 ] || fail "$(printf '%s\n' "${wrong[@]}")"$'\n'"the bus shows:"$'\n'"$(cat "$TREE")"
}

@test "the window appears" {
    [ -n "$WIN" ]
}

@test "the application is on the accessibility bus" {
    grep -q '^text|' "$TREE" || fail "$(cat "$TREE")"
}

@test "each input box is an editable, focusable text box under the form's name" {
    boxes_have editable editable focusable '!read-only'
}

@test "each result box is a read-only, focusable text box under the form's name, not editable" {
    boxes_have read-only read-only focusable '!editable'
}

@test "the button is named Zamknij and focusable" {
    run states_of "push button" Zamknij
    assert_success
    assert_line focusable
}
