#!/usr/bin/env bash
# The headless level's cost per frame: the native build beside the shipped wasm module under node
# and inside headless Chromium (tools/web/browser-frame-cost.js). Level 1 with the careful
# autopilot for 70 s of game time (4 200 frames); each run a whole process (a fresh tab in the
# browser). Three figures:
# - start-up: a run of an empty script;
# - first level: (a run of one level - start-up) / 4 200, a launch's first level, with the level's
#   scene built for the first time and, in wasm, the engine compiling the code as it first runs;
# - steady: in a run of eleven levels one after another, the time from the end of the first to
#   the end of the last (the "ok:" lines each level's end prints, timed as they come by
#   tools/web/line-times.js, and in the tab as the module prints them) / (10 × 4 200): levels
#   played on code the engine has compiled and settled, their scenes' builds included.
# Medians of RUNS interleaved runs; a run that fails or logs an error stops the measurement,
# since timing a broken path would tell nothing. Native and node run without a network (a network
# namespace of their own, where the machine allows one): under node the wasm build has none, and
# the native one would otherwise wait at exit for its launch's web requests, which is the
# resolver's time, not the game's. The browser's runs are offline by their configuration.
#   tools/web/headless-frame-cost.sh [RUNS] [--no-browser] [--beside WEB_BUILD_DIR]...
# (after the release and web builds; the browser's runs need tests/web's npm packages, as
# ./test.sh installs them). --beside times another wasm build's tressrun.js and .wasm in the same
# runs, an older one for a before-and-after figure.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=5
browser=1
webs=(build/web)
while [ $# -gt 0 ]; do
  case $1 in
    --no-browser) browser=0 ;;
    --beside) webs+=("$2"); shift ;;
    *) runs=$1 ;;
  esac
  shift
done
native=build/release/tressrun-headless
for web in "${webs[@]}"; do
  [ -f "$web/tressrun.js" ] && [ -f "$web/tressrun.wasm" ] || { echo "no wasm build in $web" >&2; exit 2; }
done
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
level='pref set SelectedLevel int 0\nscene Game\nautopilot rich\nseconds 70\nexpect game isGameOver True\n'
: >"$dir/empty.scenario"
printf "$level" >"$dir/one.scenario"
for _ in $(seq 11); do printf "$level"; done >"$dir/eleven.scenario"
scripts=(empty one eleven)
files=("$dir/empty.scenario" "$dir/one.scenario" "$dir/eleven.scenario")

# Stops everything, showing the output, when a run failed or logged an error.
check_run() {
  local status=$1 out=$2
  if [ "$status" != 0 ] || grep -q -e '^\([0-9.]* \)\?error:' -e '^\([0-9.]* \)\?FAIL:' <<<"$out"; then
    echo "run failed (status $status): $(tail -c 800 <<<"$out")" >&2
    exit 1
  fi
}

# Prints the wall time in microseconds of one run of the command with the script as its last
# argument.
time_us() {
  local script=$1
  shift
  local start end out status=0
  start=$(date +%s%N)
  out=$("$@" --headless --quiet --script "$script" 2>&1) || status=$?
  end=$(date +%s%N)
  check_run $status "$out"
  echo $(((end - start) / 1000))
}

# Prints the microseconds from the first "ok:" line of the run to its last.
ok_span_us() {
  local script=$1
  shift
  local out status=0
  out=$(node tools/web/line-times.js "$@" --headless --quiet --script "$script" 2>&1) || status=$?
  check_run "$(awk '$2 == "exit" {print $3}' <<<"$out")" "$out"
  awk '$2 == "ok:" {if (first == "") first = $1; last = $1} END {printf "%d\n", (last - first) * 1000}' \
    <<<"$out"
}

offline=()
if unshare -n true 2>/dev/null; then offline=(unshare -n); else echo "note: run with the network" >&2; fi
# A build's name in the table: node and chromium for the shipped build, NAME:DIR for another.
named() { if [ "$2" = build/web ]; then echo "$1"; else echo "$1:$2"; fi; }
builds=(native)
for web in "${webs[@]}"; do
  builds+=("$(named node "$web")")
  [ $browser = 1 ] && builds+=("$(named chromium "$web")")
done
for _ in $(seq "$runs"); do
  for script in empty one; do
    t=$(time_us "$dir/$script.scenario" "${offline[@]}" "$native")
    echo "native $script $t" >>"$dir/times"
    for web in "${webs[@]}"; do
      t=$(time_us "$dir/$script.scenario" "${offline[@]}" node --no-experimental-fetch "$web/tressrun.js")
      echo "$(named node "$web") $script $t" >>"$dir/times"
    done
  done
  t=$(ok_span_us "$dir/eleven.scenario" "${offline[@]}" stdbuf -oL "$native")
  echo "native eleven $t" >>"$dir/times"
  for web in "${webs[@]}"; do
    t=$(ok_span_us "$dir/eleven.scenario" "${offline[@]}" node --no-experimental-fetch "$web/tressrun.js")
    echo "$(named node "$web") eleven $t" >>"$dir/times"
  done
  if [ $browser = 1 ]; then
    for web in "${webs[@]}"; do
      node tools/web/browser-frame-cost.js "$web" 1 "${files[@]}" >"$dir/browser" || exit 1
      # the whole runs of the empty script and of one level, the span of the eleven levels
      sed -n -e "s#^\(empty\|one\)\.scenario #$(named chromium "$web") \1 #p" \
        -e "s#^eleven\.scenario:ok-span #$(named chromium "$web") eleven #p" "$dir/browser" \
        >>"$dir/times"
    done
  fi
done

median() { awk -v b="$1" -v s="$2" '$1 == b && $2 == s {print $3}' "$dir/times" | sort -n |
  awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for build in "${builds[@]}"; do
  echo "$build $(median "$build" empty) $(median "$build" one) $(median "$build" eleven)"
done | awk -v runs="$runs" '
  { name[NR]=$1; first[NR]=($3-$2)/4200; steady[NR]=$4/42000; start[NR]=$2/1000 }
  END {
    printf "medians of %d interleaved runs, us per frame (ratio to native)\n", runs
    for (i = 1; i <= NR; ++i)
      printf "%-24s start-up %6.1f ms   first level %6.2f us (%4.1fx)   steady %5.2f us (%4.2fx)\n",
        name[i], start[i], first[i], first[i]/first[1], steady[i], steady[i]/steady[1]
  }'
