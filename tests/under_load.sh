#!/usr/bin/env bash
# Runs the window suites again and again on two cores, with two busy loops on
# the same cores beside them, as on a busy two-core machine, and says which
# suites failed in which run. A window test that waits for a fixed time, or
# places a window before its frame is known, fails here where it passes on a
# quiet machine.
#   tests/under_load.sh [RUNS [BUILD_DIR [PATTERN]]]
# RUNS defaults to 10, BUILD_DIR to build, PATTERN (a CTest -R expression) to
# every suite that shows a window. The exit status is 0 only when every run
# passed. Each run's output is kept in BUILD_DIR/under-load/run-N.log.
set -euo pipefail
runs=${1:-10}
build=${2:-build}
pattern=${3:-'^(form1_|layout$|accessibility$|alternativespage|wheelpage|speedometerpage|companions|placement$|fills$|styles_)|_x11'}
command -v taskset >/dev/null || { echo "under_load: taskset (util-linux) is needed" >&2; exit 2; }
[ -d "$build" ] || { echo "under_load: no build directory $build" >&2; exit 2; }
logs=$build/under-load
mkdir -p "$logs"

busy=()
stop() {
    [ "${#busy[@]}" -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
}
trap stop EXIT
for _ in 1 2; do
    taskset -c 0,1 bash -c 'while :; do :; done' &
    busy+=("$!")
done

failures=0
for run in $(seq "$runs"); do
    log=$logs/run-$run.log
    if taskset -c 0,1 ctest --test-dir "$build" -R "$pattern" -j4 --output-on-failure >"$log" 2>&1; then
        echo "run $run: passed ($(grep -Eo '[0-9]+ tests failed out of [0-9]+' "$log" | sed 's/.* out of //') suites)"
    else
        failures=$((failures + 1))
        failed=$(sed -n '/The following tests FAILED:/,$p' "$log" | sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\).*/\1/p' | tr '\n' ' ')
        echo "run $run: FAILED: ${failed:-see $log}"
    fi
done
echo "under_load: $((runs - failures)) of $runs runs passed"
[ "$failures" -eq 0 ]
