#!/usr/bin/env bats
# The test command itself, run in a copy of the tree whose stages are
# stand-ins: cmake and ctest say what they were asked and print CTest's
# summary line, set-up and packaging do nothing.
#   SOURCE_DIR=DIR bats scripts_test.bats

load harness

setup() {
    tree=$BATS_TEST_TMPDIR/tree
    mkdir -p "$tree/scripts" "$tree/bin"
    cp "$SOURCE_DIR/scripts/test" "$tree/scripts/"
    cp -r "$SOURCE_DIR/scripts/lib" "$tree/scripts/"
    cp "$SOURCE_DIR/CMakePresets.json" "$tree/"
    printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/setup"
    printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/package"
    printf '#!/bin/sh\necho /nowhere\n' >"$tree/scripts/windows-qt"
    # A run of tests (a workflow, or ctest) that the last word names fails
    # with status 3 where FAIL names it, and prints no summary, as CTest does
    # for a tree with no tests, where EMPTY does.
    cat >"$tree/bin/cmake" <<'STANDIN'
#!/usr/bin/env bash
echo "ran: $(basename "$0") $*"
[ "$(basename "$0") $1" != "cmake --preset" ] || exit 0
[ "${*: -1}" != "${FAIL:-}" ] || exit 3
[ "${*: -1}" = "${EMPTY:-}" ] || echo "100% tests passed, 0 tests failed out of 4"
STANDIN
    cp "$tree/bin/cmake" "$tree/bin/ctest"
    chmod +x "$tree/scripts/"* "$tree/bin/"*
}

run_tests() {
    PATH=$tree/bin:$PATH run "$tree/scripts/test"
}

@test "with every stage passing it lists them and ends on CTest's summary line" {
    run_tests
    assert_success
    assert_line "ran: cmake --workflow --preset windows"
    assert_line "  the Windows installer and workflow windows: 4 tests"
    assert_equal "${lines[-1]}" "100% tests passed, 0 tests failed out of 4"
}

@test "a stage that fails ends the run with its status, before the next stage" {
    FAIL=fuzz run_tests
    assert_failure 3
    assert_line "ran: cmake --workflow --preset fuzz"
    refute_line "ran: cmake --workflow --preset asan"
    refute_line "test: the stages and the tests that ran in each"
}

@test "a stage that ran no tests fails the run and is named" {
    EMPTY=asan run_tests
    assert_failure 1
    assert_line "test: workflow asan ran no tests"
}

@test "a workflow whose tests no stage ran fails the run and is named" {
    python3 - "$tree/CMakePresets.json" <<'PY'
import json, sys
presets = json.load(open(sys.argv[1]))
presets["workflowPresets"].append(
    {"name": "extra", "steps": [{"type": "configure", "name": "extra"}, {"type": "test", "name": "extra"}]})
json.dump(presets, open(sys.argv[1], "w"))
PY
    run_tests
    assert_failure 1
    assert_line "test: no stage ran the extra workflow's tests"
}

@test "a presets file that cannot be read fails before any stage runs" {
    echo '{"workflowPresets": [' >"$tree/CMakePresets.json"
    run_tests
    assert_failure 1
    assert_line "test: cannot read the workflows of CMakePresets.json"
    refute_line --partial "ran: "
}

@test "an empty list of workflows fails at once, before any stage" {
    echo '{"version": 6, "workflowPresets": []}' >"$tree/CMakePresets.json"
    run_tests
    assert_failure 1
    assert_line "test: cannot read the workflows of CMakePresets.json"
    refute_line --partial "ran: "
}

@test "a second run in the same checkout waits for the first to end" {
    flock "$tree/.trees.lock" sleep 2 &
    sleep 0.5
    start=$(date +%s%N)
    run_tests
    waited=$((($(date +%s%N) - start) / 1000000))
    wait
    assert_success
    assert_line "test: another run holds .trees.lock; waiting for it to end"
    [ "$waited" -ge 1000 ] || fail "waited $waited ms"
}
