#!/usr/bin/env bash
# The animal list and an animal's details are reached by taps alone.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
out="$(printf 'wait 1\ntap RightMenu/AnimalsButton\nwait 0.6\ndump\ntap 1\nwait 1.2\ndump\n' \
  | "$LORVALE" --data-dir "$D" --script - 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
list="$(printf '%s\n' "$out" | sed -n 1p)"
details="$(printf '%s\n' "$out" | sed -n 2p)"
expect_field "$list" activeScreen AnimalsMenu
printf '%s' "$list" | has 'Content/1","kind":"Button","text":"Mittens"' || fail "the list does not show Mittens"
printf '%s' "$list" | has 'Content/3","kind":"Button","text":"Biscuit"' || fail "the list does not show Biscuit"
expect_field "$details" activeScreen AnimalDetailsMenu
expect_field "$details" canvases '["UI_AnimalDetailsMenu"]'
printf '%s' "$details" | has 'AnimalDetailsMenu/NameLabel","kind":"Button","text":"Mittens"' \
  || fail "the details do not show Mittens"
echo "animal_screens passed"
