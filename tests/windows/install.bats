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

teardown_file() {
    harness_teardown
}

setup() {
    load installer
}

@test "the installer has been built" {
    [ -f "$INSTALLER" ]
}

# An older version, made from the same files with one more of its own.
@test "an older version is installed with its own file, and listed as 0.9.0" {
    # shellcheck disable=SC2016 # $INSTDIR is the installer's own
    sed -e '/^!macro InstallFiles/a\    SetOutPath "$INSTDIR"\n    File "/oname=stary.txt" "'"$BUILD_DIR"'/files.nsh"' \
        -e '/^!macro RemoveFiles/a\    Delete "$INSTDIR\\stary.txt"' \
        "$BUILD_DIR/files.nsh" >"$WINEPREFIX/files-old.nsh"
    makensis -V1 -DVERSION=0.9.0 -DSTAGE="$BUILD_DIR/stage" -DFILES="$WINEPREFIX/files-old.nsh" \
        -DOUTFILE="$WINEPREFIX/rolvant-0.9.0-setup.exe" -X"SetCompressor zlib" \
        "$BATS_TEST_DIRNAME/../../packaging/windows/rolvant.nsi" >/dev/null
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

@test "rolvant.exe is a Windows GUI program, which opens no console" {
    x86_64-w64-mingw32-objdump -p "$program_dir/rolvant.exe" | grep -q '^Subsystem.*(Windows GUI)'
}

@test "rolvant.exe carries its icon in each of its six sizes" {
    assert_equal "$(wrestool -l "$program_dir/rolvant.exe" | grep -c 'type=icon ')" 6
}

@test "rolvant.exe gives Explorer its product name and version" {
    local version_info
    version_info=$(wrestool -x --raw --type=version "$program_dir/rolvant.exe" \
        | iconv -f UTF-16LE -t UTF-8 -c | tr -d '\0')
    grep -aq ProductNameRolvant <<<"$version_info" || fail "no product name"
    grep -aq "ProductVersion$VERSION" <<<"$version_info" || fail "no version $VERSION"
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
