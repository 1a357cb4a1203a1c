#!/usr/bin/env bash
# Builds and runs every test, in the release build and again under ASan + UBSan; the tests of
# code that crosses threads run a third time under ThreadSanitizer; then the browser build: its
# driver scenarios under node against the native results, and the page in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tr_ensure_packages web
export NODE_PATH=/usr/share/nodejs  # Debian's acorn, for emscripten's optimiser

# tsan builds only the engine and the tests whose code crosses threads.
for preset in release asan tsan; do
  echo "== $preset: build"
  tr_build "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j"${TR_JOBS:-$(nproc)}"
done
echo "== web: build"
tr_build web
tr_ensure_web_test_packages
echo "== web: test"
ctest --preset web -j"${TR_JOBS:-$(nproc)}"
# A few seconds of each fuzz target (tools/fuzz.sh runs them for longer), in its own clang build.
echo "== fuzz: a short run of each target"
for target in $(tools/fuzz.sh list); do
  tools/fuzz.sh "$target" "${TR_FUZZ_SECONDS:-5}" >"build/fuzz-$target.log" 2>&1 ||
    { tail -40 "build/fuzz-$target.log"; echo "fuzz target $target failed"; exit 1; }
  grep -h "stat::number_of_executed_units" "build/fuzz-$target.log" | sed "s/^/  $target: /"
done
echo "== all tests passed"
