#!/usr/bin/env bash
# Runs the Windows build's test programs under Wine, each in a Wine prefix of
# the build tree's own and on a private X display, so that nothing touches the
# user's own Wine set-up, menus or screen.
#   wine.sh init PREFIX             makes a fresh Wine prefix, set up as below
#   wine.sh run PREFIX DLLS EXE...  runs a QtTest program and prints its results;
#                                   DLLS lists the folders its DLLs are in, as
#                                   PATH does, with colons
# Sourced, it only sets up the environment and defines wine_init.
set -uo pipefail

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
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || return 1
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /d 'Liberation Sans' /f \
        >/dev/null 2>&1 || return 1
    wineserver --wait
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case ${1:-} in
init)
    wine_init "$2"
    ;;
run)
    export WINEPREFIX=$2
    WINEPATH=$(sed 's|^|Z:|; s|:/|;Z:/|g' <<<"$3")
    export WINEPATH
    exe=$4
    shift 4
    results=$(mktemp)
    # Wine's console output is unreliable, so QtTest writes its results to a file.
    xvfb-run -a -s "-screen 0 1024x768x24" wine "$exe" -o "Z:$results,txt" "$@" >/dev/null 2>&1
    status=$?
    cat "$results"
    rm -f "$results"
    exit $status
    ;;
*)
    echo "usage: wine.sh init PREFIX | wine.sh run PREFIX DLLS EXE [ARGS...]" >&2
    exit 2
    ;;
esac
