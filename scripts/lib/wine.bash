# shellcheck shell=bash
# Wine set up for running the Windows build: no menus or downloads of its own,
# no debugging noise, 64-bit prefixes.

# Wine's menu builder would copy every shortcut an installer makes into the
# user's own desktop menu; its .NET and web installers would ask to download.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEDEBUG=-all WINEARCH=win64
# The Windows build has only Qt's Windows platform plugin.
unset QT_QPA_PLATFORM

# wine_init PREFIX: a fresh prefix. Wine has no Tahoma of its own here, the
# font it gives as Windows' message font, and would fall back to a serif;
# Liberation Sans stands in for it, as a sans-serif face stands on Windows.
wine_init() {
    export WINEPREFIX=$1
    wineserver --kill 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Several prefixes made at the same moment, as CTest starts the Windows tests side by side,
    # now and then leave one wineboot failing at once; a second try, alone, makes it.
    if ! wineboot --init >/dev/null 2>&1; then
        wineserver --kill 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        mkdir -p "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1 || return 1
    fi
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d 'Liberation Sans' /f \
        >/dev/null 2>&1 || return 1
    wineserver --wait
}

# wine_path DIRS: WINEPATH for folders listed as PATH lists them, with colons.
wine_path() {
    sed 's|^|Z:|; s|:/|;Z:/|g' <<<"$1"
}
