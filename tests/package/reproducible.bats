#!/usr/bin/env bats
# Builds the package a second time, from a copy of the sources in another
# directory, with every file dated later, and checks it is byte for byte the package
# in BUILD_DIR. Where it is not, diffoscope (if installed) shows what differs.
#   SOURCE_DIR=DIR BUILD_DIR=DIR bats reproducible.bats

load ../harness

@test "a second build elsewhere, later, gives the same package, byte for byte" {
    local first second copy=$BATS_TEST_TMPDIR/copy
    first=$(find "$BUILD_DIR" -maxdepth 1 -name 'rolvant_*.deb' | head -n1)
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$SOURCE_DIR" log -1 --format=%ct 2>/dev/null \
        || dpkg-parsechangelog -l "$SOURCE_DIR/packaging/changelog.Debian" -STimestamp)}
    export SOURCE_DATE_EPOCH
    mkdir "$copy"
    tar -C "$SOURCE_DIR" --exclude='./build*' --exclude=./.git --exclude=./fuzz-artifacts -cf - . \
        | tar -C "$copy" -xf -
    # Every file of the copy dated now, as a fresh clone's are, so that a
    # time stamp taken from a file shows as a difference.
    sleep 1
    find "$copy" -exec touch {} +
    second=$("$copy"/scripts/package | tail -n1) || fail "the second build failed"
    if ! cmp -s "$first" "$second"; then
        command -v diffoscope >/dev/null && diffoscope "$first" "$second" | head -100
        fail "the two packages differ"
    fi
}
