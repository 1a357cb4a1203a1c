#!/usr/bin/env bash
# Runs one fuzz target for SECONDS (default 10) with its seed corpus and dictionary:
#   tools/fuzz.sh TARGET [SECONDS] [extra libFuzzer options...]
#   tools/fuzz.sh all [SECONDS] [extra libFuzzer options...]   (each target in turn, SECONDS each)
#   tools/fuzz.sh list
# Targets: ad_settings, config, house_ads, picture, script, stored_values (those fuzz/ holds).
# "all" ends with one line per target: runs, runs per second and coverage (edges), from
# libFuzzer's final statistics, and fails if any target found something. Builds with clang
# (preset "fuzz", build/fuzz) only what the target needs. New inputs go to build/fuzz/corpus/TARGET,
# never into the seed corpus in the repo; a crash, leak or timeout leaves its input in
# build/fuzz/findings/ and the script fails. TR_JOBS caps the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS] [libFuzzer options...]}
seconds=${2:-10}
shift $(( $# >= 2 ? 2 : 1 ))

if [ "$target" = list ]; then
  ls fuzz/fuzz_*.cpp | sed 's|fuzz/fuzz_||; s|\.cpp$||'
  exit 0
fi
if [ "$target" = all ]; then
  failed=0
  summary=()
  for name in $("$0" list); do
    log=$(mktemp)
    if "$0" "$name" "$seconds" "$@" >"$log" 2>&1; then status=ok; else status=FOUND; failed=1; fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    summary+=("$(printf '%-14s %-6s runs %-10s runs/s %-8s edges %s' "$name" "$status" \
      "${runs:-?}" "${rate:-?}" "${edges:-?}")")
    [ "$status" = ok ] || tail -30 "$log" >&2
    rm -f "$log"
  done
  printf '%s\n' "${summary[@]}"
  exit "$failed"
fi
[ -f "fuzz/fuzz_$target.cpp" ] || { echo "fuzz.sh: no target \"$target\" (try: tools/fuzz.sh list)" >&2; exit 2; }

[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build build/fuzz --target "fuzz_$target" -- -j"${TR_JOBS:-$(nproc)}" >/dev/null

work=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$work" "$findings"
dict=()
[ -f "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
# -timeout: one input taking 5 s is a hang; -rss_limit_mb: a leak or a runaway allocation.
exec build/fuzz/fuzz/fuzz_"$target" "$work" "fuzz/corpus/$target" "${dict[@]}" \
  -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@"
