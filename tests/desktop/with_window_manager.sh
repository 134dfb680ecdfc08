#!/usr/bin/env bash
# Runs a command on the current X display under metacity, as a desktop frames
# windows, and stops metacity afterwards:
#   with_window_manager.sh COMMAND [ARGUMENT...]
set -euo pipefail
metacity --replace >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
# It manages the screen once it owns the window manager's selection.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
