#!/usr/bin/env bash
# The headless level's cost per frame: the native build beside the shipped wasm module under node
# and inside headless Chromium (tools/web/browser-frame-cost.js). Level 1 with the careful
# autopilot for 70 s of game time (4 200 frames), each run a whole process (a fresh tab in the
# browser), timed three ways: the start-up alone (an empty script), one level, and five levels
# one after another. Two figures per frame come of them:
# - first level: (one level - start-up) / 4 200, a launch's first level, with the level's scene
#   built for the first time and, in wasm, the engine compiling the code as it first runs;
# - steady: (five levels - one level) / (4 × 4 200), the levels played after it, scene builds
#   included, on code the engine has compiled and settled.
# Medians of RUNS interleaved runs; a run that fails or logs an error stops the measurement,
# since timing a broken path would tell nothing. Native and node run without a network (a network
# namespace of their own, where the machine allows one): under node the wasm build has none, and
# the native one would otherwise wait at exit for its launch's web requests, which is the
# resolver's time, not the game's. The browser's runs are offline by their configuration.
#   tools/web/headless-frame-cost.sh [RUNS] [--no-browser]   (after the release and web builds;
#   the browser's runs need tests/web's npm packages, as ./test.sh installs them)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=5
browser=1
for arg in "$@"; do
  case $arg in
    --no-browser) browser=0 ;;
    *) runs=$arg ;;
  esac
done
native=build/release/tressrun-headless
wasm=build/web/tressrun.js
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
level='pref set SelectedLevel int 0\nscene Game\nautopilot rich\nseconds 70\nexpect game isGameOver True\n'
: >"$dir/empty.scenario"
printf "$level" >"$dir/one.scenario"
printf "$level$level$level$level$level" >"$dir/five.scenario"
scripts=(empty one five)
files=("$dir/empty.scenario" "$dir/one.scenario" "$dir/five.scenario")

# Prints the wall time in microseconds of one run of the command with the script as its last
# argument; stops everything when the run fails.
time_us() {
  local script=$1
  shift
  local start end out status=0
  start=$(date +%s%N)
  out=$("$@" --headless --quiet --script "$script" 2>&1) || status=$?
  end=$(date +%s%N)
  if [ $status != 0 ] || grep -q -e '^error:' -e '^FAIL:' <<<"$out"; then
    echo "run failed (status $status): $(tail -c 800 <<<"$out")" >&2
    exit 1
  fi
  echo $(((end - start) / 1000))
}

offline=()
if unshare -n true 2>/dev/null; then offline=(unshare -n); else echo "note: run with the network" >&2; fi
builds=(native node)
[ $browser = 1 ] && builds+=(chromium)
for _ in $(seq "$runs"); do
  for script in "${scripts[@]}"; do
    echo "native $script $(time_us "$dir/$script.scenario" "${offline[@]}" "$native")" >>"$dir/times"
    echo "node $script $(time_us "$dir/$script.scenario" "${offline[@]}" node --no-experimental-fetch "$wasm")" \
      >>"$dir/times"
  done
  if [ $browser = 1 ]; then
    node tools/web/browser-frame-cost.js build/web 1 "${files[@]}" >"$dir/browser" || exit 1
    sed 's/^\([a-z]*\)\.scenario /chromium \1 /' "$dir/browser" >>"$dir/times"
  fi
done

median() { awk -v b="$1" -v s="$2" '$1 == b && $2 == s {print $3}' "$dir/times" | sort -n |
  awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for build in "${builds[@]}"; do
  echo "$build $(median "$build" empty) $(median "$build" one) $(median "$build" five)"
done | awk -v runs="$runs" '
  { name[NR]=$1; first[NR]=($3-$2)/4200; steady[NR]=($4-$3)/16800; start[NR]=$2/1000 }
  END {
    printf "medians of %d interleaved runs, us per frame (ratio to native)\n", runs
    for (i = 1; i <= NR; ++i)
      printf "%-8s start-up %6.1f ms   first level %6.2f us (%4.1fx)   steady %5.2f us (%4.2fx)\n",
        name[i], start[i], first[i], first[i]/first[1], steady[i], steady[i]/steady[1]
  }'
