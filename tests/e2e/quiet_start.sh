#!/usr/bin/env bash
# A new game, and the next start of the same save, print nothing on standard error: the
# player's log carries only real warnings, and a sound start has none. Three lines are told on purpose:
# the one a headless run gives to say so, the one that names the OpenGL renderer the game draws with, and
# the one that says the services start offline (the shipped data sets no server).
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
for start in first second; do
  "$LORVALE" --data-dir "$D" --frames 120 > "$WORK/$start.json" 2> "$WORK/$start.log" || fail "the $start start failed"
  [ -s "$WORK/$start.json" ] || fail "the $start start printed no dump"
  grep -v -e '^lorvale runs headless' -e '^\[log\] Renderer: OpenGL ' \
    -e '^\[log\] <color=white>vantor</color>: no configuration server is set: the services start offline$' "$WORK/$start.log" > "$WORK/$start.game.log" || true
  [ ! -s "$WORK/$start.game.log" ] || fail "the $start start logged: $(cat "$WORK/$start.game.log")"
done
echo "quiet start: ok"
