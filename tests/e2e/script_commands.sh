#!/usr/bin/env bash
# Script commands run in order; bad lines stop the run with exit code 2.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs

# Lines run in order; the frames counted from the start the game takes input.
case_order() {
local D="$WORK/order"
cat > "$WORK/ok.script" <<'SCRIPT'
# boot, then look twice
frames 30
dump
wait 2.5   # simulated seconds
dump
quit
frames 1000
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/ok.script")"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 2 ] || fail "expected two dump lines, got: $out"
boot="$(field "$(printf 'dump\n' | "$LORVALE" --data-dir "$WORK/other" --script -)" frame)"
expect_field "$(printf '%s\n' "$out" | sed -n 1p)" frame $((boot + 30))
expect_field "$(printf '%s\n' "$out" | sed -n 2p)" frame $((boot + 180))
expect_field "$(printf '%s\n' "$out" | sed -n 2p)" scenes '["KelMain"]'
}

# A script starts once the game takes input, and a byte-order mark in front of it is skipped.
case_start() {
local first start
first="$(printf '\xEF\xBB\xBFdump\nlanguage German\ntap RightMenu/AnimalsButton\nwait 0.6\ndump\n' \
  | "$LORVALE" --data-dir "$WORK/fresh" --script - 2>"$WORK/err")" || fail "$(grep -v '^\[' "$WORK/err")"
start="$(printf '%s\n' "$first" | sed -n 1p)"
expect_field "$start" saveLoaded true
expect_field "$start" level 1
expect_field "$start" activeScreen ShelterMenu
expect_field "$start" canvases '["UI_ShelterMenu"]'
expect_field "$(printf '%s\n' "$first" | sed -n 2p)" activeScreen AnimalsMenu
expect_field "$(printf '%s\n' "$first" | sed -n 2p)" language German
}

# Bad lines, a missing script and an unknown flag exit with code 2.
case_bad_lines() {
local D="$WORK/bad" code code2 bad
printf 'frames 5\nfly away\n' > "$WORK/bad.script"
set +e
"$LORVALE" --data-dir "$D" --script "$WORK/bad.script" >/dev/null 2>"$WORK/err"; code=$?
set -e
[ "$code" -eq 2 ] || fail "unknown command exited with $code"
has "line 2" "$WORK/err" || fail "the error does not name line 2: $(cat "$WORK/err")"

for bad in "frames x" "wait -1" "dump now"; do
  set +e
  printf '%s\n' "$bad" | "$LORVALE" --data-dir "$D" --script - >/dev/null 2>"$WORK/err"; code=$?
  set -e
  [ "$code" -eq 2 ] || fail "'$bad' exited with $code"
  has "line 1" "$WORK/err" || fail "'$bad': $(cat "$WORK/err")"
done
set +e
"$LORVALE" --data-dir "$D" --script "$WORK/missing.script" >/dev/null 2>&1; code=$?
"$LORVALE" --no-such-flag >/dev/null 2>&1; code2=$?
set -e
[ "$code" -eq 2 ] || fail "a missing script exited with $code"
[ "$code2" -eq 2 ] || fail "an unknown flag exited with $code2"
}

# A headless run says so once, with why and the screen's size; --size sets that size.
case_headless() {
local D="$WORK/headless"
unset DISPLAY WAYLAND_DISPLAY
printf 'screenshot %s\n' "$WORK/small.png" | "$LORVALE" --data-dir "$D" --script - --size 800x600 >/dev/null 2>"$WORK/err" \
  || fail "--size 800x600: $(cat "$WORK/err")"
[ "$(grep -c 'runs headless' "$WORK/err")" -eq 1 ] || fail "not one line about the headless run: $(cat "$WORK/err")"
has -F "lorvale runs headless, as a script was given; its screen is 800x600 pixels" "$WORK/err" || fail "$(cat "$WORK/err")"
[ "$(od -An -tu1 -j16 -N8 "$WORK/small.png" | tr -s ' ')" = " 0 0 3 32 0 0 2 88" ] || fail "the screenshot is not 800 x 600"
"$LORVALE" --data-dir "$D" --headless --frames 0 >/dev/null 2>"$WORK/err" || fail "$(cat "$WORK/err")"
has -F "lorvale runs headless, as --headless was given; its screen is 1920x1080 pixels" "$WORK/err" || fail "$(cat "$WORK/err")"
"$LORVALE" --data-dir "$D" --frames 0 >/dev/null 2>"$WORK/err" || fail "$(cat "$WORK/err")"
has -F "lorvale runs headless, as there is no display" "$WORK/err" || fail "$(cat "$WORK/err")"
}

run_cases
echo "script_commands${E2E_CASE:+ $E2E_CASE} passed"
