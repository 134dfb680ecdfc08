#!/usr/bin/env bash
# Starts the program natively on Wayland, under weston's headless backend, and
# checks from the protocol it speaks (WAYLAND_DEBUG) that its window maps with
# its title and its fixed size of 522 by 344 (its smallest and largest size
# alike; the frame round it is the compositor's, or Qt's own where the
# compositor draws none, as weston does).
#   wayland_test.sh ROLVANT
set -uo pipefail
rolvant=$1
dir=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$dir"' EXIT
chmod 700 "$dir"
export XDG_RUNTIME_DIR=$dir
unset DISPLAY
failures=0
check() { # DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then echo "ok - $what"; else echo "not ok - $what"; failures=$((failures + 1)); fi
}

weston --backend=headless-backend.so --socket=rolvant-test --idle-time=0 >"$dir/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$dir/rolvant-test" ] && break; sleep 0.1; done
check "weston's headless compositor is listening" test -S "$dir/rolvant-test"

LC_ALL=pl_PL.UTF-8 WAYLAND_DISPLAY=rolvant-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$rolvant" >"$dir/app.log" 2>&1 &
pids+=($!)
# Mapped: the compositor configured the toplevel and a buffer was committed after it.
mapped() { grep -q 'xdg_surface@[0-9]*\.ack_configure' "$dir/app.log" && grep -q 'wl_surface@[0-9]*\.commit' "$dir/app.log"; }
for _ in $(seq 100); do mapped && break; sleep 0.1; done
check "the window maps natively on Wayland" mapped
check "its title is Rolvant v1.0" grep -q 'xdg_toplevel@[0-9]*\.set_title("Rolvant v1\.0")' "$dir/app.log"
# The compositor finds the desktop entry, and with it the name and icon, by the app id.
check "its app id is the desktop file's name, org.rolvant.rolvant" \
    grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org\.rolvant\.rolvant")' "$dir/app.log"
check "its minimum size is 522 by 344" grep -q 'xdg_toplevel@[0-9]*\.set_min_size(522, 344)' "$dir/app.log"
check "its maximum size is 522 by 344" grep -q 'xdg_toplevel@[0-9]*\.set_max_size(522, 344)' "$dir/app.log"
check "Qt did not fall back to X11" bash -c "! grep -q 'xcb' '$dir/app.log'"
if [ "$failures" -gt 0 ]; then
    grep -E 'set_title|set_app_id|set_min|set_max|create_buffer|ack_configure|qt\.' "$dir/app.log" | head -20
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
