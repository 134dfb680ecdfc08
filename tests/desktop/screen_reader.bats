#!/usr/bin/env bats
# What a blind user hears: the real program under Orca, Debian's screen
# reader, speaking Polish through speech-dispatcher and espeak-ng into a null
# audio output, on a private display, D-Bus session and accessibility bus,
# with a home of its own. Driven with xdotool; each check waits for the next
# matching line Orca logs as SPEECH OUTPUT, and matches only the names and
# values the program gives (Orca's own words, such as "napis", are its
# translators'). The checks run in order, as a user goes on from one to the next.
#   ROLVANT=PROGRAM bats screen_reader.bats
# Every check is skipped while another Orca of this user runs, since starting
# a second one would replace it; where CI is set, the file fails instead,
# naming the other Orca, so that nothing only Orca hears gets through.

load ../harness

# Another Orca of this user: skipped, or under CI a failure naming it.
orca_busy() { # WHAT
    if [ -n "${CI:-}" ]; then
        echo "$1: $(pgrep -a -u "$(id -u)" -x orca | tr '\n' ' ')" >&2
        return 1
    fi
    export ORCA_BUSY=1
}

setup_file() {
    harness_setup
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        orca_busy "another Orca of this user runs, and a second would replace it"
        return
    fi
    local home=$BATS_FILE_TMPDIR/home terminal
    mkdir -p "$home/config/speech-dispatcher" "$home/data" "$home/cache" "$home/run"
    chmod 700 "$home/run"
    echo "default_driver=null" >"$home/.libao"
    cat >"$home/config/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
DefaultModule espeak-ng
DefaultLanguage "pl"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
    export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
        XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8
    . "$BATS_TEST_DIRNAME/xsession.bash"
    xs_start_session_bus
    xs_start_display 1024x768
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$BATS_FILE_TMPDIR/atspi.log" 2>&1 3>&- &
    track $!
    export ORCA_LOG=$BATS_FILE_TMPDIR/orca.log SEEN=$BATS_FILE_TMPDIR/seen
    : >"$ORCA_LOG"
    echo 0 >"$SEEN"
    /usr/bin/python3 "$BATS_TEST_DIRNAME/pty_log.py" "$ORCA_LOG" >"$BATS_FILE_TMPDIR/terminal" 3>&- &
    track $!
    local _
    for _ in $(seq 50); do [ -s "$BATS_FILE_TMPDIR/terminal" ] && break; sleep 0.1; done
    terminal=$(head -n1 "$BATS_FILE_TMPDIR/terminal")
    orca --debug-file="$terminal" >"$BATS_FILE_TMPDIR/orca.out" 2>&1 3>&- &
    local orca=$!
    track "$orca"
    # Orca is ready once it has said that it is on.
    for _ in $(seq 300); do grep -qa 'SPEECH OUTPUT' "$ORCA_LOG" && break; sleep 0.1; done
    # Another Orca started at the same moment replaces this one, which then hears nothing.
    if [ "$(pgrep -u "$(id -u)" -x orca)" != "$orca" ]; then
        orca_busy "another Orca of this user started with this one, and replaced it"
    fi
}

setup() {
    [ -z "${ORCA_BUSY:-}" ] || skip "an Orca of this user is already running, and a second would replace it"
    . "$BATS_TEST_DIRNAME/xsession.bash"
}

# What Orca says from here on is what the next check listens to.
mark() { grep -ac '' "$ORCA_LOG" >"$SEEN"; }
# One line per utterance: Orca logs the further lines of a text of several
# lines indented under the first.
spoken() {
    tail -n +"$(($(cat "$SEEN") + 1))" "$ORCA_LOG" | awk '
        /SPEECH OUTPUT/ { if (said != "") print said; said = $0; next }
        said != "" && /^[[:space:]]/ { sub(/^[[:space:]]+/, " "); said = said $0; next }
        { if (said != "") print said; said = "" }
        END { if (said != "") print said }'
}
# Waits up to 20 s for Orca to say something matching the pattern after the mark.
heard() { # EXTENDED_REGEX
    local _
    for _ in $(seq 200); do
        spoken | grep -Eq -- "$1" && return 0
        sleep 0.1
    done
    fail "not heard: /$1/; heard: $(spoken | sed 's/.*SPEECH OUTPUT: //; s/{.*//' | tr '\n' ' ')"
}
# Waits, at most 20 s, until Orca has worked through what the window told it:
# its log has not grown for a second.
settled() {
    local size _
    for _ in $(seq 20); do
        size=$(stat -c %s "$ORCA_LOG")
        sleep 1
        [ "$(stat -c %s "$ORCA_LOG")" = "$size" ] && return 0
    done
}
# Presses keys one at a time, each once Orca has spoken about the one before
# (at most 5 s), so that Orca keeps up as a listening user lets it.
keys() {
    local key before _
    for key in "$@"; do
        before=$(grep -ac 'SPEECH OUTPUT' "$ORCA_LOG")
        xdotool key "$key"
        for _ in $(seq 50); do
            [ "$(grep -ac 'SPEECH OUTPUT' "$ORCA_LOG")" -gt "$before" ] && break
            sleep 0.1
        done
    done
}

@test "at start the title, the first box's name and its whole figure are heard" {
    mark
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xs_launch_rolvant
    heard "'Rolvant v1\\.0"
    heard "Rozmiar felgi, Wzorcowa opona, cale"
    heard "'13[ .']"
}

@test "six Tabs on, the reference diameter's name and its whole figure are heard" {
    mark
    keys Tab Tab Tab Tab Tab Tab
    heard "Średnica koła, Wzorcowa opona, mm"
    heard "'561,2[ .']"
}

@test "seven Tabs further, the button is heard" {
    mark
    keys Tab Tab Tab Tab Tab Tab Tab
    heard "Zamknij"
}

@test "Orca's read-title command says the title" {
    mark
    keys Insert+KP_Enter
    heard "'Rolvant v1\\.0"
}

@test "after 15 in the first box, the first result is heard as 612" {
    mark
    xs_click Text1
    keys ctrl+a 1 5 Tab Tab Tab Tab Tab Tab
    heard "'612[ .']"
}

@test "after 11 in the first box, it tells its accepted range and that its figure is not used" {
    mark
    xs_click Text1
    keys ctrl+a 1 1 Tab
    heard "Rozmiar felgi, Tarkon, cale"
    mark
    keys shift+Tab
    heard "Dozwolone: 12–17 cali"
    heard "nie jest używana"
}

@test "a result that is now stale says it is not current, and for which size" {
    mark
    keys Tab Tab Tab Tab Tab Tab
    heard "Nieaktualne, liczby dla 165/70 R15"
}

@test "Ctrl+R opens the companion on its list: heard as a dialog by its title, its verdict, then its table with how many sizes it lists" {
    xs_click Text1
    keys ctrl+a 1 3
    mark
    keys ctrl+r
    heard "Ocena i szczegóły – Rolvant"
    heard "okno dialogowe"
    heard "Pasuje: zmiana średnicy mieści się w zakresie"
    heard "27 rozmiarów o średnicy zbliżonej do 165/70 R13"
}

@test "a row's cells are heard, each with its column's heading and unit" {
    mark
    keys Right
    heard "Rozmiar: 145/80 R13"
    heard "Średnica \\[mm\\]: 562,2"
    heard "Wskazanie \\[km/h\\] przy 100 km/h: 99,82"
}

@test "Tab reaches the check box, then the window's Zamknij" {
    mark
    keys Tab
    heard "Pokaż też rozmiary w granicach"
    mark
    keys Tab
    heard "Zamknij"
}

@test "a size pasted into the candidate's box: its diameter is heard with its load, speed and age" {
    keys space
    xs_click Text2
    printf '%s' "205/55 R16 91V DOT 2319" | xclip -i -selection clipboard
    keys ctrl+a ctrl+v
    # A paste changes ten boxes at once; Orca takes the focus in turn after them.
    settled
    mark
    keys Tab Tab Tab Tab Tab Tab
    heard "Średnica koła, Tarkon, mm"
    heard "Indeks nośności 91: 615 kg; indeks prędkości V: 240 km/h"
    heard "Wyprodukowana w 23. tygodniu 2019 r. \(DOT 2319\): ma [0-9]+ lat"
}

@test "the diameter difference says whose load and speed are unknown" {
    mark
    keys Tab
    heard "Nośność i prędkość nieznane: wzorcowa opona 165/70 R13 nie ma znanego indeksu"
}

@test "Ctrl+J opens the companion on its wheel's tab: heard as a dialog by its title, then its first box by name" {
    mark
    keys ctrl+j
    heard "Ocena i szczegóły – Rolvant"
    heard "okno dialogowe"
    heard "Szerokość felgi, Wzorcowa opona"
}

@test "a wheel typed, Tab reaches its bolt pattern and bore, each heard by name" {
    keys 5
    mark
    keys Tab Tab
    heard "Rozstaw śrub, Wzorcowa opona"
    keys 5 x 1 1 2
    mark
    keys Tab
    heard "Otwór centralny, Wzorcowa opona"
}

@test "another bolt pattern for the candidate: the new verdict is heard once, and Ctrl+Tab reaches the car's boxes" {
    mark
    keys Tab Tab Tab
    heard "Rozstaw śrub, Tarkon"
    mark
    keys 5 x 1 0 0
    heard "Nie pasuje: rozstaw śrub 5×100, a samochód ma 5×112"
    settled
    [ "$(spoken | grep -c "Nie pasuje: rozstaw śrub 5×100")" -eq 1 ] \
        || fail "the verdict heard $(spoken | grep -c "Nie pasuje: rozstaw śrub 5×100") times"
    mark
    keys ctrl+Tab
    heard "Prędkość maksymalna samochodu, km/h"
    heard "pole T"
}

@test "the car's boxes are heard by name, where their figures are found, and the load on the car" {
    keys 2 3 2
    mark
    keys Tab
    heard "Największy nacisk osi samochodu, kg"
    heard "Ćwierć masy całkowitej \(F.1\) to nie nacisk osi"
    keys 1 1 5 0
    mark
    keys Tab Tab
    heard "Za mała nośność przy 232 km/h: 205/55 R16 91V niesie 574 kg \(93,4 % z 615 kg\), a na koło przypada 575 kg"
}

@test "Ctrl+Tab reaches the speedometer's tab: each box heard by name, then the band's verdict" {
    mark
    keys ctrl+Tab
    heard "Głębokość bieżnika wzorcowej opony teraz, mm"
    keys 5
    mark
    keys Tab
    heard "Głębokość bieżnika nowej opony, mm"
    mark
    keys Tab
    heard "Wskazanie prędkościomierza przy 100 km/h według GPS, km/h"
    mark
    keys Tab
    heard "Napęd na obie osie"
    mark
    keys Tab
    heard "(W granicach regulaminu|Poza regulaminem) EKG ONZ nr 39: z oponą"
}
