#!/usr/bin/env bash
# Checks what Rolvant puts on a desktop: the desktop entry and metainfo pass
# their validators, `cmake --install` lays the files out, the Debian package
# passes lintian without errors and has its dependencies and hardening, and
# the program installed from the package starts and reports the window class
# its desktop entry names.
#   package_test.sh SOURCE_DIR BUILD_DIR (the package is the one cpack left in BUILD_DIR)
set -uo pipefail
src=$1
build=$2
deb=$(ls "$build"/rolvant_*.deb | head -n1)
. "$src/tests/desktop/xsession.sh"
id=org.rolvant.rolvant

check "the desktop entry validates" desktop-file-validate "$src/packaging/$id.desktop"
check "the metainfo validates, pedantically" \
    appstreamcli validate --pedantic --no-net "$src/packaging/$id.metainfo.xml"
# Every English paragraph of the description has its Polish twin.
paragraphs=$(grep -c '<p>' "$src/packaging/$id.metainfo.xml")
polish=$(grep -c '<p xml:lang="pl">' "$src/packaging/$id.metainfo.xml")
check "every paragraph of the description is also in Polish ($polish of $paragraphs)" \
    test "$paragraphs" = "$polish"
for key in Name GenericName Comment Keywords; do
    check "the desktop entry has $key in English and in Polish" \
        bash -c "grep -q '^$key=' '$src/packaging/$id.desktop' && grep -q '^$key\[pl\]=' '$src/packaging/$id.desktop'"
done
# The icon's rim holds on a dark dock: along the middle row, the outer 8 % of
# every size, flattened on black, holds a light pixel.
for png in "$src"/assets/icons/rolvant-*.png; do
    size=$(identify -format %w "$png")
    edge=$(convert "$png" -background black -flatten -colorspace Gray \
        -crop "${size}x1+0+$((size / 2))" +repage -depth 8 gray:- | od -An -tu1 -v \
        | tr -s ' ' '\n' | grep . | head -n $((size * 8 / 100 + 1)) | sort -n | tail -n1)
    check "the icon $(basename "$png") has a light rim on a dark background (${edge:-none})" \
        test "${edge:-0}" -gt 120
done

# cmake --install into a scratch prefix.
prefix="$XS_DIR/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/rolvant share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png share/man/man1/rolvant.1.gz \
    share/man/pl/man1/rolvant.1.gz \
    share/doc/rolvant/copyright share/doc/rolvant/changelog.Debian.gz; do
    check "cmake --install puts $f in place" test -f "$prefix/$f"
done
# What a software centre and a menu show of the installed files.
check "the installed desktop entry files the program under Calculator" \
    grep -Eq '^Categories=(.*;)?Calculator;' "$prefix/share/applications/$id.desktop"
check "the installed metainfo has its summary in Polish" \
    grep -q '<summary xml:lang="pl">[^<]' "$prefix/share/metainfo/$id.metainfo.xml"

# The package.
lint=$(lintian -I -E --pedantic --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges')
echo "$lint" | sed 's/^/lintian: /'
check "lintian reports no errors" bash -c "! grep -q '^E:' <<<\"\$0\"" "$lint"
depends=$(dpkg-deb -f "$deb" Depends)
check "the package depends on Qt's widget library ($depends)" grep -q 'libqt6widgets6' <<<"$depends"
missing=''
for dep in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
    dpkg-query -W -f='${db:Status-Status}' "$dep" 2>/dev/null | grep -qx installed || missing+=" $dep"
done
check "every dependency is a package this machine has${missing:+ (missing:$missing)}" test -z "$missing"
for f in usr/share/man/man1/rolvant.1.gz usr/share/man/pl/man1/rolvant.1.gz usr/share/doc/rolvant/copyright \
    usr/share/doc/rolvant/changelog.Debian.gz usr/share/applications/$id.desktop; do
    check "the package holds /$f" bash -c "dpkg-deb -c '$deb' | grep ' ./$f\$' >/dev/null"
done
check "the package recommends Qt's Wayland plugin" test "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland
check "the package has an extended description" test "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3

# Install into a scratch root and start the installed program.
root="$XS_DIR/root"
dpkg-deb -x "$deb" "$root"
# The catalogue a software centre reads, composed from the tree the package
# installs,
# carries the Polish description.
compose="$XS_DIR/compose"
appstreamcli compose --origin=rolvant --result-root="$compose" --data-dir="$compose/data" \
    --icons-dir="$compose/icons" "$root" >/dev/null 2>&1
check "the composed catalogue has the Polish description" \
    bash -c "zcat '$compose'/data/rolvant.xml.gz | grep -q '<description xml:lang=\"pl\">'"

flags=$(readelf -d "$root/usr/bin/rolvant")
check "the installed program is built as PIE with immediate binding" \
    bash -c "grep -q 'BIND_NOW' <<<\"\$0\" && grep -q 'PIE' <<<\"\$0\"" "$flags"
check "the installed program is built with a stack protector" \
    bash -c "nm -D '$root/usr/bin/rolvant' | grep -q '__stack_chk_fail'"
man_page=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/rolvant.1.gz" 2>/dev/null | head -n 5)
check "the manual page renders" grep -q 'rolvant - compare two tyre sizes' <<<"$man_page"

xs_start_display 1024x768 || exit 1
export LC_ALL=pl_PL.UTF-8 LANG=pl_PL.UTF-8
check "the installed program opens its window" xs_launch "Rolvant v1.0" "$root/usr/bin/rolvant"
if [ -n "${WIN:-}" ]; then
    wm_class=$(xprop -id "$WIN" WM_CLASS | sed 's/.*= //; s/"//g; s/, /\n/g' | tail -n1)
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
    check "the window's class ($wm_class) is the desktop entry's StartupWMClass" \
        test "$wm_class" = "$startup_class"
    check "the installed program computes the start-up figures" test "$(xs_read_box Text9)" = "-9"
    xs_click Command1
    xs_wait_exit 10
    check "the installed program ends on Zamknij with status 0 (status $APP_STATUS)" test "$APP_STATUS" = 0
fi
finish
