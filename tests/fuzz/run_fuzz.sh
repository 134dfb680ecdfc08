#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, starting from the seed corpus in the
# repository and growing a scratch copy of it, so the repository is untouched.
# With MAX_LEN, every seed is first run once whole, however long, and the
# inputs fuzzing grows are no longer than MAX_LEN bytes.
#   run_fuzz.sh TARGET SEED_DIR SECONDS [ARTIFACT_DIR [MAX_LEN]]
set -euo pipefail
target=$1
seeds=$2
seconds=$3
artifacts=${4:-.}
max_len=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$seeds"/* "$work"/
mkdir -p "$artifacts"
options=(-print_final_stats=1 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$artifacts/")
status=0
: >"$work/log"
if [ -n "$max_len" ]; then
    # Given files, libFuzzer runs each once, whole.
    "$target" "${options[@]}" "$seeds"/* >>"$work/log" 2>&1 || status=$?
    options+=(-max_len="$max_len")
fi
if [ "$status" -eq 0 ]; then
    "$target" -max_total_time="$seconds" "${options[@]}" "$work" >>"$work/log" 2>&1 || status=$?
fi
grep -E '^(stat::|#[0-9]+ +DONE)|ERROR|check failed|SUMMARY|Test unit written|runtime error' "$work/log" || true
exit "$status"
