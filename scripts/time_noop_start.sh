#!/usr/bin/env bash
# Times what ./run.sh does before the program starts, on a tree that is built and unchanged:
# the CPU time (user + system, children included) of `scripts/prepare.sh zilmora`, beside
# its floor in the same run, Ninja's own check of the program's targets. Each figure is the
# median of the runs. Run it after ./run.sh or ./test.sh has built the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
[ -f build/build.ninja ] || { echo "build/ is not built with Ninja yet: run ./run.sh first"; exit 1; }

# CPU seconds of a command and everything it starts.
cpu() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f\n", $1 + $2 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

scripts/prepare.sh zilmora >/dev/null   # the tree is up to date before the runs
measure() {
  local i
  for ((i = 0; i < runs; i++)); do cpu "$@"; done | median
}
script=$(measure scripts/prepare.sh zilmora)
floor=$(measure ninja -C build zilmora)
printf '%-34s %8s s CPU (median of %d)\n' "scripts/prepare.sh zilmora" "$script" "$runs"
printf '%-34s %8s s CPU (median of %d)\n' "ninja -C build zilmora (floor)" "$floor" "$runs"
printf '%-34s %8s s CPU\n' "budget" "1.500"
awk -v s="$script" 'BEGIN { exit !(s <= 1.5) }' || { echo "over budget"; exit 1; }
