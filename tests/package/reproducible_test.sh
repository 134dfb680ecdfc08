#!/usr/bin/env bash
# Builds the package a second time, from a copy of the sources in another
# directory and at another time, and checks it is byte for byte the package
# in BUILD_DIR. Where it is not, diffoscope (if installed) shows what differs.
#   reproducible_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$1
build=$2
first=$(ls "$build"/rolvant_*.deb | head -n1)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
[ -n "${ROLVANT_KEEP_COPY:-}" ] && trap - EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null \
    || dpkg-parsechangelog -l "$src/packaging/changelog.Debian" -STimestamp)}
sleep 1 # a later time for every file of the copy
tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=./fuzz-artifacts -cf - . \
    | tar -C "$copy" -xf -
second=$("$copy"/scripts/package | tail -n1) || { echo "not ok - the second build failed"; exit 1; }
if cmp -s "$first" "$second"; then
    echo "ok - a second build in $copy gives the same package, byte for byte"
    exit 0
fi
echo "not ok - the two packages differ"
command -v diffoscope >/dev/null && diffoscope "$first" "$second" | head -100
exit 1
