#!/usr/bin/env bash
# Runs one fuzz target for SECONDS (default 10) with its seed corpus and dictionary:
#   tools/fuzz.sh TARGET [SECONDS] [extra libFuzzer options...]
#   tools/fuzz.sh list
# Targets: ad_settings, config, script, stored_values (and those fuzz/ adds). Builds with clang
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
