# shellcheck shell=bash disable=SC2034 # what it sets is for the files that load it
# What the installer tests share: where the installer puts things in the Wine
# prefix INSTALLED_PREFIX, and how to read what it wrote.

# shellcheck source=../../scripts/lib/wine.bash
. "$BATS_TEST_DIRNAME/../../scripts/lib/wine.bash"
export WINEPREFIX=$INSTALLED_PREFIX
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

# Installers draw a progress window even when silent, so give them a display.
installer_display() {
    . "$BATS_TEST_DIRNAME/../desktop/xsession.bash"
    xs_start_display 1024x768
}
