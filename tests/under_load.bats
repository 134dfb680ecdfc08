#!/usr/bin/env bats
# The script that runs the window suites under load, with ctest a stand-in
# that fails the runs FAIL_RUNS names and says which suites failed, as CTest
# does; the busy loops are real, and stopped when it ends.
#   SOURCE_DIR=DIR bats under_load.bats

load harness

setup() {
    bin=$BATS_TEST_TMPDIR/bin
    build=$BATS_TEST_TMPDIR/build
    mkdir -p "$bin" "$build"
    echo 0 >"$BATS_TEST_TMPDIR/count"
    cat >"$bin/ctest" <<STANDIN
#!/usr/bin/env bash
run=\$((\$(cat "$BATS_TEST_TMPDIR/count") + 1))
echo "\$run" >"$BATS_TEST_TMPDIR/count"
echo "asked: \$*" >>"$BATS_TEST_TMPDIR/asked"
if [[ " \${FAIL_RUNS:-} " == *" \$run "* ]]; then
    echo "50% tests passed, 2 tests failed out of 4"
    echo "The following tests FAILED:"
    echo "	 12 - wheelpage (Failed)"
    echo "	 40 - companions_x11_1280x720 (Failed)"
    exit 8
fi
echo "100% tests passed, 0 tests failed out of 4"
STANDIN
    chmod +x "$bin/ctest"
    export PATH=$bin:$PATH
}

@test "every run passing: each said, and the count at the end" {
    run bash "$SOURCE_DIR/tests/under_load.sh" 3 "$build"
    assert_success
    assert_line "run 1: passed (4 suites)"
    assert_line "run 3: passed (4 suites)"
    assert_line "under_load: 3 of 3 runs passed"
    grep -q -- "--test-dir $build -R .*_x11.* -j4" "$BATS_TEST_TMPDIR/asked"
}

@test "a run failing: its suites named, the others still run, and it fails" {
    FAIL_RUNS=2 run bash "$SOURCE_DIR/tests/under_load.sh" 3 "$build"
    assert_failure
    assert_line "run 2: FAILED: wheelpage companions_x11_1280x720 "
    assert_line "under_load: 2 of 3 runs passed"
    [ -s "$build/under-load/run-2.log" ]
}

@test "the busy loops are stopped when it ends" {
    run bash "$SOURCE_DIR/tests/under_load.sh" 1 "$build" wheelpage
    assert_success
    # The loops ran on cores 0 and 1, as bash -c of an endless loop; none is left.
    run pgrep -f 'while :; do :; done'
    assert_failure
}

@test "no build directory: says so" {
    run bash "$SOURCE_DIR/tests/under_load.sh" 1 "$BATS_TEST_TMPDIR/none"
    assert_failure 2
    assert_output --partial "no build directory"
}
