#!/usr/bin/env bats
# Checks what Rolvant puts on a desktop: the desktop entry and metainfo pass
# their validators and say what the program is, `cmake --install` lays the
# files out, the Debian package passes lintian without errors and has its
# dependencies and hardening, its manual pages and changelog agree with the
# program and are reproducible, and the program installed from the package
# starts and reports the window class its desktop entry names.
#   SOURCE_DIR=DIR BUILD_DIR=DIR VERSION=X.Y.Z bats package.bats
# (the package is the one cpack left in BUILD_DIR)

load ../harness

id=org.rolvant.rolvant

setup_file() {
    harness_setup
    local deb
    deb=$(find "$BUILD_DIR" -maxdepth 1 -name 'rolvant_*.deb' | head -n1)
    export DEB=$deb PREFIX=$BATS_FILE_TMPDIR/prefix ROOT=$BATS_FILE_TMPDIR/root
    cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null
    dpkg-deb -x "$DEB" "$ROOT"
}

@test "the desktop entry validates" {
    desktop-file-validate "$SOURCE_DIR/packaging/$id.desktop"
}

@test "the metainfo validates, pedantically" {
    appstreamcli validate --pedantic --no-net "$SOURCE_DIR/packaging/$id.metainfo.xml"
}

@test "every paragraph of the description is also in Polish" {
    local metainfo=$SOURCE_DIR/packaging/$id.metainfo.xml
    assert_equal "$(grep -c '<p xml:lang="pl">' "$metainfo")" "$(grep -c '<p>' "$metainfo")"
}

@test "the desktop entry has its name, generic name, comment and keywords in English and Polish" {
    local key
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key=" "$SOURCE_DIR/packaging/$id.desktop" || fail "no $key"
        grep -q "^${key}\[pl\]=" "$SOURCE_DIR/packaging/$id.desktop" || fail "no ${key}[pl]"
    done
}

# The icon's rim holds on a dark dock: along the middle row, the outer 8 % of
# every size, flattened on black, holds a light pixel.
@test "every size of the icon has a light rim on a dark background" {
    local png size edge dark=()
    for png in "$SOURCE_DIR"/assets/icons/rolvant-*.png; do
        size=$(identify -format %w "$png")
        edge=$(convert "$png" -background black -flatten -colorspace Gray \
            -crop "${size}x1+0+$((size / 2))" +repage -depth 8 gray:- | od -An -tu1 -v \
            | tr -s ' ' '\n' | grep . | head -n $((size * 8 / 100 + 1)) | sort -n | tail -n1)
        [ "${edge:-0}" -gt 120 ] || dark+=("$(basename "$png") (${edge:-none})")
    done
    [ ${#dark[@]} -eq 0 ] || fail "no light rim: ${dark[*]}"
}

@test "cmake --install puts every file in place" {
    local f
    for f in bin/rolvant share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
        share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
        share/icons/hicolor/256x256/apps/$id.png share/man/man1/rolvant.1.gz \
        share/man/pl/man1/rolvant.1.gz share/doc/rolvant/copyright share/doc/rolvant/LICENSE \
        share/doc/rolvant/changelog.Debian.gz; do
        [ -f "$PREFIX/$f" ] || fail "no $f"
    done
}

# What a menu and a software centre make of the installed files.
@test "the installed desktop entry starts the program on the PATH, in a window of its own, under Calculator" {
    local entry=$PREFIX/share/applications/$id.desktop
    run grep -E '^(Exec|Terminal|Categories)=' "$entry"
    assert_line Exec=rolvant
    assert_line Terminal=false
    assert_line --regexp '^Categories=(.*;)?Calculator;'
}

@test "the installed metainfo has its summary in Polish, this release and the licence of LICENSE" {
    local metainfo=$PREFIX/share/metainfo/$id.metainfo.xml
    grep -q '<summary xml:lang="pl">[^<]' "$metainfo" || fail "no Polish summary"
    grep -q "<release version=\"$VERSION\"" "$metainfo" || fail "no release $VERSION"
    head -n1 "$SOURCE_DIR/LICENSE" | grep -q '^MIT License$' || fail "LICENSE is not the MIT licence"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the licence is not MIT"
}

@test "lintian reports no errors" {
    run lintian -I -E --pedantic --tag-display-limit 0 "$DEB"
    echo "$output" | grep -v 'root privileges' | sed 's/^/lintian: /'
    refute_line --regexp '^E:'
}

@test "the package depends on Qt's widget library, and on nothing this machine lacks" {
    local depends dep missing=()
    depends=$(dpkg-deb -f "$DEB" Depends)
    [[ $depends == *libqt6widgets6* ]] || fail "Depends: $depends"
    for dep in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
        dpkg-query -W -f='${db:Status-Status}' "$dep" 2>/dev/null | grep -qx installed || missing+=("$dep")
    done
    [ ${#missing[@]} -eq 0 ] || fail "missing: ${missing[*]}"
}

@test "the package holds the manual pages, the copyright, the changelog and the desktop entry" {
    local f contents
    contents=$(dpkg-deb -c "$DEB")
    for f in usr/share/man/man1/rolvant.1.gz usr/share/man/pl/man1/rolvant.1.gz \
        usr/share/doc/rolvant/copyright usr/share/doc/rolvant/changelog.Debian.gz \
        usr/share/applications/$id.desktop; do
        grep -q " ./$f\$" <<<"$contents" || fail "no /$f"
    done
}

@test "the package recommends Qt's Wayland plugin and describes itself at length" {
    assert_equal "$(dpkg-deb -f "$DEB" Recommends)" qt6-wayland
    [ "$(dpkg-deb -f "$DEB" Description | wc -l)" -gt 3 ]
}

@test "the changelog names the package's version" {
    assert_equal "$(dpkg-parsechangelog -l "$SOURCE_DIR/packaging/changelog.Debian" -SVersion)" \
        "$(dpkg-deb -f "$DEB" Version)"
}

# gzip keeps a file's name and time in its header unless told not to (-n);
# either would make two builds of the same sources differ.
@test "the manual pages and the changelog are compressed without a name or a time stamp" {
    local gz flags mtime
    for gz in "$ROOT"/usr/share/man/man1/rolvant.1.gz "$ROOT"/usr/share/man/pl/man1/rolvant.1.gz \
        "$ROOT"/usr/share/doc/rolvant/changelog.Debian.gz; do
        flags=$(od -An -tu1 -j3 -N1 "$gz" | tr -d ' ')
        mtime=$(od -An -tu4 -j4 -N4 "$gz" | tr -d ' ')
        [ $((flags & 8)) -eq 0 ] || fail "$gz carries a file name"
        [ "$mtime" -eq 0 ] || fail "$gz carries a time stamp"
    done
}

# The catalogue a software centre reads, composed from the tree the package installs.
@test "the composed catalogue has the Polish description" {
    local compose=$BATS_FILE_TMPDIR/compose
    appstreamcli compose --origin=rolvant --result-root="$compose" --data-dir="$compose/data" \
        --icons-dir="$compose/icons" "$ROOT" >/dev/null 2>&1
    zcat "$compose"/data/rolvant.xml.gz | grep -q '<description xml:lang="pl">'
}

@test "the installed program is built as PIE with immediate binding and a stack protector" {
    run readelf -d "$ROOT/usr/bin/rolvant"
    assert_output --partial BIND_NOW
    assert_output --partial PIE
    nm -D "$ROOT/usr/bin/rolvant" | grep -q __stack_chk_fail
}

@test "the manual page renders" {
    run bash -c "MANWIDTH=80 man -l '$ROOT/usr/share/man/man1/rolvant.1.gz' 2>/dev/null | head -n 5"
    assert_output --partial 'rolvant - compare two tyre sizes'
}

# Every option the program lists in its help, in both its short and long
# form, is the one both manual pages give.
@test "both manual pages give the options the program itself lists" {
    local options page rendered option
    options=$(LC_ALL=C "$ROOT/usr/bin/rolvant" --help | grep -oE '^ +-[a-zA-Z], --[a-z-]+' | sed 's/^ *//')
    [ -n "$options" ] || fail "the program lists no options"
    for page in man1/rolvant.1.gz pl/man1/rolvant.1.gz; do
        rendered=$(MANWIDTH=200 man -l "$ROOT/usr/share/man/$page" 2>/dev/null)
        while read -r option; do
            grep -qF -- "$option" <<<"$rendered" || fail "$page does not give $option"
        done <<<"$options"
    done
}

@test "the installed program opens its window, of the desktop entry's class, computes and closes" {
    . "$BATS_TEST_DIRNAME/../desktop/xsession.bash"
    xs_start_display 1024x768
    export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
    ROLVANT=$ROOT/usr/bin/rolvant xs_launch_rolvant
    local wm_class startup_class
    wm_class=$(xprop -id "$WIN" WM_CLASS | sed 's/.*= //; s/"//g; s/, /\n/g' | tail -n1)
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$ROOT/usr/share/applications/$id.desktop")
    assert_equal "$wm_class" "$startup_class"
    assert_equal "$(xs_read_box Text9)" -9
    xs_click Command1
    xs_wait_exit 10
    assert_equal "$APP_STATUS" 0
}
