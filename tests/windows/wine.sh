#!/usr/bin/env bash
# Runs the Windows build's test programs under Wine, in Wine prefixes of the
# build tree's own and on a private X display, so that nothing touches the
# user's own Wine set-up, menus or screen.
#   wine.sh init BASE             makes fresh Wine prefixes BASE-pl_PL and
#                                 BASE-en_US, set up as below
#   wine.sh run BASE DLLS EXE...  runs a QtTest program and prints its results,
#                                 in the prefix of the locale LC_ALL names
#                                 (Polish unless it names one);
#                                 DLLS lists the folders its DLLs are in, as
#                                 PATH does, with colons
#   wine.sh start PREFIX EXE...   runs a Windows program in that prefix
# Regional settings belong to the Windows user, in the prefix's registry, and
# Wine sets them from the locale of the program it starts. Programs started at
# once under two locales would fight over them, so each locale has its own
# prefix, as each Windows user has their own settings.
set -uo pipefail
here=$(dirname "$0")
# shellcheck source=../../scripts/lib/wine.bash
. "$here/../../scripts/lib/wine.bash"

case ${1:-} in
init)
    for locale in pl_PL en_US; do
        LC_ALL=$locale.UTF-8 wine_init "$2-$locale" &
    done
    status=0
    for job in $(jobs -p); do wait "$job" || status=1; done
    exit $status
    ;;
start)
    export WINEPREFIX=$2
    shift 2
    # A Wine server still running for the prefix keeps the regional settings
    # of the program before; this one starts with a server of its own.
    wineserver --wait
    exec wine "$@"
    ;;
run)
    export LC_ALL=${LC_ALL:-pl_PL.UTF-8}
    export WINEPREFIX=$2-${LC_ALL%%.*}
    WINEPATH=$(wine_path "$3")
    export WINEPATH
    exe=$4
    shift 4
    # shellcheck source=../../scripts/lib/cleanup.bash
    . "$here/../../scripts/lib/cleanup.bash"
    dir=$(mktemp -d)
    trap 'cleanup; rm -rf "$dir"' EXIT
    cleanup_init "$dir"
    # A window manager on the display, as on a desktop: without one Wine
    # waits two seconds at every window it hides.
    # shellcheck source=../desktop/xsession.bash
    . "$here/../desktop/xsession.bash"
    xs_start_display 1024x768 || exit 1
    # Wine's console output is unreliable, so QtTest writes its results to a
    # file. Now and then Wine ends at once without running the program at all
    # (seen once in twenty runs of the suite on two busy cores): then it is
    # started once more, and what Wine said is shown. A program that ran has
    # written its results, and its failures are never tried again.
    for attempt in 1 2; do
        rm -f "$dir/results.txt"
        wine "$exe" -o "Z:$dir/results.txt,txt" "$@" >"$dir/wine.log" 2>&1
        status=$?
        [ ! -f "$dir/results.txt" ] || break
        echo "wine.sh: Wine ended with status $status, attempt $attempt, before $exe wrote any result; it said:"
        cat "$dir/wine.log"
    done
    [ -f "$dir/results.txt" ] || exit 1
    cat "$dir/results.txt"
    exit "$status"
    ;;
*)
    echo "usage: wine.sh init BASE | run BASE DLLS EXE [ARGS...] | start PREFIX EXE [ARGS...]" >&2
    exit 2
    ;;
esac
