#!/usr/bin/env bats
# shellcheck disable=SC2154 # program_dir and the like come from installer.bash
# An upgrade of a copy the user installed into a folder of their own choice,
# in a Wine prefix of its own: run plainly, with no folder given, the new
# version goes into that folder, found through the uninstall entry, and
# leaves the default folder alone.
#   INSTALLED_PREFIX=PREFIX BUILD_DIR=DIR VERSION=X.Y.Z bats upgrade.bats

load ../harness

setup_file() {
    harness_setup
    load installer
    installer_display
    wine_init "$WINEPREFIX"
}

setup() {
    load installer
    chosen="$WINEPREFIX/drive_c/Programy/Rolvant"
}

@test "an older version is installed into a folder of the user's choice" {
    make_older_installer "$WINEPREFIX/rolvant-0.9.0-setup.exe"
    # NSIS takes the folder last and unquoted; wine would quote one with spaces.
    run_silently "$WINEPREFIX/rolvant-0.9.0-setup.exe" /S '/D=C:\Programy\Rolvant'
    [ -f "$chosen/rolvant.exe" ] || fail "no rolvant.exe in the chosen folder"
    [ -f "$chosen/stary.txt" ]
    assert_equal "$(uninstall_value InstallLocation)" 'C:\Programy\Rolvant'
}

@test "this version, given no folder, installs over it there and not into the default folder" {
    run_silently "$BUILD_DIR/rolvant-$VERSION-x64-setup.exe" /S
    [ -f "$chosen/rolvant.exe" ] || fail "no rolvant.exe in the chosen folder"
    [ ! -e "$chosen/stary.txt" ] || fail "the older version's own file is left in the chosen folder"
    [ ! -e "$program_dir" ] || fail "something was installed into the default folder: $(ls "$program_dir")"
    assert_equal "$(uninstall_value DisplayVersion)" "$VERSION"
    assert_equal "$(uninstall_value InstallLocation)" 'C:\Programy\Rolvant'
}
