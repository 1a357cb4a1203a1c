#!/usr/bin/env bash
# Runs one driver script on the native build and on the wasm build under node, with the same
# arguments: their output and exit status must agree byte for byte.
#   same-as-native.sh NATIVE_TRESSRUN TRESSRUN_JS ARGS...
set -uo pipefail
native=$1
js=$2
shift 2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$native" --headless "$@" >"$dir/native.out" 2>"$dir/native.err"
native_status=$?
node --no-experimental-fetch "$js" --headless "$@" >"$dir/wasm.out" 2>"$dir/wasm.err"
wasm_status=$?
# The one outside input the two runs do not share is the moment each launched: the dump's clock
# starts at the real local time unless the script sets it.
for f in "$dir"/*.out; do sed -i -E 's/"clock":"[0-9T:-]+"/"clock":"(launch time)"/g' "$f"; done
status=0
if [ "$native_status" != "$wasm_status" ]; then
  echo "exit status: native $native_status, wasm $wasm_status"
  status=1
fi
for stream in out err; do
  if ! cmp -s "$dir/native.$stream" "$dir/wasm.$stream"; then
    echo "std$stream differs (native first):"
    diff "$dir/native.$stream" "$dir/wasm.$stream" | head -40
    status=1
  fi
done
[ $status = 0 ] && echo "same output and status ($native_status), $(wc -l <"$dir/native.out") lines"
exit $status
