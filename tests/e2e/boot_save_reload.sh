#!/usr/bin/env bash
# A first run creates a version-1 save; a second run reads it back.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
out="$("$LORVALE" --data-dir "$D" --seconds 5)"
expect_field "$out" saveLoaded true
expect_field "$out" saveVersion 1
expect_field "$out" appSession 1
# The run counts from the frame the game takes input.
boot="$(field "$("$LORVALE" --data-dir "$WORK/other" --frames 0)" frame)"
expect_field "$out" frame $((boot + 300))
[ -s "$D/SaveData" ] || fail "no SaveData"
[ "$(head -c1 "$D/SaveData")" != "{" ] || fail "SaveData is plain JSON, expected the scrambled form"
has '"saveVersion"' "$D/preferences.json" || fail "saveVersion not in the preferences"
out2="$("$LORVALE" --data-dir "$D" --seconds 1)"
expect_field "$out2" appSession 2
expect_field "$out2" money "$(field "$out" money)"
expect_field "$out2" level 1
echo "boot_save_reload passed"
