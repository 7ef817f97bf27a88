#!/usr/bin/env bash
# A new game, and the next start of the same save, print nothing on standard error: the
# player's log carries only real warnings, and a sound start has none. One line is told on purpose:
# the one a headless run gives to say so. The game's whole log is in lorvale.log in the data folder:
# there the renderer is named and the services say they start offline (the shipped data sets no server).
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
for start in first second; do
  "$LORVALE" --data-dir "$D" --frames 120 > "$WORK/$start.json" 2> "$WORK/$start.log" || fail "the $start start failed"
  [ -s "$WORK/$start.json" ] || fail "the $start start printed no dump"
  grep -v -e '^lorvale runs headless' "$WORK/$start.log" > "$WORK/$start.game.log" || true
  [ ! -s "$WORK/$start.game.log" ] || fail "the $start start logged: $(cat "$WORK/$start.game.log")"
  has '^\[log\] Renderer: OpenGL ' "$D/lorvale.log" || fail "the $start start's log file does not name the renderer"
  has 'the services start offline$' "$D/lorvale.log" || fail "the $start start's log file does not say the services are offline"
done
echo "quiet start: ok"
