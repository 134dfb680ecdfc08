#!/usr/bin/env bats
# scripts/windows-qt's turns in its cache, without building Qt: a copy of the
# script in a tree of its own, with set-up doing nothing and apt stand-ins that
# name a source version and fail to download it.
#   SOURCE_DIR=DIR bats windows_qt.bats
# shellcheck disable=SC2154 # stderr is set by bats's run --separate-stderr

load harness

setup_file() {
    harness_setup
}

setup() {
    tree=$BATS_TEST_TMPDIR/tree
    mkdir -p "$tree/scripts" "$tree/packaging/windows" "$tree/bin"
    cp "$SOURCE_DIR/scripts/windows-qt" "$tree/scripts/"
    cp -r "$SOURCE_DIR/scripts/lib" "$tree/scripts/"
    cp "$SOURCE_DIR/packaging/windows/mingw-w64.cmake" "$tree/packaging/windows/"
    printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/setup"
    # apt-get updates its lists, and fails to download, saying so; apt-cache names a version.
    cat >"$tree/bin/apt-get" <<'STANDIN'
#!/bin/sh
for word; do
    [ "$word" != source ] || { echo "E: no source here"; exit 100; }
done
exit 0
STANDIN
    printf '#!/bin/sh\necho "Version: 6.4.2+dfsg-21"\n' >"$tree/bin/apt-cache"
    chmod +x "$tree/scripts/"* "$tree/bin/"*
    export ROLVANT_QT_WINDOWS_CACHE=$BATS_TEST_TMPDIR/cache
}

windows_qt() {
    PATH=$tree/bin:$PATH "$tree/scripts/windows-qt" "$@"
}

@test "a second run waits for the one building, then finds what it built" {
    folder=$(windows_qt --folder)
    mkdir -p "$folder/prefix"
    # The first run: it holds the cache for two seconds and finishes its build.
    flock "$ROLVANT_QT_WINDOWS_CACHE/lock" sh -c "sleep 2; touch '$folder/complete'" &
    track $!
    sleep 0.5
    start=$(date +%s%N)
    run --separate-stderr windows_qt
    waited=$((($(date +%s%N) - start) / 1000000))
    assert_success
    assert_output "$folder/prefix"
    [[ $stderr == *"another run holds $ROLVANT_QT_WINDOWS_CACHE/lock; waiting"* ]]
    [ "$waited" -ge 1000 ] || fail "waited $waited ms"
}

@test "a folder left half built by a killed run is built afresh, and a failure quotes its own log" {
    folder=$(windows_qt --folder)
    mkdir -p "$folder/build"
    echo "what the killed run left" >"$folder/build.log"
    touch "$folder/build/half"
    run --separate-stderr windows_qt
    assert_failure 1
    [ ! -e "$folder/build/half" ] || fail "the half-built tree was kept"
    [[ $stderr == *"downloading the source failed; the end of $folder/build.log:"* ]]
    [[ $stderr == *"E: no source here"* ]]
    [[ $stderr != *"what the killed run left"* ]]
}
