#!/usr/bin/env bash
# Makes the Windows installer and the portable zip from what cmake --install
# puts in place, and prints their paths, the installer last.
#   installer.sh BUILD_DIR VERSION STRIP
set -euo pipefail
build=$1
version=$2
strip=$3
here=$(cd "$(dirname "$0")" && pwd)
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
# Symbol tables are of no use to users and make up half of the DLLs.
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -print0 | xargs -0 "$strip" --strip-unneeded

# The installer's file list, so that its uninstaller removes exactly what it
# put in place: each folder's files, then the folders, deepest first; and
# every file once more, for the check that none is in use before anything
# is changed.
files=$build/files.nsh
win() { sed 's|^\./||; s|/|\\|g'; } # a relative path as Windows writes it
{
    echo '!macro InstallFiles'
    (cd "$stage" && find . -type d | sort) | while read -r dir; do
        echo "    SetOutPath \"\$INSTDIR$( [ "$dir" = . ] || echo "\\$(win <<<"$dir")")\""
        (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r file; do
            echo "    File \"$stage/$dir/${file#./}\""
        done
    done
    echo '!macroend'
    echo '!macro RemoveFiles'
    (cd "$stage" && find . -type f | sort | win) | while read -r file; do
        echo "    Delete \"\$INSTDIR\\$file\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | sort -r | win) | while read -r dir; do
        echo "    RMDir \"\$INSTDIR\\$dir\""
    done
    echo '!macroend'
    echo '!macro CheckFiles'
    (cd "$stage" && find . -type f | sort | win) | while read -r file; do
        echo "    !insertmacro IfLocked \"\$INSTDIR\\$file\""
    done
    echo '!macroend'
} >"$files"
installer=$build/rolvant-$version-x64-setup.exe
makensis -V2 -DVERSION="$version" -DFILES="$files" -DOUTFILE="$installer" \
    "$here/rolvant.nsi" >/dev/null

# The portable zip: the same files in one folder, runnable from anywhere,
# dated as the sources are.
zip=$build/rolvant-$version-x64-portable.zip
rm -rf "$build/portable" "$zip"
mkdir -p "$build/portable"
cp -r "$stage" "$build/portable/Rolvant-$version"
[ -z "${SOURCE_DATE_EPOCH:-}" ] || find "$build/portable" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$build/portable" && find . -mindepth 1 | sort | sed 's|^\./||' | zip -qX -@ "$zip")
echo "$zip"
echo "$installer"
