#!/usr/bin/env bash
# lorvale on a virtual display opens its window, runs in real time and exits with the normal save;
# a display that cannot be reached falls back to headless with one message, the save kept.
source "$(dirname "$0")/lib.bash"
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is not installed: skipped"; exit 77; }
D="$WORK/data"
out="$(xvfb-run -a -s "-screen 0 1280x1024x24" "$LORVALE_BINARY" --data-dir "$D" --frames 40 2>"$WORK/err")" \
  || fail "the windowed run failed: $(cat "$WORK/err")"
has "Window opened: [0-9]*x[0-9]*" "$D/lorvale.log" || fail "no window was opened: $(cat "$WORK/err" "$D/lorvale.log")"
expect_field "$out" saveLoaded true
# The run counts from the frame the game takes input.
boot="$(field "$("$LORVALE" --data-dir "$WORK/other" --headless --frames 0)" frame)"
expect_field "$out" frame $((boot + 40))
# Frames last at least 1/60 s of real time each, and the game's clock follows real time.
awk -v t="$(field "$out" gameTime)" 'BEGIN { exit !(t >= 0.6) }' || fail "40 frames took $(field "$out" gameTime) s of game time"
[ -s "$D/SaveData" ] || fail "the save was not written on exit"
saved="$(cat "$D/SaveData")"

# A display that does not exist: headless, once told, the save loaded and kept.
out="$(DISPLAY=:987 "$LORVALE" --data-dir "$D" --frames 30 2>"$WORK/err")" || fail "fallback failed: $(cat "$WORK/err")"
[ "$(grep -c "no window" "$WORK/err")" -eq 1 ] || fail "expected one message about the window: $(cat "$WORK/err")"
expect_field "$out" appSession 2
expect_field "$out" saveLoaded true

# --headless and scripts never open a window, even with a display.
DISPLAY=:987 "$LORVALE" --data-dir "$D" --headless --frames 5 >/dev/null 2>"$WORK/err" || fail "$(cat "$WORK/err")"
has "no window" "$WORK/err" && fail "--headless tried a window"
printf 'frames 2\n' | DISPLAY=:987 "$LORVALE" --data-dir "$D" --script - >/dev/null 2>"$WORK/err" || fail "$(cat "$WORK/err")"
has "no window" "$WORK/err" && fail "a script tried a window"
echo "window passed"
