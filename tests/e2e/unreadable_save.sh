#!/usr/bin/env bash
# A save that exists but cannot be read stops the game with exit code 1 and a
# clear message, and is left as it is: the game never runs on without its save.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D/SaveData"
echo "kept" > "$D/SaveData/inside"
printf '{"saveVersion":{"int":1}}' > "$D/preferences.json"
set +e
out="$("$LORVALE" --data-dir "$D" --frames 120 2>"$WORK/err")"
code=$?
set -e
[ "$code" = 1 ] || fail "exit code $code, expected 1"
has "Cannot read the save file" "$WORK/err" || fail "no clear message: $(cat "$WORK/err")"
has "left as it is" "$WORK/err" || fail "the message does not say the file is kept"
[ -z "$out" ] || fail "a failed start printed a dump: $out"
[ "$(cat "$D/SaveData/inside")" = "kept" ] || fail "the save was changed"
[ "$(ls "$D" | grep -vx lorvale.log)" = "$(printf 'SaveData\npreferences.json')" ] || fail "files were added: $(ls "$D")"
echo "unreadable_save passed"
