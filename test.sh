#!/usr/bin/env bash
# Builds and runs every test, in the release build and again under ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tr_ensure_packages

for preset in release asan; do
  echo "== $preset: build"
  tr_build "$preset"
  echo "== $preset: test"
  ctest --preset "$preset" -j"${TR_JOBS:-$(nproc)}"
done
echo "== all tests passed"
