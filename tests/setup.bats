#!/usr/bin/env bats
# What scripts/setup installs, against what the tests run: set-up is run with
# stand-ins for apt-get, dpkg-query and id that record what it would install
# on a machine that has nothing yet, as root.
#   SOURCE_DIR=DIR bats setup.bats

load harness

setup_file() {
    harness_setup
    local bin=$BATS_FILE_TMPDIR/bin
    mkdir "$bin"
    printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
    printf '#!/bin/sh\necho 0\n' >"$bin/id"
    printf '#!/bin/sh\necho "$@" >>"%s"\n' "$BATS_FILE_TMPDIR/apt-get" >"$bin/apt-get"
    printf '#!/bin/sh\nprintf "pl_PL.utf8\\nen_US.utf8\\n"\n' >"$bin/locale"
    chmod +x "$bin"/*
    export REQUESTED=$BATS_FILE_TMPDIR/requested
    PATH=$bin:$PATH "$SOURCE_DIR/scripts/setup" --tests >/dev/null
    grep -h '^install ' "$BATS_FILE_TMPDIR/apt-get" | tr ' ' '\n' | grep -v '^-' | sort -u >"$REQUESTED"
}

# Each command the tests run, and the Debian package it comes from.
@test "scripts/setup --tests installs every tool the tests run" {
    local pair tool package missing=()
    for pair in bats:bats shellcheck:shellcheck clang-format-14:clang-format-14 \
        clang++-14:clang-14 cmake:cmake g++:g++ Xvfb:xvfb xvfb-run:xvfb metacity:metacity \
        xdotool:xdotool xclip:xclip xprop:x11-utils xwininfo:x11-utils xdpyinfo:x11-utils import:imagemagick \
        convert:imagemagick identify:imagemagick weston:weston dbus-daemon:dbus-daemon \
        orca:orca python3:python3 desktop-file-validate:desktop-file-utils \
        appstreamcli:appstream lintian:lintian man:man-db readelf:binutils \
        dpkg-parsechangelog:dpkg-dev wine:wine wineserver:wine makensis:nsis \
        wrestool:icoutils x86_64-w64-mingw32-objdump:binutils-mingw-w64-x86-64 zip:zip \
        zipinfo:unzip; do
        tool=${pair%%:*} package=${pair#*:}
        grep -qx "$package" "$REQUESTED" || missing+=("$tool ($package)")
    done
    [ ${#missing[@]} -eq 0 ] || fail "not installed: ${missing[*]}"
}

@test "scripts/setup --tests installs the harness's own libraries and the at-spi Python bindings" {
    local package
    for package in bats-support bats-assert python3-pyatspi at-spi2-core; do
        grep -qx "$package" "$REQUESTED" || fail "not installed: $package"
    done
}
