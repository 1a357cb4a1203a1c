#!/usr/bin/env bash
# Builds and runs every test, in the release build and again under ASan + UBSan; the tests of
# code that crosses threads run a third time under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tr_ensure_packages

# tsan builds only the engine and the tests whose code crosses threads.
for preset in release asan tsan; do
  echo "== $preset: build"
  tr_build "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j"${TR_JOBS:-$(nproc)}"
done
echo "== all tests passed"
