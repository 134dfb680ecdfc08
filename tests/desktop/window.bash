# shellcheck shell=bash
# For the bats files that check Rolvant's window on a private display, after
# ../harness: a set-up that starts the display, metacity and the program,
# and the display helpers in every check.
# shellcheck source=xsession.bash

# For setup_file, with the locale to run under, or the caller's.
window_setup_file() { # [LOCALE]
    harness_setup
    . "$BATS_TEST_DIRNAME/xsession.bash"
    xs_start_display 1024x768
    if [ -n "${1:-}" ]; then
        export LC_ALL=$1 LANG=$1
    fi
    # A program that shows no window fails the file here, with its own words.
    xs_launch_rolvant
}

setup() {
    . "$BATS_TEST_DIRNAME/xsession.bash"
}
