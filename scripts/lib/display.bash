# shellcheck shell=bash
# A private X display: Xvfb on a display number it picks itself.
# Needs cleanup.bash sourced and cleanup_init called first.

# display_start [WIDTHxHEIGHT]: starts Xvfb and exports DISPLAY, or fails
# with Xvfb's own words when it names no display within ten seconds.
display_start() {
    local size=${1:-1024x768} named log _ fd
    named=$(mktemp "$CLEANUP_DIR/display.XXXXXX")
    log=$named.log
    exec {fd}>"$named"
    # Descriptor 3 is closed for everything started in the background, as bats
    # waits for whoever still holds it.
    Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 3>&- &
    track $!
    exec {fd}>&-
    for _ in $(seq 100); do
        [ -s "$named" ] && break
        sleep 0.1
    done
    if [ ! -s "$named" ]; then
        echo "display: Xvfb named no display in 10 s; it said:" >&2
        cat "$log" >&2
        return 1
    fi
    DISPLAY=":$(head -n1 "$named")"
    export DISPLAY
    unset WAYLAND_DISPLAY
}
