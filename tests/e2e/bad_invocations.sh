#!/usr/bin/env bash
# Runs that cannot go as asked stop with one clear message and a non-zero exit:
# 2 for a bad flag, argument or script line, 1 when the game cannot run.
source "$(dirname "$0")/lib.bash"
: > "$WORK/file"
mkdir -p "$WORK/folder.script"

# expect CODE MESSAGE SCRIPT ARGS...: the script goes to standard input.
expect() {
  local code="$1" message="$2" script="$3"; shift 3
  local got
  set +e
  printf '%s\n' "$script" | "$LORVALE" "$@" >"$WORK/out" 2>"$WORK/err"; got=$?
  set -e
  local what="lorvale $* <<< '$script'"
  [ "$got" -eq "$code" ] || fail "$what exited with $got, expected $code: $(grep -v '^\[' "$WORK/err")"
  has -F -- "$message" "$WORK/err" || fail "$what: no '$message' in: $(grep -v '^\[' "$WORK/err")"
  [ "$(grep -c '^lorvale:' "$WORK/err")" -eq 1 ] || fail "$what: not one message: $(grep -v '^\[' "$WORK/err")"
  [ ! -s "$WORK/out" ] || fail "$what printed on standard output: $(cat "$WORK/out")"
}

# Flags and folders.
case_flags_and_folders() {
local D="$WORK/flags"
cp -r "$(dirname "$0")/../../data" "$WORK/no-template"
rm "$WORK/no-template/Data.json"
expect 2 "the script '$WORK/folder.script' is a folder" "" --data-dir "$D" --script "$WORK/folder.script"
expect 2 "the resources folder '$WORK/none' does not exist" "" --data-dir "$D" --resources "$WORK/none"
expect 2 "the resources folder '$WORK/file' is not a folder" "" --data-dir "$D" --resources "$WORK/file"
expect 2 "--data-dir needs a value that is not empty" "" --data-dir "" --frames 1
expect 2 "--script needs a value that is not empty" "" --data-dir "$D" --script ""
expect 1 "cannot use the data folder '$WORK/file': it is not a folder" "" --data-dir "$WORK/file" --frames 1
expect 1 "cannot use the data folder '$WORK/file/sub': it cannot be created" "" --data-dir "$WORK/file/sub" --frames 1
expect 1 "cannot use the data folder '/proc/self': it cannot be written" "" --data-dir /proc/self --frames 1
expect 1 "the save in '$WORK/fresh' could not be loaded" "" --data-dir "$WORK/fresh" --resources "$WORK/no-template" --frames 1
}

case_sizes() {
local D="$WORK/sizes"
expect 2 "--size takes WIDTHxHEIGHT in pixels, each from 1 to 8192 (such as 1920x1080), not '1920'" "" --data-dir "$D" --size 1920
expect 2 "--size takes WIDTHxHEIGHT in pixels, each from 1 to 8192 (such as 1920x1080), not '0x600'" "" --data-dir "$D" --size 0x600
expect 2 "--size takes WIDTHxHEIGHT in pixels, each from 1 to 8192 (such as 1920x1080), not '800x9000'" "" --data-dir "$D" --size 800x9000

}

# A tap a player could not make: the pen's nameplate follows its slot beyond the screen's edge.
case_offscreen_tap() {
expect 2 "line 1: cannot tap: element 'WideNameplate_PenSlot5' has its centre off the screen" "tap WideNameplate_PenSlot5" \
  --data-dir "$WORK/tap" --script -
}

# Numbers beyond what they drive.
case_numbers() {
local D="$WORK/numbers"
expect 2 "--frames takes a whole number from 0 to 2147483647, not '2147483648'" "" --data-dir "$D" --frames 2147483648
expect 2 "--seconds takes a number of seconds from 0 to 35791394, not '1e300'" "" --data-dir "$D" --seconds 1e300
expect 2 "line 1: frames takes a whole number of frames from 0 to 2147483647, not '2147483648'" \
  "frames 2147483648" --data-dir "$D" --script -
expect 2 "line 1: wait takes a number of seconds from 0 to 35791394, not '1e12'" "wait 1e12" --data-dir "$D" --script -
expect 2 "line 1: drag takes a number of seconds from 0 to 35791394, not '4e7'" "drag 0 0 10 10 4e7" \
  --data-dir "$D" --script -
expect 2 "line 1: touch takes screen coordinates, not '1e39'" "touch 1e39 0 began" --data-dir "$D" --script -

}

# Names the game does not know.
case_names() {
local D="$WORK/names"
expect 2 "line 1: unknown key 'Banana'; the keys are Escape, LeftControl, W, A, S, D" "key Banana" --data-dir "$D" --script -
expect 2 "line 1: key takes down or up after the name, not 'sideways'" "key Escape sideways" --data-dir "$D" --script -
expect 2 "line 1: unknown language 'Klingon'; the languages are English, German, Polish, Japanese, Russian, Portuguese, Indonesian, Turkish, French, Italian, Korean, Spanish, Chinese, Ukrainian" \
  "language Klingon" --data-dir "$D" --script -
expect 2 "line 1: cannot type: no text field is shown" "type Whiskers" --data-dir "$D" --script -
expect 2 "line 1: usage: type TEXT" "type   # nothing to type" --data-dir "$D" --script -
}

run_cases
echo "bad_invocations${E2E_CASE:+ $E2E_CASE} passed"
