# shellcheck shell=bash
# Loaded by every shell test, each a bats file: bats runs each check as a
# test of its own and reports them in TAP, and the file fails when any check
# does. Each file has its own folder for what it writes (BATS_FILE_TMPDIR,
# which bats removes), and what it starts is stopped by harness_teardown.
bats_require_minimum_version 1.5.0
bats_load_library bats-support
bats_load_library bats-assert
# shellcheck source=../scripts/lib/cleanup.bash
. "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib/cleanup.bash"

# For setup_file: what this file starts is tracked in its own folder.
harness_setup() {
    cleanup_init "$BATS_FILE_TMPDIR"
}

# For teardown_file: stops all that the file's set-up and tests started.
harness_teardown() {
    cleanup
}

# A file's teardown, unless it has more to put back.
teardown_file() {
    harness_teardown
}
