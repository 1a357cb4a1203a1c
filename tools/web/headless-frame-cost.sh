#!/usr/bin/env bash
# The headless level's cost per frame, native beside the wasm build under node: level 1 with the
# careful autopilot for 70 s of game time (4 200 frames), each run as a whole process, less the
# same process's start-up alone (an empty script). Medians of RUNS runs; a run that fails or logs
# an error stops the measurement, since timing a broken path would tell nothing.
# Both run without a network (a network namespace of their own, where the machine allows one):
# under node the wasm build has none, and the native one would otherwise wait at exit for its
# launch's web requests, which is the resolver's time, not the game's.
#   tools/web/headless-frame-cost.sh [RUNS]   (after the release and web builds)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}
native=build/release/tressrun-headless
wasm=build/web/tressrun.js
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'pref set SelectedLevel int 0\nscene Game\nautopilot rich\nseconds 70\nexpect game isGameOver True\n' \
  >"$dir/level.scenario"
: >"$dir/empty.scenario"

# The median wall time in ms of RUNS runs of the command, with the script as its last argument.
median_ms() {
  local script=$1
  shift
  local times=()
  for _ in $(seq "$runs"); do
    local start end out
    start=$(date +%s%N)
    local status=0
    out=$("$@" --headless --quiet --script "$script" 2>&1) || status=$?
    end=$(date +%s%N)
    if [ $status != 0 ] || grep -q -e '^error:' -e '^FAIL:' <<<"$out"; then
      echo "run failed (status $status): $(tail -c 800 <<<"$out")" >&2
      exit 1
    fi
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

offline=()
if unshare -n true 2>/dev/null; then offline=(unshare -n); else echo "note: run with the network" >&2; fi
for build in native wasm; do
  if [ $build = native ]; then cmd=("$native"); else cmd=(node --no-experimental-fetch "$wasm"); fi
  cmd=("${offline[@]}" "${cmd[@]}")
  level=$(median_ms "$dir/level.scenario" "${cmd[@]}")
  start=$(median_ms "$dir/empty.scenario" "${cmd[@]}")
  awk -v b=$build -v l="$level" -v s="$start" \
    'BEGIN {printf "%-6s level %.0f ms, start-up %.0f ms: %.1f us per frame\n", b, l/1000, s/1000, (l-s)/4200}'
done
