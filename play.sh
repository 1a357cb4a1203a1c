#!/usr/bin/env bash
# Builds the game and starts it: the window when a display is present, a headless demo run otherwise.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tr_ensure_packages
tr_build release >/dev/null

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/tressrun "$@"
fi
echo "No display found: playing the headless demo."
exec ./build/release/tressrun --headless --script scenes/first-session.scenario "$@"
