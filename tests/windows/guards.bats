#!/usr/bin/env bats
# shellcheck disable=SC2154 # program_dir and the like come from installer.bash
# shellcheck disable=SC2030,SC2031 # status is bats' own, set by run in each check
# What stops the installer and the uninstaller before they change anything,
# with the installed program closed: a file they cannot write (a folder in
# its place, which Wine refuses to open for writing as Windows refuses a file
# in use), and an older version whose own uninstaller fails. What Wine cannot
# show, the script and its generated file list are checked for.
#   INSTALLED_PREFIX=PREFIX BUILD_DIR=DIR STAND_IN_UNINSTALLER=EXE bats guards.bats
# (the prefix holds this version, installed by install.bats)

load ../harness

setup_file() {
    harness_setup
    load installer
    installer_display
    export NEXT=$BATS_FILE_TMPDIR/rolvant-next-setup.exe
    make_next_installer "$NEXT"
    # The last file the lock check lists, not the program itself, so that a
    # check of the first file alone passes it over.
    LAST_CHECKED=$(checked_files | tail -n1)
    export LAST_CHECKED
}

# The files the generated lock check opens, each as a path under the
# program's folder, in the order it checks them.
checked_files() {
    # shellcheck disable=SC2016 # $INSTDIR is the installer's own
    sed -n 's|^ *!insertmacro IfLocked "$INSTDIR\\\(.*\)"$|\1|p' "$BUILD_DIR/files.nsh" | sed 's|\\|/|g'
}

setup() {
    load installer
}

# Puts a folder in place of the last checked file while the lines given run.
with_folder_in_place() { # COMMAND...
    mv "$program_dir/$LAST_CHECKED" "$BATS_FILE_TMPDIR/kept"
    mkdir "$program_dir/$LAST_CHECKED"
    "$@"
    rmdir "$program_dir/$LAST_CHECKED"
    mv "$BATS_FILE_TMPDIR/kept" "$program_dir/$LAST_CHECKED"
}

@test "the lock check covers every file the installer holds" {
    local checked held
    checked=$(checked_files | sort)
    held=$(cd "$BUILD_DIR/stage" && find . -type f | sed 's|^\./||' | sort)
    assert_equal "$checked" "$held"
    [ "$LAST_CHECKED" != rolvant.exe ]
}

installer_refuses() {
    local before
    before=$(installed_state)
    run_status "$NEXT" /S
    wineserver --wait
    assert_equal "$status" 4
    assert_equal "$(installed_state)" "$before"
}

@test "a file that cannot be written stops the installer with status 4, before anything changes" {
    with_folder_in_place installer_refuses
}

uninstaller_refuses() {
    local before
    before=$(installed_state)
    run_status "$program_dir/uninstall.exe" /S "$(in_place)"
    assert_equal "$status" 4
    assert_equal "$(installed_state)" "$before"
}

@test "a file that cannot be removed stops the uninstaller with status 4, before anything changes" {
    with_folder_in_place uninstaller_refuses
}

@test "an older version whose uninstaller fails stays installed and listed; the installer exits with 5" {
    local before
    before=$(installed_state)
    cp "$program_dir/uninstall.exe" "$BATS_FILE_TMPDIR/uninstall.exe"
    cp "$STAND_IN_UNINSTALLER" "$program_dir/uninstall.exe"
    run_status "$NEXT" /S
    wineserver --wait
    cp "$BATS_FILE_TMPDIR/uninstall.exe" "$program_dir/uninstall.exe"
    assert_equal "$status" 5
    assert_equal "$(installed_state)" "$before"
}

# Where a file cannot be written after all, the installer asks to retry or
# cancel, and never goes on without it.
@test "the installer never skips a file" {
    run grep -E '^ *AllowSkipFiles ' "$BATS_TEST_DIRNAME/../../packaging/windows/rolvant.nsi"
    assert_output "AllowSkipFiles off"
}

# Started by Explorer, the program runs as the signed-in user, not with the
# installer's administrator rights.
@test "the finish page's Uruchom program Rolvant starts the program through Explorer" {
    local nsi=$BATS_TEST_DIRNAME/../../packaging/windows/rolvant.nsi function
    grep -qx '!define MUI_FINISHPAGE_RUN_FUNCTION RunAsUser' "$nsi"
    # The page's own way, a program named here, would start it with the installer's rights.
    run grep -E '^!define MUI_FINISHPAGE_RUN( |$)' "$nsi"
    assert_output '!define MUI_FINISHPAGE_RUN'
    function=$(sed -n '/^Function RunAsUser$/,/^FunctionEnd$/p' "$nsi" | grep -vE '^ *;|^Function|^FunctionEnd')
    assert_equal "$function" "    Exec '\"\$WINDIR\\explorer.exe\" \"\$INSTDIR\\rolvant.exe\"'"
}
