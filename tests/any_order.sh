#!/usr/bin/env bash
# Runs a QtTest program's test functions in a random order, as QtTest 6.4 has
# no option of its own for that, so that no test leans on one run before it.
# It prints the seed of the order; ROLVANT_TEST_SEED=N repeats that order.
#   any_order.sh PROGRAM
set -euo pipefail
program=$1
seed=${ROLVANT_TEST_SEED:-$RANDOM}
echo "any_order: seed $seed"
mapfile -t functions < <("$program" -functions | sed -n 's/()$//p')
mapfile -t order < <(printf '%s\n' "${functions[@]}" | shuf --random-source=<(yes "$seed"))
echo "any_order: ${order[*]}"
exec "$program" "${order[@]}"
