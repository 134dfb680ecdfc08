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

setup() {
    load installer
}

@test "the uninstaller is in place" {
    [ -f "$program_dir/uninstall.exe" ]
}

# Run from the program's folder, the uninstaller copies itself away and goes
# on from there; wineserver --wait waits for that copy too. A file of the
# user's own in the folder stays, and with it the folder; a desktop shortcut
# goes with the program.
@test "it removes the program, its shortcuts and its entry, and leaves a file of the user's own" {
    cp "$start_menu" "$desktop"
    echo "moje notatki" >"$program_dir/moje.txt"
    run_silently "$program_dir/uninstall.exe" /S
    run find "$program_dir" -mindepth 1
    assert_output "$program_dir/moje.txt"
    [ ! -e "$start_menu" ] || fail "the Start-menu entry is still there"
    [ ! -e "$desktop" ] || fail "the desktop shortcut is still there"
    run wine reg query "$key"
    assert_failure
}
