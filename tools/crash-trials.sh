#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it plays and writes its store, N times
# (default 100), relaunching it after each kill and checking the store it left behind:
#   tools/crash-trials.sh [N] [extra tr_crash_trials options: --seed S --max-delay SECONDS]
# Uses the release build (built when missing; TR_JOBS caps its jobs). Exits 0 when every trial
# passed; a failed one is printed with what was wrong.
set -euo pipefail
cd "$(dirname "$0")/.."
trials=${1:-100}
shift $(( $# >= 1 ? 1 : 0 ))
source tools/deps.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release --target tressrun tr_crash_trials -- -j"${TR_JOBS:-$(nproc)}" >/dev/null
exec build/release/tr_crash_trials --binary build/release/tressrun --trials "$trials" "$@"
