#!/bin/bash
# A player's session in the window, under a virtual display, recorded and then replayed without a
# window: the daily gift claimed, the vibration switched off and the sound turned down in the
# settings, then a level played by dragging the mouse. The replay must reproduce every frame: the
# same scenes, the same store writes and the same final state (it checks them itself, and says
# "as recorded"). SAVE REPLAY on the on-screen log writes a replay to the data folder that plays
# as well. A second session with a bound of a few seconds keeps only its last part, which must
# replay from the scene load it restarts at.
#
# usage: window-session.sh TRESSRUN TRESSRUN_HEADLESS CONFIG [KEEP]   (with DISPLAY set: run it
#        under xvfb-run; needs xdotool). KEEP: where the whole session's recording is kept (the
#        browser build's tests replay it under node).
set -u
game=$1 headless=$2 config=$3 keep=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; [ -f "$work/game.log" ] && tail -n 20 "$work/game.log"; exit 1; }

# A player who has given consent, on the home screen.
cat >"$work/consent.scenario" <<'STEPS'
until-scene HomeScreen 10
frames 1
tap OnAgreeButtonClick
until-scene HomeScreen 10
frames 2
expect scene HomeScreen
STEPS
mkdir "$work/player"
"$headless" --headless --quiet --config "$config" --data-dir "$work/player" \
  --script "$work/consent.scenario" >/dev/null || fail "the consent could not be given"

# play DATA_DIR RECORDING [options...] < steps: one session in the window, ended as a player
# closes it.
play() {
  local data=$1 recording=$2
  shift 2
  "$game" --config "$config" --data-dir "$data" --record "$recording" "$@" >"$work/game.log" 2>&1 &
  local pid=$! win=""
  for _ in $(seq 1 100); do
    win=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { kill "$pid"; fail "no window"; }
  eval "$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print "wx="$NF} /Absolute upper-left Y/{print "wy="$NF} /Width:/{print "ww="$NF} /Height:/{print "wh="$NF}')"
  at() { xdotool mousemove "$(awk -v a="$1" -v w="$ww" -v o="$wx" 'BEGIN{printf "%d", o + a*w}')" \
                           "$(awk -v a="$2" -v h="$wh" -v o="$wy" 'BEGIN{printf "%d", o + a*h}')"; }
  local verb a b
  while read -r verb a b; do
    case "$verb" in
      click) at "$a" "$b"; xdotool click 1 ;;
      press) at "$a" "$b"; xdotool mousedown 1 ;;
      release) at "$a" "$b"; xdotool mouseup 1 ;;
      move) at "$a" "$b" ;;
      key) xdotool key --window "$win" "$a" ;;
      wait) sleep "$a" ;;
    esac
  done
  kill -TERM "$pid"  # the window closes, as when the player closes it
  wait "$pid" || fail "the game did not exit cleanly"
  grep -q "^replay: the session is saved to $recording" "$work/game.log" || fail "no recording saved"
}

# Home: DAILY, CLAIM, back; SETTINGS: vibration off, the sound slider dragged down, CLOSE; PLAY,
# the interstitial it asks for closed by its X once its countdown is over, NO THANKS to the start
# offer, then the level steered by dragging.
cat >"$work/meta.steps" <<'STEPS'
wait 6
click 0.8 0.785
wait 2
click 0.5 0.755
wait 2
click 0.087 0.193
wait 2
click 0.65 0.883
wait 1.5
click 0.75 0.442
wait 0.5
press 0.85 0.608
wait 0.2
move 0.8 0.608
wait 0.2
move 0.7 0.608
wait 0.2
move 0.6 0.608
wait 0.2
release 0.6 0.608
wait 0.5
click 0.75 0.915
wait 1.5
STEPS
cat >"$work/level.steps" <<'STEPS'
click 0.5 0.56
wait 4.5
click 0.89 0.058
wait 3
click 0.5 0.755
wait 1.5
press 0.5 0.85
wait 1
move 0.3 0.85
wait 1.5
move 0.7 0.85
wait 1.5
move 0.45 0.85
wait 2
release 0.45 0.85
wait 2
STEPS
# The on-screen log shown by its key, SAVE REPLAY pressed, the log hidden again.
cat >"$work/save.steps" <<'STEPS'
key grave
wait 0.5
click 0.86 0.817
wait 1
key grave
wait 0.5
STEPS

cp -r "$work/player" "$work/whole"
cat "$work/meta.steps" "$work/level.steps" "$work/save.steps" | play "$work/whole" "$work/whole.trr"
printf 'trace-prefs\nexpect scene Game\ndump\n' >"$work/check.scenario"
"$headless" --headless --replay "$work/whole.trr" --script "$work/check.scenario" >"$work/replay.out" 2>&1
status=$?
grep "^replay:" "$work/replay.out"
[ $status -eq 0 ] || fail "the replay did not match (status $status): $(grep -E '^(replay|FAIL)' "$work/replay.out")"
grep -q "^replay: .* from the launch, .*: as recorded$" "$work/replay.out" || fail "not replayed whole"
# The replay made the session's writes again: the gift paid, vibration off, the sound turned down.
for write in "pref: coins int 50" "pref: isHapticsOn int 1" "pref: soundVolume float 0\\."; do
  grep -q "^$write" "$work/replay.out" || fail "the replay did not write \"$write\": $(grep "^pref:" "$work/replay.out")"
done

if [ -n "$keep" ]; then
  mkdir -p "$(dirname "$keep")"
  cp "$work/whole.trr" "$keep"
fi

# SAVE REPLAY wrote the session so far to the data folder, and said where; it replays too.
saved=$(ls "$work"/whole/replays/replay-*.trr 2>/dev/null | head -n 1)
[ -n "$saved" ] || fail "SAVE REPLAY wrote nothing"
grep -q "^log: The replay is saved to $saved$" "$work/game.log" || fail "SAVE REPLAY did not say where"
"$headless" --headless --quiet --replay "$saved" >"$work/saved.out" 2>&1 ||
  fail "the saved replay did not replay: $(cat "$work/saved.out")"
cat "$work/saved.out"

# The bound: 12 seconds of play kept, restarted at the level's load.
cp -r "$work/player" "$work/bounded"
cat "$work/meta.steps" "$work/level.steps" | play "$work/bounded" "$work/bounded.trr" --record-minutes 0.2
"$headless" --headless --quiet --replay "$work/bounded.trr" >"$work/bounded.out" 2>&1 ||
  fail "the kept part did not replay: $(cat "$work/bounded.out")"
cat "$work/bounded.out"
grep -q "^replay: .* from the load of Game after frame [0-9]* of the session, .*: as recorded$" \
  "$work/bounded.out" || fail "the kept part did not start at the level's load"
echo "ok: a window session and its kept part replayed as recorded"
