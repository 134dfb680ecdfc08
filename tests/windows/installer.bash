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

# The text values of an executable's version information, one NAME=VALUE a
# line, and its translation as Translation=LANGUAGE CODEPAGE in hex.
version_info() { # EXE
    wrestool -x --raw --type=version "$1" | python3 -c '
import re, struct, sys
data = sys.stdin.buffer.read()
text = data.decode("utf-16-le", "replace")
for key in ("CompanyName", "FileDescription", "FileVersion", "LegalCopyright", "ProductName",
            "ProductVersion"):
    m = re.search(key + r"\x00+([^\x00]+)", text)
    if m:
        print(key + "=" + m.group(1))
i = data.find("Translation".encode("utf-16-le"))
if i >= 0:
    j = (i + 24 + 3) & ~3  # the key, its terminator, padded to 32 bits
    language, codepage = struct.unpack("<HH", data[j:j + 4])
    print("Translation=%04x %04x" % (language, codepage))'
}

# An executable's application manifest.
manifest_of() { # EXE
    wrestool -x --raw --type=24 "$1"
}

# Fails, naming them, where files the installer holds are missing from the
# install or differ from the build's.
installed_as_built() {
    local file differ=()
    while read -r file; do
        cmp -s "$BUILD_DIR/stage/$file" "$program_dir/$file" || differ+=("$file")
    done < <(cd "$BUILD_DIR/stage" && find . -type f | sed 's|^\./||')
    [ ${#differ[@]} -eq 0 ] || fail "missing or different: ${differ[*]}"
}

# What an install consists of: every file with its checksum, the entry's
# version and the shortcuts.
installed_state() {
    (cd "$program_dir" && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    echo "version $(uninstall_value DisplayVersion)"
    local shortcut
    for shortcut in "$start_menu" "$desktop"; do
        if [ -e "$shortcut" ]; then echo "$shortcut"; fi
    done
}

# The uninstaller's option to run where it is, so that its exit status is its
# own: it must not be quoted, so the folder is given by its short name.
in_place() {
    echo "_?=$(winepath -s 'C:\Program Files\Rolvant')"
}

# An older version's installer, 0.9.0, made from the same files with one more of its own,
# stary.txt.
make_older_installer() { # OUTFILE
    # shellcheck disable=SC2016 # $INSTDIR is the installer's own
    sed -e '/^!macro InstallFiles/a\    SetOutPath "$INSTDIR"\n    File "/oname=stary.txt" "'"$BUILD_DIR"'/files.nsh"' \
        -e '/^!macro RemoveFiles/a\    Delete "$INSTDIR\\stary.txt"' \
        "$BUILD_DIR/files.nsh" >"$1.nsh"
    makensis -V1 -DVERSION=0.9.0 -DFILES="$1.nsh" -DOUTFILE="$1" -X"SetCompressor zlib" \
        "$BATS_TEST_DIRNAME/../../packaging/windows/rolvant.nsi" >/dev/null
}

# The next version's installer, 9.9.9, made from the same files.
make_next_installer() { # OUTFILE
    makensis -V1 -DVERSION=9.9.9 -DFILES="$BUILD_DIR/files.nsh" -DOUTFILE="$1" \
        -X"SetCompressor zlib" "$BATS_TEST_DIRNAME/../../packaging/windows/rolvant.nsi" >/dev/null
}

# Runs an installer or uninstaller silently and sets status to its exit
# status. wine waits for the program itself; the Wine server goes on for as
# long as Rolvant runs.
run_status() { # EXE ARGS...
    run wine "$@"
}

# Runs an installer or uninstaller and waits until all it started has ended.
run_silently() { # EXE ARGS...
    wine "$@" >/dev/null 2>&1
    wineserver --wait
}

# Waits up to SECONDS for a process started in the background by this shell
# to end, and sets status to its exit status. One still running then is
# stopped, with everything Wine runs, and the check fails, saying what it
# waited for.
wait_for_exit() { # PID SECONDS WHAT
    local deadline=$((SECONDS + $2))
    while kill -0 "$1" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            kill "$1" 2>/dev/null
            wineserver --kill
            fail "$3 did not end within $2 s"
        fi
        sleep 0.1
    done
    status=0
    wait "$1" || status=$?
}

# Installers draw a progress window even when silent, so give them a display.
installer_display() {
    . "$BATS_TEST_DIRNAME/../desktop/xsession.bash"
    xs_start_display 1024x768
}
