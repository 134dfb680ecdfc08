#!/usr/bin/env bash
# What a blind user hears: the real program under Orca, Debian's screen
# reader, speaking Polish through speech-dispatcher and espeak-ng into a null
# audio output, on a private display, D-Bus session and accessibility bus.
# Driven with xdotool; each check waits for the next matching line Orca logs
# as SPEECH OUTPUT, and matches only the names and values the program gives
# (Orca's own words, such as "napis", are its translators').
#   orca_test.sh ROLVANT
# Exits 77 (skipped) when another Orca of this user is running, since starting
# a second one would replace it.
set -uo pipefail
rolvant=$1
here=$(cd "$(dirname "$0")" && pwd)
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: an Orca of this user is already running, and a second would replace it"
    exit 77
fi
if [ -z "${ROLVANT_IN_SESSION:-}" ]; then
    # A home of its own for Orca and speech-dispatcher, and a private session bus.
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache" "$home/run"
    chmod 700 "$home/run"
    echo "default_driver=null" >"$home/.libao"
    cat >"$home/config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "pl"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home/run LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 ROLVANT_IN_SESSION=1 \
        dbus-run-session -- bash "$0" "$@"
    exit
fi
. "$here/xsession.sh"

xs_start_display 1024x768 || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$XS_DIR/atspi.log" 2>&1 &
XS_PIDS+=($!)
log="$XS_DIR/orca.log"
: >"$log"
exec {terminal}< <(exec /usr/bin/python3 "$here/pty_log.py" "$log")
XS_PIDS+=($!)
read -r -u "$terminal" debug_terminal
orca --debug-file="$debug_terminal" >"$XS_DIR/orca.out" 2>&1 &
XS_PIDS+=($!)
# Orca is ready once it has said that it is on.
for _ in $(seq 300); do grep -qa 'SPEECH OUTPUT' "$log" 2>/dev/null && break; sleep 0.1; done

# Lines of the log already read; heard waits for a later SPEECH OUTPUT line.
seen=0
mark() { seen=$(grep -ac '' "$log"); }
heard() { # EXTENDED_REGEX: waits up to 20 s for it in what Orca says after the mark
    local i
    for i in $(seq 200); do
        if tail -n +"$((seen + 1))" "$log" | grep -a 'SPEECH OUTPUT' | grep -Eq -- "$1"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}
said() { tail -n +"$((seen + 1))" "$log" | grep -a 'SPEECH OUTPUT' | sed "s/.*SPEECH OUTPUT: //; s/{.*//" | tr '\n' ' '; }
expect() { # DESCRIPTION EXTENDED_REGEX
    if heard "$2"; then check "$1" true; else check "$1 (heard: $(said))" false; fi
}
# Presses keys one at a time, each once Orca has spoken about the one before
# (at most 5 s), so that Orca keeps up as a listening user lets it.
speech_lines() { grep -ac 'SPEECH OUTPUT' "$log"; }
keys() {
    local key before i
    for key in "$@"; do
        before=$(speech_lines)
        xdotool key "$key"
        for i in $(seq 50); do [ "$(speech_lines)" -gt "$before" ] && break; sleep 0.1; done
    done
}

mark
QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xs_launch "Rolvant v1.0" "$rolvant" \
    || { finish; exit 1; }
expect "at start the title is heard" "'Rolvant v1\\.0"
expect "at start the first box's name is heard" "Rozmiar felgi, Wzorcowa opona, cale"
expect "at start its figure is heard whole" "'13[ .']"

mark
keys Tab Tab Tab Tab Tab Tab
expect "six Tabs on, the reference diameter's name is heard" "Średnica koła, Wzorcowa opona, mm"
expect "and its figure whole" "'561,2[ .']"

mark
keys Tab Tab Tab Tab Tab Tab Tab
expect "seven Tabs further, the button is heard" "Zamknij"

mark
keys Insert+KP_Enter
expect "Orca's read-title command says the title" "'Rolvant v1\\.0"

mark
xs_click Text1
keys ctrl+a 1 5 Tab Tab Tab Tab Tab Tab
expect "after 15 in the first box, the first result is heard as 612" "'612[ .']"

mark
xs_click Text1
keys ctrl+a 1 1 Tab
expect "Tab away from it reaches the candidate's rim" "Rozmiar felgi, Tarkon, cale"
mark
keys shift+Tab
expect "after 11, back in the first box, it tells its accepted range" "Dozwolone: 12–17 cali"
expect "and that its figure is not used" "nie jest używana"

mark
keys Tab Tab Tab Tab Tab Tab
expect "a result that is now stale says it is not current" "nieaktualne"

kill "$APP_PID" 2>/dev/null
finish
