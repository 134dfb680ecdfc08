#!/usr/bin/env bats
# shellcheck disable=SC2154 # program_dir and the like come from installer.bash
# The Windows installer in a fresh Wine prefix, run silently as an
# administrator's script would run it, over an older version, and what it
# leaves in place: the program, its Start-menu entry and its entry in the
# installed-programs list.
#   INSTALLED_PREFIX=PREFIX BUILD_DIR=DIR VERSION=X.Y.Z bats install.bats

load ../harness

setup_file() {
    harness_setup
    load installer
    installer_display
    export INSTALLER=$BUILD_DIR/rolvant-$VERSION-x64-setup.exe
    wine_init "$WINEPREFIX"
}

setup() {
    load installer
}

@test "the installer has been built" {
    [ -f "$INSTALLER" ]
}

# An older version, made from the same files with one more of its own.
@test "an older version is installed with its own file, and listed as 0.9.0" {
    make_older_installer "$WINEPREFIX/rolvant-0.9.0-setup.exe"
    run_silently "$WINEPREFIX/rolvant-0.9.0-setup.exe" /S
    [ -f "$program_dir/stary.txt" ]
    assert_equal "$(uninstall_value DisplayVersion)" 0.9.0
}

@test "this version installs over it, rolvant.exe under Program Files with its DLLs beside it" {
    run_silently "$INSTALLER" /S
    local dll
    [ -f "$program_dir/rolvant.exe" ] || fail "no rolvant.exe"
    for dll in Qt6Core Qt6Gui Qt6Widgets libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
        [ -f "$program_dir/$dll.dll" ] || fail "no $dll.dll"
    done
}

# The old uninstaller, waited for, has removed what only the old version
# had and nothing of the new one's.
@test "every file the installer holds is installed, as it is in the build" {
    installed_as_built
}

@test "rolvant.exe is a Windows GUI program, which opens no console" {
    x86_64-w64-mingw32-objdump -p "$program_dir/rolvant.exe" | grep -q '^Subsystem.*(Windows GUI)'
}

@test "rolvant.exe carries its icon in each of its six sizes" {
    assert_equal "$(wrestool -l "$program_dir/rolvant.exe" | grep -c 'type=icon ')" 6
}

@test "rolvant.exe gives Explorer its product name, version, a short description and its publisher" {
    run version_info "$program_dir/rolvant.exe"
    assert_line "ProductName=Rolvant"
    assert_line "ProductVersion=$VERSION"
    # Task Manager lists processes by their description.
    assert_line "FileDescription=Rolvant"
    assert_line "CompanyName=Twórcy programu Rolvant"
    assert_line "LegalCopyright=© 2026 Twórcy programu Rolvant, licencja MIT"
    assert_line "Translation=0415 04b0"
}

@test "the installer's version information speaks Polish, with the same publisher" {
    run version_info "$INSTALLER"
    assert_line "CompanyName=Twórcy programu Rolvant"
    assert_line "LegalCopyright=© 2026 Twórcy programu Rolvant, licencja MIT"
    assert_line --regexp '^Translation=0415 '
}

@test "rolvant.exe's manifest names Windows 10 and 11 and the DPI awareness Qt sets" {
    run manifest_of "$program_dir/rolvant.exe"
    assert_output --partial '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'
    assert_output --partial '>PerMonitorV2</dpiAwareness>'
    assert_output --partial '>true/pm</dpiAware>'
}

@test "the installer asks for administrator rights and is DPI-aware" {
    run manifest_of "$INSTALLER"
    assert_output --regexp 'requestedExecutionLevel level="requireAdministrator"'
    assert_output --regexp '<dpiAware[^>]*>true</dpiAware>'
}

# Every entry of the zip lies in one folder named after the program and version.
@test "the portable zip holds the installed files in one folder of its own" {
    local zip=$BUILD_DIR/rolvant-$VERSION-x64-portable.zip entries outside
    entries=$(zipinfo -1 "$zip")
    outside=$(grep -v "^Rolvant-$VERSION/" <<<"$entries" || true)
    [ -z "$outside" ] || fail "outside the folder: $outside"
    grep -qx "Rolvant-$VERSION/rolvant.exe" <<<"$entries"
}

@test "Qt's Windows platform plugin is in place, and the licences come along" {
    [ -f "$program_dir/platforms/qwindows.dll" ] || fail "no platform plugin"
    [ -f "$program_dir/licenses/Qt/LGPL-3.0-only.txt" ] || fail "no Qt licence"
    [ -f "$program_dir/LICENSE.txt" ] || fail "no LICENSE.txt"
    cmp -s "$program_dir/LICENSE.txt" <(sed 's/$/\r/' "$BATS_TEST_DIRNAME/../../LICENSE") \
        || fail "LICENSE.txt is not the project's licence with Windows line ends"
}

@test "installing over the older version removed what only it had" {
    [ ! -e "$program_dir/stary.txt" ]
}

@test "the Start menu has an entry, and there is no desktop shortcut unless asked for" {
    [ -f "$start_menu" ] || fail "no Start-menu entry"
    [ ! -e "$desktop" ] || fail "a desktop shortcut"
}

@test "the installed-programs entry names Rolvant, this version and the publisher" {
    assert_equal "$(uninstall_value DisplayName)" Rolvant
    assert_equal "$(uninstall_value DisplayVersion)" "$VERSION"
    assert_equal "$(uninstall_value Publisher)" "Twórcy programu Rolvant"
}

# Settings and Programs and Features offer neither Change nor Repair, which
# this installer has no way to do.
@test "the entry offers no change or repair" {
    assert_equal "$(uninstall_value NoModify)" 1
    assert_equal "$(uninstall_value NoRepair)" 1
}

@test "its icon is the program's, and it says how to uninstall, silently too" {
    assert_equal "$(uninstall_value DisplayIcon)" 'C:\Program Files\Rolvant\rolvant.exe,0'
    assert_equal "$(uninstall_value UninstallString)" '"C:\Program Files\Rolvant\uninstall.exe"'
    assert_equal "$(uninstall_value QuietUninstallString)" '"C:\Program Files\Rolvant\uninstall.exe" /S'
}

@test "its estimated size is the installed size" {
    local size actual
    size=$(uninstall_value EstimatedSize)
    actual=$(du -sk "$program_dir" | cut -f1)
    [ $((size * 10)) -gt $((actual * 9)) ] && [ $((size * 10)) -lt $((actual * 11)) ] \
        || fail "$size KiB, du says $actual"
}
