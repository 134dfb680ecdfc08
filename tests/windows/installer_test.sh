#!/usr/bin/env bash
# The Windows installer in a fresh Wine prefix, run silently as an
# administrator's script would run it, and what it leaves in place.
#   installer_test.sh install PREFIX BUILD_DIR VERSION
#       an older version first, then this one over it; the program, its
#       Start-menu entry and its entry in the installed-programs list
#   installer_test.sh uninstall PREFIX
#       the silent uninstaller, and that nothing of the program is left
set -uo pipefail
here=$(dirname "$0")
. "$here/wine.sh"
. "$here/../desktop/xsession.sh"
mode=$1
export WINEPREFIX=$2
program_dir="$WINEPREFIX/drive_c/Program Files/Rolvant"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Rolvant.lnk"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/Rolvant.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Rolvant'

# The value of one entry of the uninstall key, from an export of the key
# (reg's own listing comes in the console's code page): a text as it is, a
# number in decimal.
uninstall_value() { # NAME
    rm -f "$WINEPREFIX/drive_c/uninstall.reg"
    wine reg export "$key" 'C:\uninstall.reg' /y >/dev/null 2>&1
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/uninstall.reg" 2>/dev/null | python3 -c '
import re, sys
for line in sys.stdin:
    m = re.match(r"\"(.*?)\"=(?:\"(.*)\"|dword:([0-9a-f]{8}))\r?$", line)
    if m and m[1] == sys.argv[1]:
        print(re.sub(r"\\(.)", r"\1", m[2]) if m[2] is not None else int(m[3], 16))' "$1"
}
# Runs an installer or uninstaller and waits until all it started has ended.
run_silently() { # EXE ARGS...
    wine "$@" >/dev/null 2>&1
    wineserver --wait
}

case $mode in
install)
    build=$3
    version=$4
    installer=$build/rolvant-$version-x64-setup.exe
    check "the installer has been built" test -f "$installer" || { finish; exit 1; }
    wine_init "$WINEPREFIX" || { echo "wineboot failed" >&2; exit 1; }
    # Installers draw a progress window even when silent, so give them a display.
    xs_start_display 1024x768 || exit 1

    # An older version, made from the same files with one more of its own.
    sed -e '/^!macro InstallFiles/a\    SetOutPath "$INSTDIR"\n    File "/oname=stary.txt" "'"$build"'/files.nsh"' \
        -e '/^!macro RemoveFiles/a\    Delete "$INSTDIR\\stary.txt"' \
        "$build/files.nsh" >"$WINEPREFIX/files-old.nsh"
    makensis -V1 -DVERSION=0.9.0 -DSTAGE="$build/stage" -DFILES="$WINEPREFIX/files-old.nsh" \
        -DOUTFILE="$WINEPREFIX/rolvant-0.9.0-setup.exe" -X"SetCompressor zlib" \
        "$here/../../packaging/windows/rolvant.nsi" >/dev/null
    run_silently "$WINEPREFIX/rolvant-0.9.0-setup.exe" /S
    check "the older version is installed with its own file" test -f "$program_dir/stary.txt"
    check "the older version is listed as 0.9.0" test "$(uninstall_value DisplayVersion)" = 0.9.0

    run_silently "$installer" /S
    check "rolvant.exe is under Program Files" test -f "$program_dir/rolvant.exe"
    for dll in Qt6Core Qt6Gui Qt6Widgets libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
        check "$dll.dll is beside it" test -f "$program_dir/$dll.dll"
    done
    exe=$program_dir/rolvant.exe
    check "rolvant.exe is a Windows GUI program, which opens no console" \
        bash -c "x86_64-w64-mingw32-objdump -p '$exe' | grep -q '^Subsystem.*(Windows GUI)'"
    check "rolvant.exe carries its icon in each of its six sizes" \
        test "$(wrestool -l "$exe" | grep -c 'type=icon ')" = 6
    version_info=$(wrestool -x --raw --type=version "$exe" | iconv -f UTF-16LE -t UTF-8 -c | tr -d '\0')
    tells() { grep -aq "$1" <<<"$version_info"; }
    check "rolvant.exe gives Explorer its product name" tells 'ProductNameRolvant'
    check "rolvant.exe gives Explorer its version" tells "ProductVersion$version"
    check "Qt's Windows platform plugin is in place" test -f "$program_dir/platforms/qwindows.dll"
    check "Qt's licence comes along" test -f "$program_dir/licenses/Qt/LGPL-3.0-only.txt"
    check "installing over the older version removed what only it had" \
        test ! -e "$program_dir/stary.txt"
    check "the Start menu has an entry" test -f "$start_menu"
    check "no desktop shortcut unless asked for" test ! -e "$desktop"
    check "the installed-programs entry names Rolvant" test "$(uninstall_value DisplayName)" = Rolvant
    check "it gives this version" test "$(uninstall_value DisplayVersion)" = "$version"
    check "it names the publisher" test "$(uninstall_value Publisher)" = "Twórcy programu Rolvant"
    check "its icon is the program's" \
        test "$(uninstall_value DisplayIcon)" = 'C:\Program Files\Rolvant\rolvant.exe,0'
    check "it says how to uninstall" \
        test "$(uninstall_value UninstallString)" = '"C:\Program Files\Rolvant\uninstall.exe"'
    check "it says how to uninstall silently" \
        test "$(uninstall_value QuietUninstallString)" = '"C:\Program Files\Rolvant\uninstall.exe" /S'
    size=$(uninstall_value EstimatedSize)
    actual=$(du -sk "$program_dir" | cut -f1)
    check "its estimated size is the installed size ($size KiB, du says $actual)" \
        test $((size * 10)) -gt $((actual * 9)) -a $((size * 10)) -lt $((actual * 11))
    ;;
uninstall)
    xs_start_display 1024x768 || exit 1
    check "the uninstaller is in place" test -f "$program_dir/uninstall.exe" || { finish; exit 1; }
    # Run from the program's folder, the uninstaller copies itself away and
    # goes on from there; wineserver --wait waits for that copy too.
    run_silently "$program_dir/uninstall.exe" /S
    check "the program's folder is gone" test ! -e "$program_dir"
    check "the Start-menu entry is gone" test ! -e "$start_menu"
    check "the installed-programs entry is gone" bash -c "! wine reg query '$key' >/dev/null 2>&1"
    ;;
esac
finish
