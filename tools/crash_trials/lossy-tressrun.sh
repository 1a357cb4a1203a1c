#!/usr/bin/env bash
# A game that loses every write: it runs TR_REAL_TRESSRUN with a fresh data folder of its own
# (beside the one it is given, so the trials' work folder still holds everything) in place of the
# given one. The crash trials must report its writes as lost.
set -euo pipefail
args=()
while [ $# -gt 0 ]; do
  if [ "$1" = --data-dir ]; then
    args+=(--data-dir "$2.lost.$$")
    shift 2
    continue
  fi
  args+=("$1")
  shift
done
exec "${TR_REAL_TRESSRUN:?}" "${args[@]}"
