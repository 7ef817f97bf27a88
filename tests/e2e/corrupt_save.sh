#!/usr/bin/env bash
# An unreadable save is kept aside and the game starts as on a first run.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
mkdir -p "$D"
printf 'not a save at all' > "$D/SaveData"
printf '{"saveVersion":{"int":1}}' > "$D/preferences.json"
out="$("$LORVALE" --data-dir "$D" --frames 10 2>"$WORK/err")"
expect_field "$out" saveLoaded true
expect_field "$out" appSession 1
ls "$D"/SaveData.unreadable-* >/dev/null 2>&1 || fail "the unreadable save was not kept aside"
[ "$(cat "$D"/SaveData.unreadable-*)" = "not a save at all" ] || fail "the kept file was changed"
has "SaveData.unreadable-" "$WORK/err" || fail "the error does not name the kept file"
echo "corrupt_save passed"
