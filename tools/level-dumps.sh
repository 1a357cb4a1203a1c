#!/usr/bin/env bash
# Plays levels headless at several seeds and writes the whole output of each run (log lines,
# expectations and state dumps) into one folder, so that two builds can be compared run for run:
#   tools/level-dumps.sh build/release/tressrun OUT_DIR
# then `diff -r BEFORE_DIR AFTER_DIR`. Every scenario under tests/scenarios is run as well. The levels
# start once the launch's web requests are in, so that their log lines come on the same frames.
set -euo pipefail
binary=$1
out=$2
cd "$(dirname "$0")/.."
mkdir -p "$out"
for level in 0 9 16; do
  script=$(mktemp)
  cat >"$script" <<SCRIPT
clock set 2026-01-01T12:00:00
http-wait
pref set SelectedLevel int $level
scene Game
autopilot rich
seconds 20
dump
seconds 50
dump
autopilot poor
scene Game
seconds 30
dump
autopilot straight
scene Game
seconds 40
dump
SCRIPT
  for seed in 1 2 3 7 42; do
    "$binary" --headless --script "$script" --seed "$seed" >"$out/level$level-seed$seed.txt" 2>&1 || true
  done
  rm -f "$script"
done
for scenario in tests/scenarios/*.scenario; do
  name=$(basename "$scenario" .scenario)
  # The scenarios run on the real local clock, and their web documents arrive when the disk
  # answers: the clock readings and the plain log lines (which follow those arrivals) are left out.
  { "$binary" --headless --quiet --script "$scenario" 2>&1 || echo "exit $?"; } |
    sed -E 's/"clock":"[^"]*"/"clock":"-"/' >"$out/scenario-$name.txt"
done
