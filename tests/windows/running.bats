#!/usr/bin/env bats
# shellcheck disable=SC2154 # program_dir and the like come from installer.bash
# The installed program and what its installer and uninstaller do while it
# runs: they change nothing and say so (silently, status 3; interactively, a
# message that offers to try again, here answered with Cancel); once it is
# closed, an upgrade to the next version installs it whole and keeps the
# desktop shortcut the user had. Also the program's own /? and --version.
#   INSTALLED_PREFIX=PREFIX BUILD_DIR=DIR VERSION=X.Y.Z bats running.bats
# (the prefix holds this version, installed by install.bats)

load ../harness

setup_file() {
    harness_setup
    load installer
    installer_display
    export NEXT=$BATS_FILE_TMPDIR/rolvant-next-setup.exe STATE=$BATS_FILE_TMPDIR/state
    make_next_installer "$NEXT"
    export ROLVANT_WINEPREFIX=$INSTALLED_PREFIX ROLVANT='C:\Program Files\Rolvant\rolvant.exe'
    # A program that shows no window fails the file here, with its own words.
    xs_launch_rolvant
    installed_state >"$STATE"
}

setup() {
    load installer
    . "$BATS_TEST_DIRNAME/../desktop/xsession.bash"
}

# Starts an installer or uninstaller interactively, waits for its message
# that Rolvant runs, answers Cancel, and sets status to its exit status.
cancel_message() { # TITLE EXE
    local title=$1 box
    shift
    wine "$@" >/dev/null 2>&1 3>&- &
    local pid=$!
    box=$(xs_wait_window "$title" 20) || { kill "$pid"; fail "no window titled \"$title\""; }
    xdotool windowactivate --sync "$box" key --clearmodifiers Escape
    wait_for_exit "$pid" 20 "\"$title\", answered with Escape (Cancel),"
}

@test "the installed program is running" {
    [ -n "$WIN" ]
}

@test "while it runs, a silent install of the next version changes nothing and exits with 3" {
    run_status "$NEXT" /S
    assert_equal "$status" 3
    assert_equal "$(installed_state)" "$(cat "$STATE")"
}

@test "while it runs, the silent uninstaller changes nothing and exits with 3" {
    run_status "$program_dir/uninstall.exe" /S "$(in_place)"
    assert_equal "$status" 3
    assert_equal "$(installed_state)" "$(cat "$STATE")"
}

# Started plainly, the uninstaller hands over to a copy of itself and returns
# 0 before anything is done, which is why the README tells scripts to run it
# in place; the copy then refuses as the uninstaller in place does.
@test "while it runs, a plain silent uninstall returns 0 at once, and its copy changes nothing" {
    run_status "$program_dir/uninstall.exe" /S
    assert_equal "$status" 0
    # The copy, Au_.exe in a folder of its own, ends once it has refused.
    local deadline=$((SECONDS + 20))
    while pgrep -f 'Au_\.exe' >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the uninstaller's copy did not end within 20 s"
        sleep 0.1
    done
    assert_equal "$(installed_state)" "$(cat "$STATE")"
}

@test "while it runs, the installer says so, and on Cancel changes nothing and exits with 3" {
    cancel_message "Instalator programu Rolvant" "$NEXT"
    assert_equal "$status" 3
    assert_equal "$(installed_state)" "$(cat "$STATE")"
}

@test "while it runs, the uninstaller says so, and on Cancel changes nothing and exits with 3" {
    cancel_message "Deinstalator programu Rolvant" "$program_dir/uninstall.exe" "$(in_place)"
    assert_equal "$status" 3
    assert_equal "$(installed_state)" "$(cat "$STATE")"
}

@test "once it is closed, the next version installs whole over it and keeps the desktop shortcut" {
    xs_click Command1
    xs_wait_exit 10
    assert_equal "$APP_STATUS" 0
    # A desktop shortcut, as one chosen at the first install.
    cp "$start_menu" "$desktop"
    run_status "$NEXT" /S
    assert_equal "$status" 0
    wineserver --wait
    assert_equal "$(uninstall_value DisplayVersion)" 9.9.9
    [ -f "$desktop" ] || fail "the desktop shortcut is gone"
    [ -f "$start_menu" ] || fail "the Start-menu entry is gone"
    installed_as_built
}

# Windows programs answer /? with their help; Qt shows it in a message box,
# titled with the program's name.
@test "rolvant.exe /? shows the help in a box titled Rolvant, and exits 0 once it is closed" {
    local box
    bash "$BATS_TEST_DIRNAME/wine.sh" start "$WINEPREFIX" "$ROLVANT" '/?' >/dev/null 2>&1 3>&- &
    local pid=$!
    box=$(xs_wait_window Rolvant 20) || { kill "$pid"; fail "no box titled Rolvant"; }
    run xs_find_window "$XS_TITLE"
    assert_output ""
    xdotool windowactivate --sync "$box" key --clearmodifiers Return
    wait_for_exit "$pid" 20 "rolvant.exe /?, its box closed with Return,"
    assert_equal "$status" 0
}
