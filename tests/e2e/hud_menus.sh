#!/usr/bin/env bash
# The shelter HUD: balances and level on screen, taps through the menus, language changes.
source "$(dirname "$0")/lib.bash"
tutorial_done_runs
D="$WORK/data"
cat > "$WORK/hud.script" <<'SCRIPT'
wait 1
dump
tap BottomMenu/FreePrizeButton
wait 0.6
dump
tap RightMenu/AnimalsButton
wait 0.6
tap RightMenu/ShelterButton
wait 0.6
dump
language French
dump
SCRIPT
out="$("$LORVALE" --data-dir "$D" --script "$WORK/hud.script" 2>"$WORK/err")" || fail "script failed: $(cat "$WORK/err")"
first="$(printf '%s\n' "$out" | sed -n 1p)"
expect_field "$first" activeScreen ShelterMenu
expect_field "$first" canvases '["UI_ShelterMenu"]'
printf '%s' "$first" | has 'RightMenu/ShelterButtonSelected","kind":"Button"' \
  || fail "the shelter button is not shown selected at start"
printf '%s' "$first" | has '"path":"UI/MasterCanvas/HUD/TopMenu/MoneyLabel","kind":"Button","text":"500"' \
  || fail "the money label does not show 500"
printf '%s' "$first" | has 'TopMenu/LevelGroup/LevelLabel","kind":"Button","text":"Level 1"' \
  || fail "the level label does not show Level 1"
printf '%s' "$first" | has 'TopMenu/LevelGroup/MissionsLabel","kind":"Text","text":"0/3"' \
  || fail "the care-action count does not show 0/3"
printf '%s\n' "$out" | sed -n 2p | has 'LockedText","kind":"Text","text":"Free prizes unlock at level 8"' \
  || fail "the free-prize button did not explain the lock"
third="$(printf '%s\n' "$out" | sed -n 3p)"
expect_field "$third" activeScreen ShelterMenu
printf '%s' "$third" | has 'RightMenu/ShelterButtonSelected","kind":"Button"' \
  || fail "the shelter button is not shown selected"
last="$(printf '%s\n' "$out" | sed -n 4p)"
expect_field "$last" language French
printf '%s' "$last" | has '"text":"Niveau 1"' || fail "the level label did not follow the language"
printf '%s' "$last" | has '"text":"Refuge","key":"UI.SHELTER"' || fail "the right menu did not follow the language"

# Missing and hidden elements stop the run.
for bad in "tap RightMenu/NoSuchButton" "tap RightMenu/AnimalsButtonSelected" "language Klingon"; do
  set +e
  printf 'wait 1\n%s\n' "$bad" | "$LORVALE" --data-dir "$D" --script - >/dev/null 2>"$WORK/err"; code=$?
  set -e
  [ "$code" -eq 2 ] || fail "'$bad' exited with $code"
  has "line 2" "$WORK/err" || fail "'$bad': $(cat "$WORK/err")"
done
echo "hud_menus passed"
