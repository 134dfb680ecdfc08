#!/usr/bin/env bats
# shellcheck disable=SC2154 # program_dir and the like come from installer.bash
# The silent uninstaller, and that nothing of the program is left.
#   INSTALLED_PREFIX=PREFIX bats uninstall.bats

load ../harness

setup_file() {
    harness_setup
    load installer
    installer_display
}

teardown_file() {
    harness_teardown
}

setup() {
    load installer
}

@test "the uninstaller is in place" {
    [ -f "$program_dir/uninstall.exe" ]
}

# Run from the program's folder, the uninstaller copies itself away and goes
# on from there; wineserver --wait waits for that copy too.
@test "it removes the program's folder, its Start-menu entry and its installed-programs entry" {
    run_silently "$program_dir/uninstall.exe" /S
    [ ! -e "$program_dir" ] || fail "the folder is still there"
    [ ! -e "$start_menu" ] || fail "the Start-menu entry is still there"
    run wine reg query "$key"
    assert_failure
}
