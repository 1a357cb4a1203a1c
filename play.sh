#!/usr/bin/env bash
# Builds the game and starts it: the window when a display is present, a headless demo run otherwise.
#   ./play.sh --web [--host [ADDRESS]] [--port N]   the browser build, served for a browser:
#       on 127.0.0.1 by default; --host alone serves every address of this machine, so that a
#       phone on the same network can open it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh

if [ "${1:-}" = --web ]; then
  shift
  host=127.0.0.1
  port=8080
  while [ $# -gt 0 ]; do
    case $1 in
      --host)
        if [ $# -gt 1 ] && [[ $2 != --* ]]; then host=$2; shift; else host=0.0.0.0; fi ;;
      --port) port=$2; shift ;;
      *) echo "play.sh: unknown option $1 (try --web [--host [ADDRESS]] [--port N])" >&2; exit 2 ;;
    esac
    shift
  done
  tr_ensure_packages web
  export NODE_PATH=/usr/share/nodejs
  tr_build web >/dev/null
  if [ "$host" = 0.0.0.0 ]; then
    for address in $(hostname -I 2>/dev/null); do
      [[ $address == *:* ]] || echo "On a phone on this network: http://$address:$port/"
    done
    echo "(Over plain http from another machine the page plays but cannot be installed or kept"
    echo " offline: browsers allow that on https or on 127.0.0.1 only.)"
  fi
  exec node tests/web/serve.js build/web/site --host "$host" --port "$port"
fi

tr_ensure_packages
tr_build release >/dev/null

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/tressrun "$@"
fi
echo "No display found: playing the headless demo."
exec ./build/release/tressrun --headless --script scenes/first-session.scenario "$@"
