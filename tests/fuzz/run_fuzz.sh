#!/usr/bin/env bash
# Runs one fuzz target for a bounded time, starting from the seed corpus in the
# repository and growing a scratch copy of it, so the repository is untouched.
#   run_fuzz.sh TARGET SEED_DIR SECONDS [ARTIFACT_DIR]
set -euo pipefail
target=$1
seeds=$2
seconds=$3
artifacts=${4:-.}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$seeds"/* "$work"/
mkdir -p "$artifacts"
set +e
"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" "$work" >"$work/log" 2>&1
status=$?
set -e
grep -E '^(stat::|#[0-9]+ +DONE)|ERROR|check failed|SUMMARY|Test unit written|runtime error' "$work/log" || true
exit "$status"
